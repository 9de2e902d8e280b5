#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gfx/archives/archive_image.h"
#include "gfx/pictures/bmp_picture.h"
#include "kit/art/editor/border_pieces_art.h"
#include "kit/art/editor/data_page_buttons_art.h"
#include "kit/art/editor/editor_page_buttons_art.h"
#include "kit/art/editor/start_buttons_art.h"
#include "kit/art/map/feature_sheet_art.h"
#include "kit/art/screens/battle/battle_parts_art.h"
#include "kit/art/screens/info/data_pages_art.h"
#include "platform/files/whole_file.h"
#include "support/files/temp_folder.h"
#include "support/games/kit_game_folder.h"

using namespace vostrel;
using namespace vostrel::kit;

namespace editor_pictures_test {

namespace {

constexpr uint32_t kKey = 0xFF00FF;

uint32_t at(const BmpImage& picture, int x, int y) {
  return picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)];
}

struct Cell {
  int x;
  int y;
  int width;
  int height;
};

std::vector<uint32_t> pixelsOf(const BmpImage& picture, const Cell& cell) {
  std::vector<uint32_t> pixels;
  for (int y = cell.y; y < cell.y + cell.height; ++y) {
    for (int x = cell.x; x < cell.x + cell.width; ++x) pixels.push_back(at(picture, x, y));
  }
  return pixels;
}

int drawnPixels(const BmpImage& picture, const Cell& cell) {
  int drawn = 0;
  for (const uint32_t pixel : pixelsOf(picture, cell)) drawn += pixel != kKey ? 1 : 0;
  return drawn;
}

// An archive entry of the written game folder as the program reads it: its
// headers and its pixels in 5-5-5; none when the archive or the entry is
// missing or is no bitmap the program reads.
struct EntryPicture {
  BmpHeader header;
  std::vector<uint16_t> pixels;
};

std::optional<EntryPicture> entryPicture(const std::filesystem::path& folder, const std::string& archive,
                                         const std::string& entry) {
  const std::optional<std::vector<uint8_t>> file =
      platform::readWholeHostFile((folder / archive).string(), size_t{64} << 20);
  if (!file) return std::nullopt;
  int32_t error = 0;
  const std::optional<ArchiveImage> image = decodeArchiveFile(*file, error);
  if (!image) return std::nullopt;
  const std::optional<size_t> k = lastEntryNamed(*image, entry);
  if (!k) return std::nullopt;
  const std::vector<uint8_t> bytes = plainEntryBytes(*image, *k);
  if (bytes.size() < kBmpHeadersSize) return std::nullopt;
  const std::optional<BmpHeader> header =
      parseBmpHeaders(std::span<const uint8_t, kBmpHeadersSize>(bytes.data(), kBmpHeadersSize));
  if (!header) return std::nullopt;
  const int64_t bodySize = bmpBodySize(*header);
  if (bodySize < 0 || static_cast<int64_t>(bytes.size() - kBmpHeadersSize) < bodySize) return std::nullopt;
  EntryPicture picture{*header,
                       std::vector<uint16_t>(static_cast<size_t>(header->width) * static_cast<size_t>(header->height))};
  convertBmpPixels(*header, std::span<const uint8_t>(bytes).subspan(kBmpHeadersSize), picture.pixels.data(),
                   header->width * 2, true);
  return picture;
}

