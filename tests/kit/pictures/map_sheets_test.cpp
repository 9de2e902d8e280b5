#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "kit/art/buttons/buttons_main_art.h"
#include "kit/art/cursors/cursor_art.h"
#include "kit/art/map/map_marker_art.h"
#include "kit/art/map/route_piece_art.h"
#include "kit/art/panels/counter_work_art.h"
#include "kit/demo_battle/demo_pictures.h"
#include "rules/map/pictures/side_symbols.h"

using namespace vostrel;
using namespace vostrel::kit;

namespace map_sheets_test {

namespace {

constexpr uint32_t kKey = 0xFF00FF;

uint32_t at(const BmpImage& picture, int x, int y) {
  return picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)];
}

// The colour as the map reads it: three 5-bit components.
struct Five {
  int red;
  int green;
  int blue;
  bool operator==(const Five&) const = default;
};

Five fiveBit(uint32_t colour) {
  return {static_cast<int>(colour >> 19 & 31), static_cast<int>(colour >> 11 & 31), static_cast<int>(colour >> 3 & 31)};
}

// The top bar writes the ground and weather names on the side banners, 77 x
// 18 at (1, 143) and, highlighted, at (1, 162); no hex symbol of the sheet may
// reach into them.
TEST(MapSheets, TheSideBannersCarryNoHexSymbol) {
  const BmpImage sheet = demo::drawSideSheet(0x3050A0);
  for (const int top : {143, 162}) {
    std::set<uint32_t> inside;
    for (int y = top + 1; y < top + 17; ++y) {
      for (int x = 2; x < 77; ++x) inside.insert(at(sheet, x, y));
    }
    EXPECT_EQ(inside.size(), 1u) << top;
  }
}

// Town markers 2 to 7 (side 2) and 8 to 13 (side 1) are the side sheet's
// cells 504 to 509: six icons a side, each drawn, no two alike, in the
// side's colour.
TEST(MapSheets, EachSideHasSixTownIconsOfItsColour) {
  for (const uint32_t colour : {0x3050A0u, 0xA03030u}) {
    const BmpImage sheet = demo::drawSideSheet(colour);
    std::set<std::vector<uint32_t>> icons;
    for (int cell = 504; cell <= 509; ++cell) {
      SCOPED_TRACE(cell);
      const SymbolCellCorner corner = symbolCellCorner(cell);
      std::vector<uint32_t> pixels;
      bool sideColour = false;
      for (int y = corner.y; y < corner.y + 32; ++y) {
        for (int x = corner.x; x < corner.x + 38; ++x) {
          pixels.push_back(at(sheet, x, y));
          sideColour = sideColour || at(sheet, x, y) == colour;
        }
      }
      EXPECT_TRUE(sideColour);
      EXPECT_NE(at(sheet, corner.x + 19, corner.y + 16), kKey);
      icons.insert(pixels);
    }
    EXPECT_EQ(icons.size(), 6u);
  }
}

TEST(MapSheets, HexMaskNamesTheNeighbourThatOwnsEachCorner) {
  const BmpImage picture = art::drawCounterWorkPicture();
  const Five northWest{0, 31, 0};
  const Five southWest{31, 0, 0};
  const std::vector<Five> neighbours{northWest, southWest, {0, 0, 31}, {0, 31, 31}};
  struct Case {
    int x;
    int y;
    int owner;  // 5 north-west, 4 south-west, -1 the hex itself
  };
  const std::vector<Case> cases{
      {0, 0, 5},  {7, 0, 5},  {8, 0, -1},  {2, 8, 5},   {3, 8, 5},   {4, 8, -1}, {0, 14, 5},
      {0, 15, -1}, {0, 16, -1}, {0, 17, 4}, {2, 24, 4}, {7, 31, 4}, {8, 31, -1}, {29, 31, -1},
      {29, 0, -1}, {15, 16, -1},
  };
  for (const Case& c : cases) {
    const Five colour = fiveBit(at(picture, 300 + c.x, 170 + c.y));
    if (c.owner == 5) {
      EXPECT_EQ(colour, northWest) << c.x << ", " << c.y;
    } else if (c.owner == 4) {
      EXPECT_EQ(colour, southWest) << c.x << ", " << c.y;
    } else {
      for (const Five& neighbour : neighbours) EXPECT_NE(colour, neighbour) << c.x << ", " << c.y;
    }
  }
}

TEST(MapSheets, StatusPipsAreSolidAndDistinct) {
  const BmpImage picture = art::drawCounterWorkPicture();
  std::set<uint32_t> colours;
  for (int pip = 0; pip < 7; ++pip) {
    const uint32_t colour = at(picture, 397 + 7 * pip, 1);
    EXPECT_NE(colour, kKey) << "pip " << pip;
    for (int y = 1; y < 5; ++y) {
      for (int x = 0; x < 6; ++x) EXPECT_EQ(at(picture, 397 + 7 * pip + x, y), colour) << "pip " << pip;
    }
    colours.insert(colour);
  }
  EXPECT_EQ(colours.size(), 7u);
}

