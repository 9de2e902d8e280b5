#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kit/art/buttons/buttons_combat_art.h"
#include "kit/art/buttons/buttons_main_art.h"
#include "kit/art/indexed_picture.h"
#include "kit/art/map/feature_sheet_art.h"
#include "kit/art/map/map_marker_art.h"
#include "kit/art/panels/counter_work_art.h"
#include "kit/art/panels/panel_parts_art.h"
#include "kit/art/screens/battle/battle_parts_art.h"
#include "kit/demo_battle/demo_canvas.h"
#include "kit/demo_battle/demo_pictures.h"
#include "kit/game_folder_pictures.h"

using namespace vostrel;
using namespace vostrel::kit;

namespace battle_sheets_test {

namespace {

constexpr uint32_t kKey = 0xFF00FF;

uint32_t at(const BmpImage& picture, int x, int y) {
  return picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)];
}

// How much of a cell the program may find drawn: every pixel (a cell copied
// opaque, or a face), some pixel (a keyed mark), or none (a work area).
enum class Fill { full, some, none };

struct Cell {
  int x;
  int y;
  int width;
  int height;
  Fill fill;
};

std::vector<uint32_t> pixelsOf(const BmpImage& picture, const Cell& cell) {
  std::vector<uint32_t> pixels;
  for (int y = cell.y; y < cell.y + cell.height; ++y) {
    for (int x = cell.x; x < cell.x + cell.width; ++x) pixels.push_back(at(picture, x, y));
  }
  return pixels;
}