// Each picture reaches at least as far as the last cell its screens read.
TEST(EditorPictures, TheGameFolderHoldsEachPictureWithRoomForItsCells) {
  test::TempFolder folder;
  ASSERT_EQ(test::copyKitGameFolder(folder.path()), "");
  struct Expected {
    const char* archive;
    const char* entry;
    int32_t width;   // the rightmost cell's right edge
    int32_t height;  // the lowest cell's last look, or the thumb's save square
  };
  const Expected pictures[] = {
      {"EditorPicts.qvr", "ButtonsStart.bmp", 69, 383},         // scroll up (45, 1) 24 wide; at sign (1, 179) 4 x 51
      {"EditorPicts.qvr", "ButtonsEdMain.bmp", 979, 184},       // 296 at (932, 1), looks 46 apart
      {"EditorPicts.qvr", "ButtonsEdObjective.bmp", 979, 717},  // record buttons at y 601, looks 29 apart
      {"EditorPicts.qvr", "ButtonsEdMap.bmp", 979, 325},        // palette entry looks (20 + 41 k, 186 + 35 l)
      {"GamePicts.qvr", "TerrainFeatures.bmp", 881, 456},       // area symbol 6 at (241, 421), 40 x 35
      {"GamePicts.qvr", "ScenarioBorders.bmp", 228, 96},        // 18 pieces of 38 x 32, six a row
      {"GamePicts.qvr", "BattleParts.bmp", 624, 261},           // step tile 5 (608, 1) 16 wide; die 6 (297, 243)
      {"GamePicts.qvr", "PanelParts.bmp", 458, 602},            // chance picture 6 (435, 576), 23 x 26
  };
  for (const Expected& picture : pictures) {
    SCOPED_TRACE(picture.entry);
    const std::optional<EntryPicture> entry = entryPicture(folder.path(), picture.archive, picture.entry);
    ASSERT_TRUE(entry.has_value());
    EXPECT_GE(entry->header.width, picture.width);
    EXPECT_GE(entry->header.height, picture.height);
  }
}

// "Clear Map" fills the map with the colour at (320, 15) of the marker
// sheet: a ground colour, not the colour key the map would show as magenta.
TEST(EditorPictures, TheMarkerSheetHoldsAGroundColourForClearMap) {
  test::TempFolder folder;
  ASSERT_EQ(test::copyKitGameFolder(folder.path()), "");
  const std::optional<EntryPicture> markers = entryPicture(folder.path(), "GamePicts.qvr", "MapMarkers.bmp");
  ASSERT_TRUE(markers.has_value());
  ASSERT_GT(markers->header.width, 320);
  const int sample = markers->pixels[static_cast<size_t>(15 * markers->header.width + 320)] & 0x7FFF;
  EXPECT_NE(sample, 0x7C1F);  // the colour key (31, 0, 31) in 5-5-5
  EXPECT_NE(sample, 0);
}

// Every look of every face is drawn to its corners, and the disabled look
// is not the normal one.
TEST(EditorPictures, EveryFaceHasFourDrawnLooksWithDisabledApart) {
  struct Face {
    const char* picture;
    Cell cell;
  };
  const BmpImage start = art::drawButtonsStartPicture();
  const BmpImage hub = art::drawButtonsEdMainPicture();
  const BmpImage picker = art::drawButtonsEdObjectivePicture();
  const BmpImage map = art::drawButtonsEdMapPicture();
  const std::vector<std::pair<const BmpImage*, Face>> faces{
      {&start, {"start exit", {1, 1, 16, 14}}},
      {&start, {"start minimise", {1, 61, 16, 14}}},
      {&start, {"scroll up", {45, 1, 24, 31}}},
      {&start, {"scroll down", {20, 1, 24, 31}}},
      {&hub, {"hub exit", {1, 1, 16, 14}}},
      {&hub, {"hub 49", {20, 1, 47, 45}}},
      {&hub, {"hub 63", {692, 1, 47, 45}}},
      {&hub, {"hub save", {740, 1, 47, 45}}},
      {&hub, {"hub abandon", {788, 1, 47, 45}}},
      {&hub, {"hub 288", {836, 1, 47, 45}}},
      {&hub, {"hub 287", {884, 1, 47, 45}}},
      {&hub, {"hub 296", {932, 1, 47, 45}}},
      {&picker, {"picker minimise", {1, 61, 16, 14}}},
      {&picker, {"picker 78", {692, 1, 47, 45}}},
      {&picker, {"picker delete", {260, 601, 47, 28}}},
      {&picker, {"picker list 15", {534, 274, 40, 34}}},
      {&map, {"map 64", {20, 1, 47, 45}}},
      {&map, {"map 96", {740, 1, 47, 45}}},
      {&map, {"map palette 0", {20, 186, 40, 34}}},
      {&map, {"map palette 15", {635, 186, 40, 34}}},
  };
  for (const auto& [picture, face] : faces) {
    SCOPED_TRACE(face.picture);
    const Cell& cell = face.cell;
    for (int look = 0; look < 4; ++look) {
      const int y = cell.y + look * (cell.height + 1);
      for (const int dx : {0, cell.width - 1}) {
        for (const int dy : {0, cell.height - 1}) EXPECT_NE(at(*picture, cell.x + dx, y + dy), kKey) << look;
      }
    }
    const Cell disabled{cell.x, cell.y + 3 * (cell.height + 1), cell.width, cell.height};
    EXPECT_NE(pixelsOf(*picture, cell), pixelsOf(*picture, disabled));
  }
}