// Scratch areas must start as the colour key; the route boxes and end mark must not.
TEST(MapSheets, CounterWorkScratchAreasAreKeyAndRouteBoxesAreDrawn) {
  const BmpImage picture = art::drawCounterWorkPicture();
  struct Area {
    int x;
    int y;
    int width;
    int height;
    bool key;
  };
  const std::vector<Area> areas{{124, 157, 38, 32, true}, {203, 422, 60, 36, true}, {474, 422, 19, 18, true},
                                {494, 422, 19, 18, false}, {514, 422, 19, 18, false}, {534, 422, 19, 18, false}};
  for (const Area& area : areas) {
    int keyed = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
      for (int x = area.x; x < area.x + area.width; ++x) keyed += at(picture, x, y) == kKey;
    }
    EXPECT_EQ(keyed, area.key ? area.width * area.height : 0) << area.x << ", " << area.y;
  }
  EXPECT_NE(at(picture, 513 + 9, 402 + 5), kKey);  // the end mark's flag
  EXPECT_NE(at(picture, 173 + 13, 193 + 17 * 3 + 8), kKey);  // a movement class icon
}

// The editor's hexside pointer shapes by the colour the cell gives a point.
int hexsidePointer(Five colour) {
  const struct {
    Five colour;
    int pointer;
  } shapes[] = {{{0, 31, 0}, 18}, {{31, 31, 31}, 19}, {{31, 31, 0}, 20},
                {{0, 0, 31}, 22}, {{0, 31, 31}, 23}, {{31, 0, 0}, 24}};
  for (const auto& shape : shapes) {
    if (shape.colour == colour) return shape.pointer;
  }
  return 17;
}

// Points of the pitch cell by the hexside nearest to them, of the hex that
// owns them: the corners left of the outline belong to the neighbours, whose
// nearest sides there are their south-east (20) and north-east (19) ones.
TEST(MapSheets, TheHexsideMaskNamesTheNearestSideOfThePointsHex) {
  const BmpImage picture = art::drawCounterWorkPicture();
  struct Case {
    int x;
    int y;
    int pointer;
  };
  const std::vector<Case> cases{
      {15, 1, 18},   // north
      {29, 12, 19},  // north-east
      {29, 20, 20},  // south-east
      {15, 30, 22},  // south
      {5, 22, 23},   // south-west
      {5, 10, 24},   // north-west
      {1, 3, 20},    // the north-west neighbour's south-east side
      {1, 28, 19},   // the south-west neighbour's north-east side
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hexsidePointer(fiveBit(at(picture, 340 + c.x, 170 + c.y))), c.pointer) << c.x << ", " << c.y;
  }
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 30; ++x) {
      ASSERT_NE(hexsidePointer(fiveBit(at(picture, 340 + x, 170 + y))), 17) << x << ", " << y;
    }
  }
}

// The overview's marks are drawn inside their cells, on the colour key, and
// touch nothing around them.
TEST(MapSheets, TheOverviewMarksStayInsideTheirCells) {
  const BmpImage picture = art::drawCounterWorkPicture();
  ASSERT_GE(picture.width, 555 + 18);
  struct Cell {
    int x;
    int y;
    int width;
    int height;
    int tipX;  // a point of the mark's body
    int tipY;
  };
  const std::vector<Cell> cells{
      {282, 1, 23, 18, 11, 8},  {536, 1, 18, 14, 1, 1},     {555, 1, 18, 14, 16, 1},
      {536, 16, 18, 14, 1, 12}, {555, 16, 18, 14, 16, 12},
  };
  for (const Cell& cell : cells) {
    EXPECT_NE(at(picture, cell.x + cell.tipX, cell.y + cell.tipY), kKey) << cell.x << ", " << cell.y;
    for (int y = cell.y - 1; y <= cell.y + cell.height; ++y) {
      for (int x = cell.x - 1; x <= cell.x + cell.width; ++x) {
        const bool inside = x >= cell.x && x < cell.x + cell.width && y >= cell.y && y < cell.y + cell.height;
        if (inside || x >= picture.width) continue;
        EXPECT_EQ(at(picture, x, y), kKey) << "around " << cell.x << ", " << cell.y << " at " << x << ", " << y;
      }
    }
  }
}

// Points just inside the middle of each hexside of a 38 x 32 hex cell.
constexpr int kSideX[6] = {19, 33, 33, 19, 4, 4};
constexpr int kSideY[6] = {1, 8, 24, 30, 24, 8};

