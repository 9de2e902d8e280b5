// The scenario editor driven through the program's window by the pointer, on
// the kit's game folder: the start menu enters "Brenndorf" for editing, the
// hub leads through "All Map Functions" to "Map Data", where a Ctrl-drag
// paints five hexes with one terrain, three clicks join three hexes by a
// major road, a click near a hexside puts a minor river on it and "Show
// Control" lights the control layer; back at the hub the battle is saved,
// and the saved folder, read again, holds what was painted.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "editor/editor_installer.h"
#include "editor/hub/editor_hub.h"
#include "editor/map/map_editing/map_editing_page.h"
#include "editor/map/map_editing/map_editing_state.h"
#include "editor/map/map_functions/all_map_functions_page.h"
#include "editor/map/map_tools/map_painting_tools.h"
#include "editor/start_menu/start_menu.h"
#include "game/hexes/value_overlays/editor_display_words.h"
#include "game/pointer/pointer_point.h"
#include "game/view/map_viewport.h"
#include "loading/scenario_loading.h"
#include "platform/files/file_system.h"
#include "platform/messages/key_state.h"
#include "shell/play_support/demo_play_steps.h"
#include "shell/play_support/demo_play_support.h"
#include "shell/play_support/pointer_gestures.h"
#include "shell/prompts/prompt.h"
#include "shell/screens/game_screen_openers.h"
#include "shell/screens/screen_switching.h"
#include "shell/start_up/start_up.h"
#include "ui/screen/screen_state.h"
#include "ui/services/editor_screen_services.h"

