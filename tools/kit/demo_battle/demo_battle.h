#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "loading/scenario_pictures.h"
#include "rules/map/geometry/hex_geometry.h"

namespace vostrel::kit {

// The demo battle: a small operational battle on a 40 x 30 map that the
// game, the editor and the tests all play on.
//
// A major river runs down the east edge of column kDemoRiverColumn. West of it
// the Axis (side 1) holds the map, east of it the Allies (side 2). A major
// road runs along row kDemoMainRoadRow, a railway along row kDemoRailwayRow
// and a minor road along row kDemoSouthRoadRow, each crossing the river on a
// bridge; two minor roads run north-south down columns kDemoWestRoadColumn and
// kDemoEastRoadColumn. Towns sit on the junctions and at the bridges, with
// woods and hills between them.
//
// Countries 0 (Varnia) and 1 (Ostrelia) are the Axis, 2 (Westmark) and 3
// (Kaledia) the Allies. Each side has a corps with two divisions and a
// brigade of its second country, every formation with a headquarters.
// Reinforcements arrive by road and rail on several turns; the Kaledian
// airborne brigade drops on the Allied drop zone.
inline constexpr int kDemoMapColumns = 40;
inline constexpr int kDemoMapRows = 30;
inline constexpr int kDemoRiverColumn = 19;
inline constexpr int kDemoMainRoadRow = 14;
inline constexpr int kDemoRailwayRow = 8;
inline constexpr int kDemoSouthRoadRow = 22;
inline constexpr int kDemoWestRoadColumn = 10;
inline constexpr int kDemoEastRoadColumn = 30;
inline constexpr int kDemoTurnCount = 14;
inline constexpr int kDemoCountryCount = 4;

inline constexpr std::string_view kDemoBattleFolderName = "Brenndorf";
inline constexpr std::string_view kDemoBattleName = "Forcing the Vessa";
inline constexpr std::string_view kDemoAiFileName = "Demo";
// The names the turn-start screen forms each side's pictures from.
inline constexpr std::string_view kDemoAxisTurnName = "Varnian Turn";
inline constexpr std::string_view kDemoAlliedTurnName = "Coalition Turn";

// The cut scenario covers this area of the big map (first and last column and
// row, inclusive). Its first column is odd so that the window the loader cuts
// starts on an even column offset and every hex keeps its column's parity.
struct DemoArea {
  uint8_t left = 0;
  uint8_t top = 0;
  uint8_t right = 0;
  uint8_t bottom = 0;
};
inline constexpr DemoArea kDemoCutArea{9, 5, 28, 20};
inline constexpr int kDemoCutTurnCount = 10;
inline constexpr int kDemoCutMarchPerTurn = 8;
inline constexpr std::string_view kDemoCutFolderName = "Bridgehead";
inline constexpr std::string_view kDemoCutScenarioName = "Brenndorf Bridgehead";
inline constexpr std::string_view kDemoCutAiFileName = "Bridgehead";
// The cut's turn pictures are its own, so that its turn start names the cut
// rather than the battle it was cut from.
inline constexpr std::string_view kDemoCutAxisTurnName = "Bridgehead Varnian Turn";
inline constexpr std::string_view kDemoCutAlliedTurnName = "Bridgehead Coalition Turn";

// Picture names as BattleInfo holds them; the archive entries add ".bmp"
// (and "_data.bmp" for a country's data picture).
inline constexpr std::string_view kDemoAxisPictureName = "AxisSymbols";
inline constexpr std::string_view kDemoAlliedPictureName = "AlliedSymbols";
inline constexpr std::array<std::string_view, kDemoCountryCount> kDemoCountryPictureNames{"Varnia", "Ostrelia",
                                                                                          "Westmark", "Kaledia"};
inline constexpr std::string_view kDemoBigMapEntry = "bigmap.bmp";
inline constexpr std::string_view kDemoBadBigMapEntry = "bigmapbad.bmp";

// Side colours (0xRRGGBB) at the pixel the picture loader reads from a side sheet.
inline constexpr uint32_t kDemoAxisColour = 0x6070A0;
inline constexpr uint32_t kDemoAlliedColour = 0xB08040;

inline constexpr int32_t kDemoBigMapWidth = mapPictureWidth(kDemoMapColumns);
inline constexpr int32_t kDemoBigMapHeight = mapPictureHeight(kDemoMapRows);
// 555 pixels hold four counter blocks of 8 cells; 700 pixels fifteen strong-point pictures.
inline constexpr int32_t kCounterSheetWidth = 555;
inline constexpr int32_t kDataPictureWidth = 700;

// Resets the global data set and fills every table, the computer opponent's
// plans of both sides, the battle description and the scenario description
// with the demo battle, which is its own battle. Writes no file.
void buildDemoBattle();

// Builds the demo battle and reduces it to the scenario kDemoCutArea of its
// big map: objects outside the area are left out (an OMA keeps its positions
// inside, and one without any is cleared), units outside it arrive by road at
// the area's edge on the highway, (left, kDemoMainRoadRow) for the Axis and
// (right, kDemoMainRoadRow) for the Allies, a turn later for each
// kDemoCutMarchPerTurn hexes they stood away from it; a unit that could not
// arrive by the cut's last turn is left out. Coordinates stay those of the big map.
void buildDemoScenarioCut();

bool insideDemoCutArea(int column, int row);

// One picture of the battle's archive, drawn from the battle in the data set.
struct DemoPicture {
  std::string entryName;
  std::string bytes;  // a Windows bitmap
};
std::vector<DemoPicture> drawDemoPictures();

// A host folder in the backslash form in which the program keeps its folders
// (the platform layer turns it back into a host path). A folder whose path
// holds a backslash, or one that does not exist while another differing only
// in case does, is not reached this way; writeDemoGameFolder reaches its game
// folder exactly as given.
std::string programPath(const std::filesystem::path& folder);

// What writeDemoGameFolder did: the files it wrote, relative to the game
// folder, or why it stopped: "cannot write <host path of the file>: <the
// system's reason>" for a file that was not written (or "<the writer's
// reason>" for a table longer than its count word), "cannot write <folder>:
// <reason>" for a folder that could not be made, "cannot open|use <game
// folder>: <reason>" for a game folder the program's paths cannot reach.
struct DemoFolderResult {
  bool written = false;
  std::string failure;
  std::vector<std::string> files;
};

// Writes the interface definition "TEVI_Editor.qvi" into the game folder and
// <gameFolder>/Scenarios/<kDemoBattleFolderName>/ with the battle's
// data files, pictures and computer-opponent files, and inside it the cut
// scenario's folder kDemoCutFolderName. `gameFolder` is a host path, used
// exactly as given (relative to the current folder when relative; a name may
// hold a backslash or differ from an existing folder only in case). Creates
// the folders it needs and works inside the game folder meanwhile. Stops at
// the first file that cannot be written. The process's current folder and the
// data set's folder texts are the same afterwards; the global data set holds
// the cut scenario.
DemoFolderResult writeDemoGameFolder(const std::filesystem::path& gameFolder);

}  // namespace vostrel::kit