TEST(MapSheets, FrontLineCellsDrawTheEdgesTheirMaskNames) {
  const BmpImage sheet = art::drawMarkerSheet();
  struct Case {
    int offset;
    int mask;
  };
  const std::vector<Case> cases{{0, 63}, {1, 1}, {3, 4}, {7, 3}, {13, 35}, {47, 5}, {63, 0}};
  for (const Case& c : cases) {
    const int cell = 96 + c.offset;
    const int x0 = cell % 16 * 38;
    const int y0 = cell / 16 * 32;
    for (int direction = 0; direction < 6; ++direction) {
      const bool drawn = at(sheet, x0 + kSideX[direction], y0 + kSideY[direction]) != kKey;
      EXPECT_EQ(drawn, (c.mask >> direction & 1) != 0) << "offset " << c.offset << " side " << direction;
    }
  }
}

// The map blends these cells with black recoloured to a side or band colour.
TEST(MapSheets, RecolouredMarkerCellsArePureBlack) {
  const BmpImage sheet = art::drawMarkerSheet();
  std::vector<int> cells{39};
  for (int cell = 96; cell <= 189; ++cell) cells.push_back(cell);
  for (int cell = 192; cell <= 255; ++cell) cells.push_back(cell);
  for (const int cell : cells) {
    const int x0 = cell % 16 * 38;
    const int y0 = cell / 16 * 32;
    int drawn = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 38; ++x) {
        const uint32_t colour = at(sheet, x0 + x, y0 + y);
        if (colour == kKey) continue;
        ++drawn;
        ASSERT_EQ(colour, 0u) << "cell " << cell << " at " << x << ", " << y;
      }
    }
    const bool empty = cell == 159 || cell == 255;  // the edge-pattern offset without edges
    EXPECT_EQ(drawn == 0, empty) << "cell " << cell;
  }
}

// Piece p = 5 b + t + 1 enters by side b and leaves by the t-th other side.
TEST(MapSheets, RoutePiecesRunFromTheirEntrySideToTheirExit) {
  const BmpImage sheet = art::drawRoutePieceSheet();
  const BmpImage markers = art::drawMarkerSheet();
  struct Case {
    int piece;
    int entry;
    int exit;
  };
  const std::vector<Case> cases{{1, 0, 1}, {5, 0, 5}, {16, 3, 0}, {19, 3, 4}, {28, 5, 2}, {30, 5, 4}};
  // Where each side's middle lies in a route cell, which starts 4 pixels into the hex.
  constexpr int kEndX[6] = {15, 27, 27, 15, 3, 3};
  constexpr int kEndY[6] = {4, 10, 22, 28, 22, 10};
  for (const Case& c : cases) {
    for (int group = 0; group < 4; ++group) {
      const int x0 = (c.piece - 1) / 5 * 30 + group * 180;
      const int y0 = (c.piece - 1) % 5 * 32;
      for (int side = 0; side < 6; ++side) {
        const bool drawn = at(sheet, x0 + kEndX[side], y0 + kEndY[side]) != kKey;
        EXPECT_EQ(drawn, side == c.entry || side == c.exit) << "piece " << c.piece << " side " << side;
      }
    }
    const int cell = c.piece + 159;
    for (int side = 0; side < 6; ++side) {
      const bool drawn = at(markers, cell % 16 * 38 + kEndX[side] + 4, cell / 16 * 32 + kEndY[side]) != kKey;
      EXPECT_EQ(drawn, side == c.entry || side == c.exit) << "arrow cell " << cell << " side " << side;
    }
  }
}

TEST(MapSheets, SelectedHexCursorHasEightDifferentFrames) {
  const BmpImage picture = art::drawCursorPicture();
  std::set<std::vector<uint32_t>> frames;
  for (int frame = 0; frame < 8; ++frame) {
    std::vector<uint32_t> pixels;
    for (int y = 296; y < 296 + 32; ++y) {
      for (int x = 41 * frame + 2; x < 41 * frame + 40; ++x) pixels.push_back(at(picture, x, y));
    }
    EXPECT_NE(pixels[19], kKey) << "frame " << frame;  // the top edge
    EXPECT_EQ(pixels[16 * 38 + 19], kKey) << "frame " << frame;  // the middle shows the hex
    frames.insert(pixels);
  }
  EXPECT_EQ(frames.size(), 8u);
}

// The map lays these hex faces over marked hexes, so they are hex-shaped.
TEST(MapSheets, BridgeActionFacesAreHexShaped) {
  const BmpImage picture = art::drawButtonsMainPicture();
  for (const int x : {657, 696, 735, 774, 813}) {
    EXPECT_EQ(at(picture, x, 1), kKey) << x;
    EXPECT_EQ(at(picture, x + 37, 1 + 31), kKey) << x;
    EXPECT_NE(at(picture, x + 19, 1 + 16), kKey) << x;
    EXPECT_NE(at(picture, x + 1, 1 + 16), kKey) << x;
  }
}

}  // namespace

}  // namespace map_sheets_test