namespace vostrel::editor_play_test {
namespace {

using test::cellOf;
using test::controlCentre;
using test::fileListRowPoint;
using test::Gesture;
using test::isScreenShown;
using test::fault;
using test::Hex;
using test::hexCentre;
using test::hexOnScreen;
using test::kFrontBuffer;
using test::lookAtPicture;
using test::reach;
using test::ScreenPoint;
using test::settled;
using test::stillWaiting;

// Between the hub's information buttons and the command grid: no control,
// no map.
constexpr ScreenPoint kRestingPlace{170, 700};
// The button state sent along with a pointer move while the left button is down; the terrain drag
// puts it on the moves between press and release.
constexpr uint32_t kLeftHeld = 0x01;


// The pages' controls and the tools their palette entries arm.
constexpr int16_t kEditButton = 173;
constexpr int16_t kAllMapFunctions = 49;
constexpr int16_t kSaveButton = 96;
constexpr int16_t kMapData = 64;
constexpr int16_t kRoadsPaletteButton = 67;
constexpr int16_t kTerrainTilesButton = 70;
constexpr int16_t kMapFeaturesButton = 71;
constexpr int16_t kShowControl = 74;
// The same id is clicked twice on the way back, first on the map editing page and then on the all
// map functions page.
constexpr int16_t kGoBack = 75;
// Palette entries are numbered on from here, so the major road is control 79, the minor river 85
// and terrain 4 control 83. The palettes share these ids, which is why a step checks the palette's
// mode before it clicks an entry.
constexpr int16_t kFirstPaletteEntry = 79;
constexpr int16_t kMajorRoadEntry = 0;
constexpr int16_t kMinorRiverEntry = 6;
// Tool numbers as mapToolChoice() reports them once a palette entry has been clicked; they are not
// control ids.
constexpr int16_t kPaintTerrainTool = 19;
constexpr int16_t kPlaceMajorRoadTool = 5;
constexpr int16_t kPlaceMinorRiverTool = 9;
constexpr int16_t kTerrainPaletteMode = 0;
constexpr int16_t kFeaturesPaletteMode = 1;
constexpr int16_t kRoadsPaletteMode = 3;

// The hex map's words: terrain in word 5 bits 0-3, the major road's hex mark
// word 7 bit 14, the hexsides from word 8 on, north first and clockwise,
// with the minor river bit 0 and the major road bit 3.
constexpr size_t kTerrainWord = 5;
constexpr uint16_t kTerrainBits = 0x000F;
constexpr size_t kRoadHexWord = 7;
constexpr uint16_t kMajorRoadHexBit = 1u << 14;
// Side s of a hex is word 8 + s, so north is word 8 and south word 11.
constexpr size_t kFirstHexsideWord = 8;
constexpr uint16_t kMinorRiverSideBit = 1u << 0;
constexpr uint16_t kMajorRoadSideBit = 1u << 3;
// North and south are the two faces of one shared hexside: the south side of a hex is the north
// side of the hex below it in the same column.
constexpr int kNorth = 0;
constexpr int kSouth = 3;
// The editor's hexside pointer shapes, the first naming the north side.
constexpr int32_t kFirstHexsidePointer = 18;
constexpr int32_t kLastHexsidePointer = 24;

// Where on the screen the road between the first two road hexes runs: a
// strip down the column from one hex's centre to the next one's; the same
// strip two columns off, where nothing is painted, stays as it was.
constexpr int32_t kRoadStripHalfWidth = 2;
// The strip is 33 rows high: the road line changes a pixel on each row at least.
constexpr int kLeastRoadPixels = 33;

// Each value names what the play is waiting to see. The function of that name looks for it, queues
// the next input and moves on to the value below it in this list.
enum class Step {
  awaitStartMenu,
  awaitBattleFolder,
  awaitHub,
  awaitMapFunctions,
  awaitMapEditing,
  awaitTerrainPalette,
  awaitTerrainArmed,
  awaitTerrainPainted,
  awaitRoadsPalette,
  awaitRoadArmed,
  awaitRoadJoined,
  awaitFeaturesPalette,
  awaitRiverArmed,
  awaitHexsidePointer,
  awaitRiverPlaced,
  awaitControlShown,
  awaitMapFunctionsAgain,
  awaitHubAgain,
  awaitSaved,
  done,
};

// What the steps must remember from one tick to the next, and what the test reads once the program
// has ended. Each step function starts afresh on each call, so nothing may be kept in its locals.
struct EditorPlayRecord {
  Step step = Step::awaitStartMenu;
  // Emptied one gesture a tick; no step runs while any are left.
  test::GestureQueue gestures;
  std::vector<Hex> painted;
  // Zero stands for no terrain chosen, as freshTerrain picks from 1 to 15.
  int16_t terrain = 0;
  std::array<Hex, 3> road{};
  Hex riverHex;
  // -1 as long as no side of the river hex carries a river.
  int riverSide = -1;
  // Pixels of the road's strip and of the comparison strip, both read before the first road click
  // is queued.
  std::vector<uint16_t> roadStripBefore;
  std::vector<uint16_t> untouchedStripBefore;
  int roadPixelsChanged = 0;
  int untouchedPixelsChanged = 0;
  bool controlShown = false;
  std::filesystem::path scenarioFolder;
  std::filesystem::file_time_type lastWriteBeforeSave{};
  bool savedWithoutPrompt = false;
};

// One record for the whole process; SetUp overwrites it so that a run starts at the first step.
EditorPlayRecord& play() {
  static EditorPlayRecord record;
  return record;
}

void queue(Gesture gesture) { play().gestures.push(gesture); }

void queueClick(ScreenPoint at) { play().gestures.click(at); }

// Sets the next step and hands back what reach returns, so a step can end with this call.
bool moveOn(Step next, const char* milestone) {
  play().step = next;
  return reach(milestone);
}

// Clicks the current screen's control; a fault when the screen lacks it.
bool clickControl(int16_t id, Step next, const char* milestone) {
  // The search covers the current screen alone, so a step must first make sure that the page it
  // expects is the one shown.
  const ControlRecord* control = findScreenControl(id);
  if (control == nullptr) return fault("the screen has no control " + std::to_string(id));
  // The click is only queued here. The step changes at once, yet the next step function is not
  // called before the click has been made.
  queueClick(controlCentre(*control));
  return moveOn(next, milestone);
}

// A screen asked for opens with the next input event.
bool awaitScreen(const char* what) {
  // Without this nudge a screen that has been asked for would stay pending, since the play makes
  // no other input while it waits.
  if (pendingScreen() != kNoScreen) queue({Gesture::Kind::move, kRestingPlace});
  // The fault is raised only when stillWaiting() says no; until then the step returns true and is
  // called again. The other steps wait in the same way.
  return stillWaiting() || fault(std::string(what) + " never opened");
}

// A hex without a cell reads as 0, which shows no road, river or terrain to look for, so a check
// for something painted fails instead of following a null pointer.
uint16_t hexWord(Hex hex, size_t word) {
  const HexCell* cell = cellOf(hex);
  return cell != nullptr ? cell->words[word] : uint16_t{0};
}

uint16_t hexsideWord(Hex hex, int side) { return hexWord(hex, kFirstHexsideWord + static_cast<size_t>(side)); }

// Column 0 and row 0 are ruled out as well as the far edges. The river hex thereby has a row above
// it, which the test reads at the end.
bool liesInsideTheMap(Hex hex) {
  const ScenarioInfo& scenario = activeScenario();
  return hex.column > 0 && hex.row > 0 && hex.column < scenario.mapColumns && hex.row < scenario.mapRows &&
         cellOf(hex) != nullptr && test::wellInsideTheWindow(hex, 1);
}

// Hexes are counted from the view's origin, so the play works wherever the map opens. With the
// origin at column 10, row 20, an offset of 3 and 2 gives column 13, row 22.
Hex offsetFromView(int16_t columns, int16_t rows) {
  const Hex origin = test::viewOrigin();
  return {static_cast<int16_t>(origin.column + columns), static_cast<int16_t>(origin.row + rows)};
}

// The strip down a column from one hex's centre to the next one's below.
std::vector<uint16_t> columnStrip(Hex upper) {
  const ScreenPoint from = hexCentre(upper);
  const ScreenPoint to = hexCentre({upper.column, static_cast<int16_t>(upper.row + 1)});
  // Reads five pixels to a row, two on either side of the centre line, with both end rows
  // included: 33 rows make 165 values.
  return lookAtPicture(kFrontBuffer, [&](const PictureSurface& window) {
    std::vector<uint16_t> strip;
    for (int32_t y = from.y; y <= to.y; ++y) {
      for (int32_t x = from.x - kRoadStripHalfWidth; x <= from.x + kRoadStripHalfWidth; ++x) {
        // A pixel outside the window counts as 0 rather than being left out, so strips of the same
        // hex keep the same length and can be compared index by index.
        const bool inside = x >= 0 && y >= 0 && x < window.width && y < window.height;
        strip.push_back(inside ? window.pixels[static_cast<size_t>(y) * window.width + x] : uint16_t{0});
      }
    }
    return strip;
  });
}

// Two columns right of the road and two left of the river hex. It is worked out anew on each call,
// so the strips before and after show the same hex only while the view stays where it is.
Hex untouchedHex() { return offsetFromView(9, 2); }

// Compares up to the shorter length; an empty strip therefore gives 0 changes.
int changedPixels(const std::vector<uint16_t>& before, const std::vector<uint16_t>& after) {
  int changed = 0;
  for (size_t index = 0; index < after.size() && index < before.size(); ++index) {
    changed += after[index] != before[index] ? 1 : 0;
  }
  return changed;
}

// The newest write time among the files directly in the folder; subfolders are not entered. A
// folder that is empty or cannot be opened gives the earliest possible time, so any file written
// later counts as newer.
std::filesystem::file_time_type lastWriteIn(const std::filesystem::path& folder) {
  auto last = std::filesystem::file_time_type::min();
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error)) last = std::max(last, entry.last_write_time(error));
  }
  return last;
}