// The file list moves its thumb from (20, 129) and keeps what lies under it
// 25 pixels lower: the thumb is drawn, its save square is the screen's.
TEST(EditorPictures, TheScrollThumbIsDrawnAboveItsKeyedSaveSquare) {
  const BmpImage start = art::drawButtonsStartPicture();
  EXPECT_EQ(drawnPixels(start, {20, 129, 24, 24}), 24 * 24);
  EXPECT_EQ(drawnPixels(start, {20, 154, 24, 24}), 0);
}

// Each lane's overlay is a hex of its own: drawn at the centre, keyed in the
// cell's corners, and unlike the other lanes' overlays.
TEST(EditorPictures, SeaLaneOverlaysAreHexesOfTheirOwnBesideTheBlankHex) {
  const BmpImage sheet = art::drawFeatureSheet();
  std::vector<std::vector<uint32_t>> lanes;
  for (int lane = 1; lane <= 6; ++lane) {
    SCOPED_TRACE(lane);
    const int x = 601 + 40 * lane;
    EXPECT_NE(at(sheet, x + 19, 386 + 16), kKey);
    EXPECT_EQ(at(sheet, x, 386), kKey);
    EXPECT_EQ(at(sheet, x + 37, 386 + 31), kKey);
    for (const std::vector<uint32_t>& other : lanes) EXPECT_NE(pixelsOf(sheet, {x, 386, 38, 32}), other);
    lanes.push_back(pixelsOf(sheet, {x, 386, 38, 32}));
  }
  EXPECT_NE(at(sheet, 921 + 19, 351 + 16), kKey);
  EXPECT_EQ(at(sheet, 921, 351), kKey);
}

// The terrain page's picker reads its hexes from the sheet: the plain hex,
// the cliff and the two rivers in the row at y 316, the lanes 80 apart at
// y 351, each unlike the others; it builds the roads' faces in the cell at
// (641, 316), which stays free.
TEST(EditorPictures, TheTerrainPickerHexesStandWhereThePageReadsThem) {
  const BmpImage sheet = art::drawFeatureSheet();
  const Cell hexes[] = {{40, 316, 38, 32},  {161, 316, 38, 32}, {241, 316, 38, 32}, {281, 316, 38, 32},
                        {1, 351, 38, 32},   {81, 351, 38, 32},  {161, 351, 38, 32}, {241, 351, 38, 32},
                        {321, 351, 38, 32}, {401, 351, 38, 32}};
  std::vector<std::vector<uint32_t>> seen;
  for (const Cell& hex : hexes) {
    SCOPED_TRACE(std::to_string(hex.x) + ", " + std::to_string(hex.y));
    EXPECT_NE(at(sheet, hex.x + 19, hex.y + 16), kKey);
    EXPECT_EQ(at(sheet, hex.x, hex.y), kKey);
    for (const std::vector<uint32_t>& other : seen) EXPECT_NE(pixelsOf(sheet, hex), other);
    seen.push_back(pixelsOf(sheet, hex));
  }
  EXPECT_EQ(drawnPixels(sheet, {641, 316, 40, 35}), 0);
}