bool overlap(const Cell& a, const Cell& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every cell lies inside the picture, is drawn as the program copies it, and
// no two cells share a pixel, so that drawing one never spoils another.
void expectCellsHold(const BmpImage& picture, const std::vector<Cell>& cells, const std::string& name) {
  for (size_t i = 0; i < cells.size(); ++i) {
    const Cell& cell = cells[i];
    const std::string where = name + " (" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
    ASSERT_LE(cell.x + cell.width, picture.width) << where;
    ASSERT_LE(cell.y + cell.height, picture.height) << where;
    int keyed = 0;
    for (const uint32_t pixel : pixelsOf(picture, cell)) keyed += pixel == kKey ? 1 : 0;
    const int all = cell.width * cell.height;
    switch (cell.fill) {
      case Fill::full: EXPECT_EQ(keyed, 0) << where; break;
      case Fill::some: EXPECT_LT(keyed, all) << where; break;
      case Fill::none: EXPECT_EQ(keyed, all) << where; break;
    }
    for (size_t j = i + 1; j < cells.size(); ++j) {
      EXPECT_FALSE(overlap(cell, cells[j])) << where << " and (" << cells[j].x << ", " << cells[j].y << ")";
    }
  }
}

std::vector<Cell> battlePartsCells() {
  std::vector<Cell> cells{{1, 477, 592, 142, Fill::full},  {1, 332, 227, 142, Fill::some},
                          {231, 330, 104, 104, Fill::none}, {337, 1, 34, 35, Fill::full},
                          {330, 39, 16, 26, Fill::some},    {347, 39, 16, 26, Fill::some},
                          {268, 166, 19, 19, Fill::some},   {47, 255, 19, 19, Fill::some},
                          {445, 245, 205, 6, Fill::full},   {445, 252, 205, 6, Fill::full},
                          {355, 74, 6, 216, Fill::full},    {362, 74, 6, 216, Fill::full},
                          {513, 300, 141, 116, Fill::some}, {601, 418, 53, 116, Fill::some},
                          {128, 51, 14, 16, Fill::some},    {133, 139, 14, 16, Fill::some},
                          {145, 51, 14, 16, Fill::some},    {335, 254, 16, 26, Fill::full},
                          {372, 253, 18, 28, Fill::some}};
  for (const int y : {535, 553, 571, 589}) cells.push_back({621, y, 33, 17, Fill::full});
  for (const int x : {1, 36, 372, 407}) {
    for (int v = 1; v <= 6; ++v) cells.push_back({x, 36 * v + 1, 34, 35, Fill::full});
  }
  for (const int x : {338, 355, 372, 389, 406, 423, 440}) {
    for (int v = 1; v <= 7; ++v) cells.push_back({x, (v - 1) * 19 + 330, 16, 18, Fill::full});
  }
  // The close-up's cells by direction: strips, arrows, road and railway pieces.
  const struct {
    int stripX, stripY, stripWidth, stripHeight, arrowX, arrowWidth, arrowHeight, roadX, railwayX, pieceWidth;
  } directions[] = {{161, 1, 56, 17, 155, 21, 12, 155, 316, 9},  {218, 1, 23, 51, 177, 15, 16, 165, 326, 25},
                    {242, 1, 23, 51, 193, 15, 16, 191, 352, 25}, {161, 19, 56, 17, 209, 21, 12, 217, 378, 9},
                    {266, 1, 23, 51, 231, 15, 16, 227, 388, 25}, {290, 1, 23, 51, 247, 15, 16, 253, 414, 25}};
  for (const auto& d : directions) {
    cells.push_back({d.stripX, d.stripY, d.stripWidth, d.stripHeight, Fill::full});
    cells.push_back({d.stripX, d.stripY + 52, d.stripWidth, d.stripHeight, Fill::full});
    cells.push_back({d.stripX, d.stripY + 263, d.stripWidth, d.stripHeight, Fill::some});
    for (int row = 110; row <= 195; row += 17) cells.push_back({d.arrowX, row, d.arrowWidth, d.arrowHeight, Fill::some});
    for (const int row : {214, 230, 246}) cells.push_back({d.roadX, row, d.pieceWidth, 15, Fill::some});
    cells.push_back({d.railwayX, 306, d.pieceWidth, 15, Fill::some});
  }
  for (const int x : {155, 176, 197}) cells.push_back({x, 89, 20, 19, Fill::some});
  for (const int x : {268, 283, 298}) {
    for (const int y : {110, 127}) cells.push_back({x, y, 14, 16, Fill::some});
  }
  return cells;
}

// The unit report's ability grid, 27 x 27: blank, extra range, delay
// detachment, support action, bridge engineer, trucks, trains, ships, dig in,
// mechanised and infantry replacements, hedgehog, lives, armour.
const std::vector<Cell>& unitReportAbilityCells() {
  static const std::vector<Cell> cells{
      {165, 778, 27, 27, Fill::full}, {193, 778, 27, 27, Fill::full}, {221, 778, 27, 27, Fill::full},
      {277, 778, 27, 27, Fill::full}, {137, 806, 27, 27, Fill::full}, {193, 806, 27, 27, Fill::full},
      {221, 806, 27, 27, Fill::full}, {249, 806, 27, 27, Fill::full}, {81, 834, 27, 27, Fill::full},
      {109, 834, 27, 27, Fill::full}, {137, 834, 27, 27, Fill::full}, {165, 834, 27, 27, Fill::full},
      {221, 834, 27, 27, Fill::full}, {277, 834, 27, 27, Fill::full}};
  return cells;
}

// The unit report's step and section rows, its point cells and its grid.
std::vector<Cell> unitReportCells() {
  std::vector<Cell> cells{{1, 631, 160, 28, Fill::full},   {1, 689, 160, 28, Fill::full},
                          {162, 631, 146, 27, Fill::full}, {162, 660, 146, 27, Fill::full},
                          {162, 689, 146, 27, Fill::full}, {309, 631, 160, 28, Fill::full},
                          {309, 660, 160, 28, Fill::full}, {309, 718, 160, 28, Fill::full},
                          {1, 776, 160, 28, Fill::full},   {309, 776, 160, 28, Fill::some},
                          {162, 747, 46, 28, Fill::full},  {218, 747, 46, 28, Fill::full},
                          {274, 747, 17, 15, Fill::some}};
  cells.insert(cells.end(), unitReportAbilityCells().begin(), unitReportAbilityCells().end());
  return cells;
}

std::vector<Cell> panelPartsCells() {
  std::vector<Cell> cells{{205, 34, 9, 9, Fill::none},     {205, 364, 105, 40, Fill::full},
                          {205, 441, 203, 35, Fill::full},  {205, 146, 32, 28, Fill::full},
                          {205, 257, 32, 28, Fill::full},   {102, 515, 12, 22, Fill::some},
                          {1, 515, 27, 11, Fill::full},     {29, 515, 27, 11, Fill::full},
                          {57, 515, 23, 19, Fill::full},    {81, 515, 20, 19, Fill::full},
                          {81, 535, 20, 19, Fill::full},    {361, 491, 20, 20, Fill::full},
                          {382, 491, 20, 20, Fill::full},   {361, 512, 20, 18, Fill::full},
                          {361, 531, 13, 18, Fill::full},   {193, 834, 27, 27, Fill::some},
                          {581, 528, 25, 28, Fill::full},   {581, 557, 25, 28, Fill::full},
                          {464, 412, 23, 26, Fill::full},   {488, 412, 23, 26, Fill::full},
                          {411, 412, 23, 26, Fill::full},   {435, 412, 23, 26, Fill::full},
                          {314, 581, 8, 11, Fill::some},    {323, 581, 8, 11, Fill::some},
                          {332, 581, 8, 11, Fill::some},    {361, 552, 15, 4, Fill::full},
                          {377, 552, 15, 4, Fill::full},    {1, 603, 16, 26, Fill::some}};
  for (const int y : {1, 111, 221, 331}) {
    cells.push_back({1, y, 203, 109, Fill::full});
    cells.push_back({205, y, 32, 32, Fill::some});
  }
  for (const int y : {1, 59, 146, 175, 204, 233, 262, 291}) cells.push_back({238, y, 193, 28, Fill::full});
  for (const int x : {238, 271, 304, 337}) cells.push_back({x, 30, 32, 28, Fill::full});
  for (const int y : {1, 59, 117, 146, 175}) cells.push_back({432, y, 193, 28, Fill::full});
  for (const int x : {432, 463}) {
    for (const int y : {204, 233}) cells.push_back({x, y, 30, 28, Fill::full});
  }
  for (int k = 0; k < 4; ++k) {
    cells.push_back({207 + 8 * k, 569, 7, 11, Fill::some});
    cells.push_back({239 + 8 * k, 569, 7, 11, Fill::some});
  }
  for (int n = 1; n <= 6; ++n) {
    for (const int x : {435, 459, 483, 555}) cells.push_back({x, 414 + 27 * n, 23, 26, Fill::full});
    cells.push_back({140, 504 + 13 * n, 12, 10, Fill::full});
    cells.push_back({166, 504 + 13 * n, 12, 10, Fill::full});
    cells.push_back({153, (n - 1) * 13 + 517, 12, 12, Fill::full});
    cells.push_back({179, (n - 1) * 13 + 517, 12, 12, Fill::full});
  }
  for (int n = 1; n <= 4; ++n) {
    cells.push_back({239, 531 - 13 * n, 15, 12, Fill::full});
    cells.push_back({255, 531 - 13 * n, 15, 12, Fill::full});
  }
  for (int s = 1; s <= 8; ++s) {
    const int x = s <= 4 ? 293 : 271;
    const int y = (s - 1) % 4 == 0 ? 554 : (s - 1) % 4 == 1 ? 529 : (s - 1) % 4 == 2 ? 504 : 479;
    cells.push_back({x, y, 21, 24, Fill::full});
    cells.push_back({x + 44, y, 21, 24, Fill::full});
  }
  for (int state = 2; state <= 35; ++state) cells.push_back({17 * state - 16, 603, 16, 26, Fill::full});
  for (const int x : {361, 365, 369}) cells.push_back({x, 559, 3, 3, Fill::full});
  // The formation panel: background, area-slot faces (and selected), slot frame, radius and member icons.
  cells.push_back({1, 441, 203, 73, Fill::full});
  for (const int y : {206, 231, 256, 281}) {
    cells.push_back({496, y, 25, 24, Fill::full});
    cells.push_back({496, y + 100, 25, 24, Fill::full});
  }
  cells.push_back({468, 264, 25, 24, Fill::some});
  cells.push_back({389, 559, 13, 13, Fill::some});
  cells.push_back({207, 583, 13, 11, Fill::full});
  cells.push_back({221, 583, 13, 11, Fill::some});
  // The strength overlays' work label and backgrounds; a ship's shells and its range.
  cells.push_back({472, 632, 36, 16, Fill::none});
  for (const int y : {649, 666, 683, 700, 683 + 34, 700 + 34}) cells.push_back({472, y, 36, 16, Fill::full});
  for (int k = 0; k <= 5; ++k) cells.push_back({531, 441 + 27 * k, 23, 26, Fill::full});
  cells.push_back({361, 566, 26, 23, Fill::full});
  // The computer's plan: its hex-shaped overlays and its marker plates.
  for (const int y : {207, 242, 277, 347, 382}) cells.push_back({572, y, 38, 32, Fill::some});
  cells.push_back({531, 241, 38, 32, Fill::some});
  cells.push_back({532, 207, 38, 32, Fill::some});
  for (int k = 0; k < 8; ++k) cells.push_back({613, 206 + 9 * k, 11, 8, Fill::full});
  const std::vector<Cell> report = unitReportCells();
  cells.insert(cells.end(), report.begin(), report.end());
  return cells;
}

TEST(BattleSheets, EveryNamedCellOfTheBattlePartsIsDrawnInsideThePictureApartFromTheOthers) {
  expectCellsHold(art::drawBattlePartsPicture(), battlePartsCells(), "picture 30");
}

// The losses strip frames a shaded tile with the frame cell copied keyed one
// pixel up and left of it: only the rim may cover the tile.
TEST(BattleSheets, TheLostTileFrameIsARimAroundAKeyedInside) {
  const BmpImage picture = art::drawBattlePartsPicture();
  for (const uint32_t pixel : pixelsOf(picture, {372 + 1, 253 + 1, 16, 26, Fill::none})) EXPECT_EQ(pixel, kKey);
  for (const auto& [x, y] : {std::pair{372, 253}, {372 + 17, 253 + 27}, {372 + 8, 253}, {372, 253 + 13}}) {
    EXPECT_NE(at(picture, x, y), kKey) << x << ", " << y;
  }
}

TEST(BattleSheets, EveryNamedCellOfThePanelPartsIsDrawnInsideThePictureApartFromTheOthers) {
  expectCellsHold(art::drawPanelPartsPicture(), panelPartsCells(), "picture 48");
}

// Each ability of the unit report, the blank among them, and each kind of
// step and section row has a look of its own.
TEST(BattleSheets, TheUnitReportsCellsCanBeToldApart) {
  const BmpImage picture = art::drawPanelPartsPicture();
  std::set<std::vector<uint32_t>> abilities;
  for (const Cell& cell : unitReportAbilityCells()) abilities.insert(pixelsOf(picture, cell));
  EXPECT_EQ(abilities.size(), unitReportAbilityCells().size());
  std::set<std::vector<uint32_t>> rows;
  for (const int y : {631, 689}) rows.insert(pixelsOf(picture, {1, y, 160, 28, Fill::full}));
  for (const int y : {631, 660, 718, 776}) rows.insert(pixelsOf(picture, {309, y, 160, 28, Fill::full}));
  rows.insert(pixelsOf(picture, {1, 776, 160, 28, Fill::full}));
  EXPECT_EQ(rows.size(), 7u);
  std::set<std::vector<uint32_t>> defenceHalves;
  for (const int y : {631, 660, 689}) defenceHalves.insert(pixelsOf(picture, {162, y, 146, 27, Fill::full}));
  EXPECT_EQ(defenceHalves.size(), 3u);
}

TEST(BattleSheets, CounterWorkHoldsTheHexViewOverlayLinkIconsPipsAndTopBarStripsBesideItsWorkAreas) {
  expectCellsHold(art::drawCounterWorkPicture(),
                  {{203, 313, 239, 108, Fill::some},
                   {203, 422, 104, 104, Fill::none},
                   {573, 346, 16, 13, Fill::some},
                   {607, 346, 16, 13, Fill::some},
                   {624, 346, 16, 13, Fill::some},
                   {422, 232, 4, 4, Fill::full},
                   {427, 232, 4, 4, Fill::full},
                   {432, 232, 4, 4, Fill::full},
                   {203, 292, 155, 18, Fill::full},
                   {110, 1, 155, 18, Fill::some},
                   {162, 156, 40, 34, Fill::none},
                   {567, 157, 15, 12, Fill::full}},
                  "picture 17");
}

TEST(BattleSheets, FeatureSheetHoldsTheCliffStripsAndTheEditorsEdgeCells) {
  std::vector<Cell> cells{{1000, 300, 56, 17, Fill::some}, {1057, 300, 23, 51, Fill::some},
                          {1081, 300, 23, 51, Fill::some}, {1000, 318, 56, 17, Fill::some},
                          {1105, 300, 23, 51, Fill::some}, {1129, 300, 23, 51, Fill::some}};
  for (int column = 0; column < 18; ++column) cells.push_back({column * 40 + 1, 281, 38, 32, Fill::some});
  expectCellsHold(art::drawFeatureSheet(), cells, "picture 31");
}

TEST(BattleSheets, CombatButtonsHoldEveryFaceInFourLooks) {
  const struct {
    int x, y, width, height;
  } faces[] = {{1, 1, 16, 14},   {1, 61, 16, 14},  {77, 1, 27, 27},  {105, 1, 27, 27}, {133, 1, 27, 27},
               {161, 1, 27, 27}, {189, 1, 27, 27}, {217, 1, 27, 27}, {245, 1, 27, 27}, {273, 1, 27, 27},
               {306, 1, 27, 27}, {334, 1, 27, 27}, {362, 1, 27, 27}, {390, 1, 27, 27}, {502, 1, 20, 21},
               {531, 1, 20, 21}};
  std::vector<Cell> cells;
  for (const auto& face : faces) {
    for (int look = 0; look < 4; ++look) {
      cells.push_back({face.x, face.y + look * (face.height + 1), face.width, face.height, Fill::full});
    }
  }
  const BmpImage picture = art::drawButtonsCombatPicture();
  expectCellsHold(picture, cells, "ButtonsCombat.bmp");
  // Faces that stand for different choices, and the disabled looks of conduct-combat and run, can be told
  // apart.
  const std::vector<std::pair<Cell, Cell>> differing{
      {{334, 1, 27, 27, Fill::full}, {334, 85, 27, 27, Fill::full}},
      {{362, 1, 27, 27, Fill::full}, {390, 1, 27, 27, Fill::full}},
      {{502, 1, 20, 21, Fill::full}, {531, 1, 20, 21, Fill::full}},
      {{77, 1, 27, 27, Fill::full}, {105, 1, 27, 27, Fill::full}},
      {{105, 1, 27, 27, Fill::full}, {133, 1, 27, 27, Fill::full}},
      {{133, 1, 27, 27, Fill::full}, {161, 1, 27, 27, Fill::full}},
      {{161, 1, 27, 27, Fill::full}, {189, 1, 27, 27, Fill::full}},
      {{189, 1, 27, 27, Fill::full}, {217, 1, 27, 27, Fill::full}},
      {{77, 1, 27, 27, Fill::full}, {77, 85, 27, 27, Fill::full}},
  };
  for (const auto& [a, b] : differing) {
    EXPECT_NE(pixelsOf(picture, a), pixelsOf(picture, b)) << a.x << ", " << a.y << " and " << b.x << ", " << b.y;
  }
}

TEST(BattleSheets, TheBattleScreenFindsItsButtonsInTheGamePictures) {
  const GameFolderPictures pictures = drawGameFolderPictures();
  const std::string expected = encodeBmp(art::withColourTable(art::drawButtonsCombatPicture()));
  int found = 0;
  for (const PictureArchiveContents& archive : pictures.archives) {
    for (const kit::ArchiveEntryBytes& entry : archive.entries) {
      if (entry.name != "ButtonsCombat.bmp") continue;
      ++found;
      EXPECT_EQ(archive.name, "GamePicts.qvr");
      EXPECT_TRUE(entry.bytes == expected);
    }
  }
  EXPECT_EQ(found, 1);
}

// The program reads a picture's colour key back from these pixels before and
// after a keyed copy, so they must hold the key the copy expects.
TEST(BattleSheets, KeyProbesHoldTheColourKey) {
  const BmpImage battleParts = art::drawBattlePartsPicture();
  const BmpImage counterWork = art::drawCounterWorkPicture();
  EXPECT_EQ(at(battleParts, 1, 1), kKey);
  EXPECT_EQ(at(battleParts, 57, 386), kKey);
  EXPECT_EQ(at(counterWork, 250, 365), kKey);
  EXPECT_EQ(at(counterWork, 343, 365), kKey);
  // Around the probes the backgrounds are drawn: the hex view's frame and the overlay's.
  EXPECT_NE(at(battleParts, 1 + 3, 332 + 3), kKey);
  EXPECT_NE(at(counterWork, 203 + 4, 313 + 5 + 48), kKey);
}

// The main screen lays this frame over the hex close-up: its rim is drawn and
// its 97 x 97 window, 8 across and 9 down, lets the close-up through.
TEST(BattleSheets, HexViewFrameOfTheMainButtonsKeepsItsWindowKeyed) {
  const BmpImage picture = art::drawButtonsMainPicture();
  int keyed = 0;
  for (const uint32_t pixel : pixelsOf(picture, {302 + 8, 271 + 9, 97, 97, Fill::none})) keyed += pixel == kKey ? 1 : 0;
  EXPECT_EQ(keyed, 97 * 97);
  for (const int across : {0, 6, 106, 112}) EXPECT_NE(at(picture, 302 + across, 271 + 56), kKey) << across;
  for (const int down : {0, 7, 107, 112}) EXPECT_NE(at(picture, 302 + 56, 271 + down), kKey) << down;
}

// The unit commands' faces with the four looks of their second look (28
// lower), the undo marks laid over a marked button, the hexside buttons'
// faces, and the room where the blow faces are composed per direction.
TEST(BattleSheets, MainButtonsHoldTheCommandAndHexsideFacesWithRoomForTheBlowFaces) {
  std::vector<Cell> cells;
  for (const int x : {56, 84, 112, 140, 244, 272, 300, 328, 356, 384}) {
    for (int row = 0; row < 5; ++row) cells.push_back({x, 1 + 28 * row, 27, 27, Fill::full});
  }
  for (int row = 0; row < 5; ++row) {
    cells.push_back({440, 141 + 28 * row, 27, 27, Fill::full});
    cells.push_back({468, 1 + 28 * row, 27, 27, Fill::some});
  }
  const struct {
    int x, y;
  } singleLook[] = {{412, 1}, {496, 141}, {591, 135}, {600, 20}, {29, 416}, {647, 484}, {675, 484}, {899, 247},
                    {871, 247}, {675, 252}, {619, 252}};
  for (const auto& face : singleLook) {
    for (int look = 0; look < 4; ++look) cells.push_back({face.x, face.y + 28 * look, 27, 27, Fill::full});
  }
  for (const int x : {657, 696, 735, 774, 813}) cells.push_back({x, 1, 38, 131, Fill::some});
  for (const int x : {500, 539, 578}) {
    for (const int y : {333, 465}) cells.push_back({x, y, 38, 131, Fill::none});
  }
  const BmpImage picture = art::drawButtonsMainPicture();
  expectCellsHold(picture, cells, "ButtonsMain.bmp");
  // The undo mark leaves the face showing through its middle.
  EXPECT_EQ(at(picture, 468 + 13, 1 + 13), kKey);
  // The second look's disabled row is the disabled look, not the normal one.
  EXPECT_NE(pixelsOf(picture, {356, 1 + 28 * 4, 27, 27, Fill::full}), pixelsOf(picture, {356, 1, 27, 27, Fill::full}));
  EXPECT_EQ(pixelsOf(picture, {356, 1 + 28 * 4, 27, 27, Fill::full}),
            pixelsOf(picture, {356, 1 + 28 * 3, 27, 27, Fill::full}));
}

// A country's data picture holds the placement looks, the placement cursor's
// symbols, the transport symbols and the labels, apart from one another.
TEST(BattleSheets, CountryDataPictureHoldsThePanelCells) {
  std::vector<Cell> cells;
  for (int row = 0; row < 6; ++row) {
    for (int look = 0; look < 3; ++look) cells.push_back({190 + 28 * row, 1 + 23 * look, 27, 22, Fill::full});
  }
  for (const int x : {224, 190}) {
    for (int look = 0; look < 4; ++look) cells.push_back({x, 70 + 21 * look, 33, 20, Fill::full});
  }
  for (const int x : {258, 287, 316}) {
    for (int look = 0; look < 4; ++look) cells.push_back({x, 70 + 21 * look, 28, 20, Fill::full});
  }
  for (const auto& [x, y] : {std::pair{42, 156}, {1, 156}, {124, 156}, {165, 156}, {147, 84}, {147, 119}}) {
    cells.push_back({x, y, 40, 34, Fill::full});
  }
  for (const int y : {57, 85, 113}) cells.push_back({1, y, 41, 27, Fill::full});
  for (int level = 0; level <= 4; ++level) cells.push_back({43, (4 - level) * 19 + 1, 77, 18, Fill::full});
  cells.push_back({43, 96, 77, 18, Fill::full});
  for (int country = 0; country < 4; ++country) {
    const BmpImage picture = demo::drawDataPicture(country);
    expectCellsHold(picture, cells, "data picture " + std::to_string(country));
    // The small label's emblem is the left end of the large one.
    for (const uint32_t pixel : pixelsOf(picture, {48, 98, 14, 15, Fill::full})) EXPECT_NE(pixel, kKey);
  }
  // The condition labels tell their levels apart.
  const BmpImage picture = demo::drawDataPicture(0);
  std::set<std::vector<uint32_t>> levels;
  for (int level = 0; level <= 4; ++level) levels.insert(pixelsOf(picture, {43, (4 - level) * 19 + 1, 77, 18, Fill::full}));
  EXPECT_EQ(levels.size(), 5u);
}

// The battle panel writes the defence and attack strengths in font 5 (19
// rows high) centred at 234 and 321, 82 rows below the panel's origin; its
// background is copied from (1, 477) to 71 rows below that origin. Where the
// figures go the background is plain, and each label stands above its figure.
TEST(BattleSheets, TheStrengthLabelsStandAboveTheStrengthFigures) {
  const BmpImage picture = art::drawBattlePartsPicture();
  constexpr int kFiguresTop = 477 + 82 - 71;
  for (const int centre : {234, 321}) {
    const std::vector<uint32_t> figures = pixelsOf(picture, {1 + centre - 24, kFiguresTop, 48, 19, Fill::full});
    EXPECT_EQ(std::set<uint32_t>(figures.begin(), figures.end()).size(), 1u) << centre;
    const std::vector<uint32_t> above = pixelsOf(picture, {1 + centre - 12, 477 + 3, 24, kFiguresTop - 477 - 3, Fill::full});
    EXPECT_GT(std::set<uint32_t>(above.begin(), above.end()).size(), 1u) << centre;
  }
}

// Each die column shows six different faces, and the columns differ from one another.
TEST(BattleSheets, DiceShowSixDifferentFacesInEachColumn) {
  const BmpImage picture = art::drawBattlePartsPicture();
  std::set<std::vector<uint32_t>> all;
  for (const int x : {1, 36, 372, 407}) {
    std::set<std::vector<uint32_t>> faces;
    for (int v = 1; v <= 6; ++v) faces.insert(pixelsOf(picture, {x, 36 * v + 1, 34, 35, Fill::full}));
    EXPECT_EQ(faces.size(), 6u) << "column " << x;
    all.insert(faces.begin(), faces.end());
  }
  EXPECT_EQ(all.size(), 24u);
  std::set<std::vector<uint32_t>> digits;
  for (const int x : {338, 355, 372, 389, 406, 423, 440}) {
    for (int v = 1; v <= 7; ++v) digits.insert(pixelsOf(picture, {x, (v - 1) * 19 + 330, 16, 18, Fill::full}));
  }
  EXPECT_EQ(digits.size(), 49u);
}

TEST(BattleSheets, SupplyDotsAndAttackSupplyDotsDifferByState) {
  const BmpImage picture = art::drawPanelPartsPicture();
  std::set<std::vector<uint32_t>> supply;
  for (const int x : {314, 323, 332}) supply.insert(pixelsOf(picture, {x, 581, 8, 11, Fill::some}));
  EXPECT_EQ(supply.size(), 3u);
  std::set<std::vector<uint32_t>> attackSupply;
  for (int k = 0; k < 4; ++k) {
    attackSupply.insert(pixelsOf(picture, {207 + 8 * k, 569, 7, 11, Fill::some}));
    attackSupply.insert(pixelsOf(picture, {239 + 8 * k, 569, 7, 11, Fill::some}));
  }
  EXPECT_EQ(attackSupply.size(), 8u);
}

// A committed attacker's arrow differs from the others', and each style from the next.
TEST(BattleSheets, CloseUpArrowsDifferByStyleAndCommitment) {
  const BmpImage picture = art::drawBattlePartsPicture();
  const struct {
    int x, width, height;
  } arrows[] = {{155, 21, 12}, {177, 15, 16}, {193, 15, 16}, {209, 21, 12}, {231, 15, 16}, {247, 15, 16}};
  for (const auto& arrow : arrows) {
    std::set<std::vector<uint32_t>> looks;
    for (int row = 110; row <= 195; row += 17) looks.insert(pixelsOf(picture, {arrow.x, row, arrow.width, arrow.height, Fill::some}));
    EXPECT_EQ(looks.size(), 6u) << "arrow " << arrow.x;
  }
}

// The editor's pattern for the sides in mask m joins the centre to just those sides.
TEST(BattleSheets, FeaturePatternsJoinTheCentreToTheirSides) {
  const BmpImage sheet = art::drawFeatureSheet();
  const struct {
    int base;
    int mask;
  } cases[] = {{1, 9}, {321, 9}, {641, 34}, {961, 63}, {1, 1}};
  for (const auto& c : cases) {
    const int x0 = c.mask % 8 * 40 + c.base;
    const int y0 = c.mask / 8 * 35 + 1;
    for (int side = 0; side < 6; ++side) {
      const demo::Point a = demo::hexCorner(side);
      const demo::Point b = demo::hexCorner(side + 1);
      // Halfway from the centre to the side's middle.
      const int x = x0 + (2 * demo::kHexCentre.x + a.x + b.x) / 4;
      const int y = y0 + (2 * demo::kHexCentre.y + a.y + b.y) / 4;
      EXPECT_EQ(at(sheet, x, y) != kKey, (c.mask >> side & 1) != 0) << c.base << " mask " << c.mask << " side " << side;
    }
  }
}

// The value overlays blend whole hexes of one colour each.
TEST(BattleSheets, ValueOverlayWashesAreWholeHexesInDistinctColours) {
  const BmpImage sheet = art::drawMarkerSheet();
  std::set<uint32_t> colours;
  for (const int cell : {40, 56, 57, 58, 72, 73}) {
    const int x0 = cell % 16 * 38;
    const int y0 = cell / 16 * 32;
    const uint32_t centre = at(sheet, x0 + 19, y0 + 16);
    EXPECT_NE(centre, kKey) << "cell " << cell;
    EXPECT_EQ(at(sheet, x0 + 4, y0 + 16), centre) << "cell " << cell;
    EXPECT_EQ(at(sheet, x0, y0), kKey) << "cell " << cell;
    colours.insert(centre);
  }
  EXPECT_EQ(colours.size(), 6u);
}

}  // namespace

}  // namespace battle_sheets_test