// The start menu lists the games below "Scenarios"; a click on Brenndorf's
// row enters its folder.
bool awaitStartMenu() {
  // The list can be searched only once this screen is up; a row that is missing at first is waited
  // for.
  if (!isScreenShown(drawStartMenu)) return awaitScreen("the start menu");
  const std::optional<ScreenPoint> brenndorf = fileListRowPoint("Brenndorf");
  if (!brenndorf) return stillWaiting() || fault("the start menu does not list Brenndorf");
  queueClick(*brenndorf);
  return moveOn(Step::awaitBattleFolder, "Brenndorf clicked");
}

bool awaitBattleFolder() {
  const std::string folder = platform::currentFolder().value_or("");
  // Two signs are needed: the current folder has changed to the battle's, and the edit button can
  // be pressed. The slash keeps out a folder whose name merely ends in the same letters.
  if (!folder.ends_with("/Brenndorf") || queryStartMenuControlState(kEditButton) != kControlStateNormal) {
    return stillWaiting() || fault("the click on Brenndorf did not offer its battle for editing");
  }
  // No waiting here: once the button is enabled, a different caption is a fault at once. The
  // caption is made a string so that the text is compared and not an address.
  if (std::string(startMenuState().editCaption.data()) != "Edit Battle") {
    return fault("the edit button reads " + std::string(startMenuState().editCaption.data()));
  }
  return clickControl(kEditButton, Step::awaitHub, "Edit Battle clicked");
}