// The operation area page lays a symbol over a listed hex for its class, a
// no-go hex, a key or vital defensive hex and the main line, blended hexes at
// (1 + 40 i, 421); and copies an 11 x 8 mark for each park or deployment from
// (281 + 12 j, 421). Each unlike the others, so that the map tells them apart.
TEST(EditorPictures, TheOperationAreaMarksStandWhereTheMapReadsThem) {
  const BmpImage sheet = art::drawFeatureSheet();
  std::vector<std::vector<uint32_t>> seen;
  for (int symbol = 0; symbol < 7; ++symbol) {
    SCOPED_TRACE(symbol);
    const Cell hex{1 + 40 * symbol, 421, 38, 32};
    EXPECT_NE(at(sheet, hex.x + 19, hex.y + 16), kKey);
    EXPECT_EQ(at(sheet, hex.x, hex.y), kKey) << "the hex's corner shows the map";
    for (const std::vector<uint32_t>& other : seen) EXPECT_NE(pixelsOf(sheet, hex), other);
    seen.push_back(pixelsOf(sheet, hex));
  }
  for (int mark = 0; mark < 8; ++mark) {
    SCOPED_TRACE(mark);
    const Cell cell{281 + 12 * mark, 421, 11, 8};
    EXPECT_EQ(drawnPixels(sheet, cell), 11 * 8);
    EXPECT_EQ(at(sheet, cell.x + 11, cell.y), kKey) << "marks stand apart";
    for (const std::vector<uint32_t>& other : seen) EXPECT_NE(pixelsOf(sheet, cell), other);
    seen.push_back(pixelsOf(sheet, cell));
  }
}

// The unknown unit types page copies the 16 x 26 step marker from (114, 139)
// of the battle parts with its colour key: it is drawn, and nothing of the
// picture's other cells touches it.
TEST(EditorPictures, TheStepMarkerStandsAloneInTheBattleParts) {
  const BmpImage parts = art::withDataPagesBattleParts(art::drawBattlePartsPicture());
  EXPECT_GT(drawnPixels(parts, {114, 139, 16, 26}), 16 * 26 / 2);
  EXPECT_EQ(drawnPixels(parts, {113, 138, 18, 1}), 0);
  EXPECT_EQ(drawnPixels(parts, {113, 165, 18, 1}), 0);
  EXPECT_EQ(drawnPixels(parts, {113, 138, 1, 28}), 0);
  EXPECT_EQ(drawnPixels(parts, {130, 138, 1, 28}), 0);
}

// Piece k lies at ((k mod 6) x 38, (k div 6) x 32) and lines the hexsides
// of its mask: piece 2 (mask 28) the south-east, south and south-west sides.
TEST(EditorPictures, BorderPiecesLineTheHexsidesOfTheirMask) {
  const BmpImage sheet = art::drawBorderPieces();
  struct Case {
    int piece;
    bool drawn;
  };
  for (const Case& c : {Case{2, true}, Case{6, true}, Case{17, true}, Case{13, false}, Case{16, false}}) {
    SCOPED_TRACE(c.piece);
    EXPECT_EQ(drawnPixels(sheet, {c.piece % 6 * 38, c.piece / 6 * 32, 38, 32}) > 0, c.drawn);
  }
  const int x = 2 * 38;
  EXPECT_NE(at(sheet, x + 19, 31), kKey);  // the south side's middle
  EXPECT_EQ(at(sheet, x + 19, 0), kKey);   // the north side's middle
  EXPECT_EQ(at(sheet, x + 19, 16), kKey);  // the centre
}

}  // namespace

}  // namespace editor_pictures_test