bool awaitHub() {
  if (!isScreenShown(drawEditorHub)) return awaitScreen("the hub");
  // Returning true without changing the step means the same check is made again on the next free
  // tick.
  if (!settled()) return true;
  // Noted while the program has the battle open; the save is later watched for in this folder, and
  // the test loads from it.
  play().scenarioFolder = folders().scenarioFolder;
  return clickControl(kAllMapFunctions, Step::awaitMapFunctions, "All Map Functions clicked");
}

bool awaitMapFunctions() {
  if (!isScreenShown(drawAllMapFunctionsPage)) return awaitScreen("the all map functions page");
  if (!settled()) return true;
  return clickControl(kMapData, Step::awaitMapEditing, "Map Data clicked");
}

bool awaitMapEditing() {
  if (!isScreenShown(drawMapEditingPage)) return awaitScreen("the map editing page");
  if (!settled()) return true;
  return clickControl(kTerrainTilesButton, Step::awaitTerrainPalette, "Terrain Tiles clicked");
}

// A shown palette is not enough, because the one opened before may still be up; the mode tells
// them apart.
bool isPaletteShown(int16_t mode) {
  const MapEditingState& state = mapEditingState();
  return state.paletteShown != 0 && state.paletteMode == mode;
}

// A named terrain that none of the five hexes has yet.
int16_t freshTerrain(const std::vector<Hex>& hexes) {
  // Four bits hold 0 to 15, and 0 is kept to mean that nothing was found. If the hexes hold 1, 1,
  // 2, 3 and 1, and 4 has a name, the answer is 4.
  for (int16_t terrain = 1; terrain < 16; ++terrain) {
    if (gameDatabase().terrainTypes.at(static_cast<size_t>(terrain)).name.empty()) continue;
    // No hex may have the terrain already, or it would pass the later check without the drag
    // having touched it.
    const bool unused = std::none_of(hexes.begin(), hexes.end(), [terrain](Hex hex) {
      return (hexWord(hex, kTerrainWord) & kTerrainBits) == terrain;
    });
    if (unused) return terrain;
  }
  return 0;
}

bool awaitTerrainPalette() {
  if (!isPaletteShown(kTerrainPaletteMode)) return stillWaiting() || fault("Terrain Tiles showed no palette");
  EditorPlayRecord& record = play();
  record.painted.clear();
  // Rows 2 to 6 of one column, the five hexes the drag runs down.
  for (int16_t row = 2; row < 7; ++row) record.painted.push_back(offsetFromView(3, row));
  if (!std::all_of(record.painted.begin(), record.painted.end(), liesInsideTheMap)) {
    return fault("the hexes to paint are not well inside the map window");
  }
  record.terrain = freshTerrain(record.painted);
  if (record.terrain == 0) return fault("no named terrain is left to paint");
  return clickControl(static_cast<int16_t>(kFirstPaletteEntry + record.terrain), Step::awaitTerrainArmed,
                      "terrain entry clicked");
}

// Ctrl held, the button pressed on the first hex and the pointer dragged
// down the column over the other four.
bool awaitTerrainArmed() {
  // The entry is compared along with the tool, since the tool alone does not tell which terrain it
  // will paint.
  const MapToolChoice& choice = mapToolChoice();
  if (choice.armedTool != kPaintTerrainTool || choice.selectedEntry != play().terrain) {
    return stillWaiting() || fault("the terrain entry armed no terrain painting");
  }
  const std::vector<Hex>& hexes = play().painted;
  queue({Gesture::Kind::move, hexCentre(hexes.front())});
  // Ctrl goes down before the press and up after the release, so it is held for the whole drag.
  // The key gestures need no place and get an empty point.
  queue({Gesture::Kind::holdCtrl, {}});
  queue({Gesture::Kind::press, hexCentre(hexes.front())});
  for (size_t index = 1; index < hexes.size(); ++index) {
    queue({Gesture::Kind::move, hexCentre(hexes[index]), kLeftHeld});
  }
  queue({Gesture::Kind::release, hexCentre(hexes.back())});
  queue({Gesture::Kind::letCtrlGo, {}});
  return moveOn(Step::awaitTerrainPainted, "terrain dragged");
}

bool awaitTerrainPainted() {
  const int16_t terrain = play().terrain;
  const std::vector<Hex>& hexes = play().painted;
  // All five hexes must show the terrain; one that the drag missed keeps the step waiting until it
  // ends in a fault.
  if (!std::all_of(hexes.begin(), hexes.end(),
                   [terrain](Hex hex) { return (hexWord(hex, kTerrainWord) & kTerrainBits) == terrain; })) {
    return stillWaiting() || fault("the Ctrl-drag did not paint the five hexes");
  }
  return clickControl(kRoadsPaletteButton, Step::awaitRoadsPalette, "Map Road/Rail clicked");
}

bool awaitRoadsPalette() {
  if (!isPaletteShown(kRoadsPaletteMode)) return stillWaiting() || fault("Map Road/Rail showed no palette");
  EditorPlayRecord& record = play();
  // Three hexes one below the other, so the road runs straight down through north and south sides
  // and the strip can follow it.
  record.road = {offsetFromView(7, 2), offsetFromView(7, 3), offsetFromView(7, 4)};
  if (!std::all_of(record.road.begin(), record.road.end(), liesInsideTheMap)) {
    return fault("the road hexes are not well inside the map window");
  }
  // The strip starts at this hex; a road drawn there beforehand would leave few or no pixels to
  // change.
  if ((hexWord(record.road[0], kRoadHexWord) & kMajorRoadHexBit) != 0) return fault("a major road is there already");
  return clickControl(static_cast<int16_t>(kFirstPaletteEntry + kMajorRoadEntry), Step::awaitRoadArmed,
                      "Place Major Road clicked");
}

// The window as it is before the road, then a click on each of the three hexes.
bool awaitRoadArmed() {
  if (mapToolChoice().armedTool != kPlaceMajorRoadTool) {
    return stillWaiting() || fault("Place Major Road armed no road tool");
  }
  // The strips are read from the window, so drawing must have come to rest, or leftover changes
  // would be counted as the road's.
  if (!settled()) return true;
  EditorPlayRecord& record = play();
  record.roadStripBefore = columnStrip(record.road[0]);
  record.untouchedStripBefore = columnStrip(untouchedHex());
  // Queued from top to bottom; the third hex is the last to be clicked.
  for (const Hex& hex : record.road) queueClick(hexCentre(hex));
  return moveOn(Step::awaitRoadJoined, "road hexes clicked");
}

bool awaitRoadJoined() {
  EditorPlayRecord& record = play();
  // The last hex clicked is the one to wait for. The test checks all three marks after the battle
  // has been read again.
  if ((hexWord(record.road[2], kRoadHexWord) & kMajorRoadHexBit) == 0) {
    return stillWaiting() || fault("the clicks did not join the road hexes");
  }
  // The mark is found in the map's data, while the strips come from the picture, so the window
  // must settle before they are compared.
  if (!settled()) return true;
  record.roadPixelsChanged = changedPixels(record.roadStripBefore, columnStrip(record.road[0]));
  record.untouchedPixelsChanged = changedPixels(record.untouchedStripBefore, columnStrip(untouchedHex()));
  return clickControl(kMapFeaturesButton, Step::awaitFeaturesPalette, "Map Features clicked");
}

bool awaitFeaturesPalette() {
  if (!isPaletteShown(kFeaturesPaletteMode)) return stillWaiting() || fault("Map Features showed no palette");
  // Column 11 keeps clear of the painted hexes in column 3, the road in column 7 and the
  // comparison strip in column 9.
  play().riverHex = offsetFromView(11, 3);
  if (!liesInsideTheMap(play().riverHex)) return fault("the river hex is not well inside the map window");
  return clickControl(static_cast<int16_t>(kFirstPaletteEntry + kMinorRiverEntry), Step::awaitRiverArmed,
                      "Minor River clicked");
}

// The pointer goes near the hex's north side; its shape names the side.
bool awaitRiverArmed() {
  if (mapToolChoice().armedTool != kPlaceMinorRiverTool) return stillWaiting() || fault("Minor River armed no tool");
  const ScreenPoint corner = hexOnScreen(play().riverHex);
  // Only a move at first: the press waits for the next step, when the pointer's shape shows that a
  // hexside has been found.
  queue({Gesture::Kind::move, {corner.x + 19, corner.y + 4}});
  return moveOn(Step::awaitHexsidePointer, "pointer near the north side");
}

bool awaitHexsidePointer() {
  const int32_t shape = currentPointerShape();
  // Any hexside shape is accepted here; which side was really hit is settled by the river's place
  // in the map.
  if (shape < kFirstHexsidePointer || shape > kLastHexsidePointer) {
    return stillWaiting() || fault("the pointer shape names no hexside: " + std::to_string(shape));
  }
  const ScreenPoint corner = hexOnScreen(play().riverHex);
  // The very point the pointer was moved to, so the press falls on the hexside that the shape
  // announced.
  queue({Gesture::Kind::press, {corner.x + 19, corner.y + 4}});
  queue({Gesture::Kind::release, {corner.x + 19, corner.y + 4}});
  return moveOn(Step::awaitRiverPlaced, "hexside pressed");
}

bool awaitRiverPlaced() {
  EditorPlayRecord& record = play();
  record.riverSide = -1;
  // The highest side with a river wins: rivers on 0 and 2 would give 2. The result is north only
  // if no other side of the hex has one.
  for (int side = 0; side < 6; ++side) {
    if ((hexsideWord(record.riverHex, side) & kMinorRiverSideBit) != 0) record.riverSide = side;
  }
  if (record.riverSide < 0) return stillWaiting() || fault("the press put no river on a hexside");
  return clickControl(kShowControl, Step::awaitControlShown, "Show Control clicked");
}

bool awaitControlShown() {
  // Bit 0 is the one looked at; other control flags do not matter here.
  if ((editorDisplayWords().controlFlags & 1) == 0) return stillWaiting() || fault("Show Control lit no layer");
  play().controlShown = true;
  return clickControl(kGoBack, Step::awaitMapFunctionsAgain, "map editing left");
}

bool awaitMapFunctionsAgain() {
  if (!isScreenShown(drawAllMapFunctionsPage)) return awaitScreen("the all map functions page again");
  if (!settled()) return true;
  return clickControl(kGoBack, Step::awaitHubAgain, "map functions left");
}

bool awaitHubAgain() {
  if (!isScreenShown(drawEditorHub)) return awaitScreen("the hub again");
  if (!settled()) return true;
  // Read before the click is queued, so the save's own files cannot slip into the time they are
  // compared with.
  play().lastWriteBeforeSave = lastWriteIn(play().scenarioFolder);
  return clickControl(kSaveButton, Step::awaitSaved, "save clicked");
}

bool awaitSaved() {
  EditorPlayRecord& record = play();
  // Only a strictly newer file counts as saved; an equal time means that nothing has been written
  // yet.
  if (lastWriteIn(record.scenarioFolder) <= record.lastWriteBeforeSave) {
    return stillWaiting() || fault("the save wrote nothing");
  }
  if (!settled()) return true;
  // Looked at after the window has settled, so a prompt that the save brought up would be seen.
  record.savedWithoutPrompt = !isPromptOpen();
  return moveOn(Step::done, "saved");
}

// Calls the function for the current step. A false result at done is the play's ordinary end,
// whereas a waiting step returns true.
bool takeStep() {
  switch (play().step) {
    case Step::awaitStartMenu: return awaitStartMenu();
    case Step::awaitBattleFolder: return awaitBattleFolder();
    case Step::awaitHub: return awaitHub();
    case Step::awaitMapFunctions: return awaitMapFunctions();
    case Step::awaitMapEditing: return awaitMapEditing();
    case Step::awaitTerrainPalette: return awaitTerrainPalette();
    case Step::awaitTerrainArmed: return awaitTerrainArmed();
    case Step::awaitTerrainPainted: return awaitTerrainPainted();
    case Step::awaitRoadsPalette: return awaitRoadsPalette();
    case Step::awaitRoadArmed: return awaitRoadArmed();
    case Step::awaitRoadJoined: return awaitRoadJoined();
    case Step::awaitFeaturesPalette: return awaitFeaturesPalette();
    case Step::awaitRiverArmed: return awaitRiverArmed();
    case Step::awaitHexsidePointer: return awaitHexsidePointer();
    case Step::awaitRiverPlaced: return awaitRiverPlaced();
    case Step::awaitControlShown: return awaitControlShown();
    case Step::awaitMapFunctionsAgain: return awaitMapFunctionsAgain();
    case Step::awaitHubAgain: return awaitHubAgain();
    case Step::awaitSaved: return awaitSaved();
    case Step::done: return false;
  }
  return false;
}

// One gesture at a time, at the pace of a hand; the step looks again once
// its gestures are made.
bool playOneTick() { return play().gestures.makeNext() || takeStep(); }

void openTheStartMenu() {
  // The ticks are set going before the menu is asked for, so the first step is there to give the
  // pending screen its input event.
  test::startTickPlay(playOneTick);
  requestEditorStartMenu();
}

class EditorPlayTest : public test::DemoPlayTest {
protected:
  void SetUp() override {
    DemoPlayTest::SetUp();
    // The record is static and would otherwise keep the step, the strips and the findings of an
    // earlier run in the same process.
    play() = EditorPlayRecord{};
    resetMapPaintingTools();
    installEditorScreenOpeners();
  }
  void TearDown() override {
    platform::setKeyStateSource(nullptr);
    resetMapPaintingTools();
    resetEditorDisplayWords();
    installEditorScreens(nullptr);
    // The openers are cleared before the game's own are put back, so none of the editor's remain
    // for the next test in this process.
    clearScreenOpeners();
    installGameScreenOpeners();
    DemoPlayTest::TearDown();
  }
};

bool hasSide(Hex hex, int side, uint16_t bit) { return (hexsideWord(hex, side) & bit) != 0; }

TEST_F(EditorPlayTest, BrenndorfIsPaintedWithTheToolsAndSavedByThePointer) {
  // The whole play happens inside this call, tick by tick. Afterwards only the record tells what
  // was seen on the way.
  EXPECT_EQ(winMain("", "", openTheStartMenu), 0);
  test::expectPlayReached("saved");
  // A fatal failure inside a helper leaves only that helper, so the test has to stop itself here.
  if (HasFatalFailure()) return;
  const EditorPlayRecord& played = play();
  EXPECT_GE(played.roadPixelsChanged, kLeastRoadPixels);
  EXPECT_EQ(played.untouchedPixelsChanged, 0);
  EXPECT_EQ(played.riverSide, kNorth);
  EXPECT_TRUE(played.controlShown);
  EXPECT_TRUE(played.savedWithoutPrompt);

  // The saved folder read again by the program's own loader.
  gameDatabase().hexMap.clear();
  // The map in memory has just been emptied, so what the checks below find comes from the files.
  // Both folders name the saved battle.
  folders().scenarioFolder = played.scenarioFolder.string();
  folders().battleFolder = played.scenarioFolder.string();
  ASSERT_TRUE(loadScenario(kWholeBattleMap)) << lastScenarioLoadFailure();
  for (const Hex& hex : played.painted) {
    EXPECT_EQ(hexWord(hex, kTerrainWord) & kTerrainBits, played.terrain) << hex;
  }
  // The road joins each hex to its neighbour: index 0 has it on the south side only, 1 on both
  // sides and 2 on the north side only.
  for (size_t index = 0; index < played.road.size(); ++index) {
    const Hex& hex = played.road[index];
    EXPECT_NE(hexWord(hex, kRoadHexWord) & kMajorRoadHexBit, 0) << hex;
    EXPECT_EQ(hasSide(hex, kSouth, kMajorRoadSideBit), index + 1 < played.road.size()) << hex;
    EXPECT_EQ(hasSide(hex, kNorth, kMajorRoadSideBit), index > 0) << hex;
  }
  // The river lies on a side shared by two hexes and is kept in both: word 8 of the river hex and
  // word 11 of the hex above.
  const Hex north{played.riverHex.column, static_cast<int16_t>(played.riverHex.row - 1)};
  EXPECT_TRUE(hasSide(played.riverHex, kNorth, kMinorRiverSideBit));
  EXPECT_TRUE(hasSide(north, kSouth, kMinorRiverSideBit));
}

}  // namespace
}  // namespace vostrel::editor_play_test
