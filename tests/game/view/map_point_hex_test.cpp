/*
 * Turns points of the map window into hexes with mapPixelToHex() and checks the hex, its limits
 * and the outside flag. The fixture paints the mask that decides who owns a hex's corners and sets
 * up a scenario area smaller than the map. The view origin is global and part of the calculation,
 * so a test sets it before converting a point.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "data/game_database.h"
#include "game/view/map_view_state.h"
#include "game/view/map_viewport.h"
#include "support/graphics/graphics_fixture.h"

namespace vostrel::test {
namespace {

// Where each pixel row of a hex picture starts and ends inside its 38 pixels.
constexpr std::array<int, 32> kHexInset{8, 7, 7, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 0,
                                        0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8};

// A 40 x 30 map whose scenario area is columns 0-29 and rows 0-24, with the
// hex-mask cell in picture 17 at (300, 170): the points left of the hex's
// outline belong to the north-west neighbour in the upper half and to the
// south-west neighbour in the lower half.
class MapPointHexTest : public GraphicsTest {
protected:
  void SetUp() override {
    std::vector<PictureDefinition> pictures(16, blankPicture(8, 8));
    // The seventeenth picture, and so number 17, large enough for the mask cell at (300, 170).
    pictures.push_back(blankPicture(400, 240));
    ASSERT_TRUE(start(pictures));
    // White marks the hex itself and must be painted first, as the corner strips go over it. The
    // cell is 30 wide, not 38, because neighbouring columns stand 30 pixels apart.
    graphics_.qvgsFillRectRgb(17, 300, 170, 30, 32, 255, 255, 255);
    for (int row = 0; row < 32; ++row) {
      if (kHexInset[row] == 0) continue;
      if (row < 16) {
        graphics_.qvgsFillRectRgb(17, 300, 170 + row, kHexInset[row], 1, 0, 255, 0);
      } else {
        graphics_.qvgsFillRectRgb(17, 300, 170 + row, kHexInset[row], 1, 255, 0, 0);
      }
    }
    resetGameGlobals();
    ScenarioInfo& scenario = activeScenario();
    scenario.mapColumns = 40;
    scenario.mapRows = 30;
    scenario.ownPictures = 0;
    scenario.playFirstColumn = 0;
    // The end column and row are exclusive: 30 and 25 make column 29 and row 24 the last inside.
    scenario.playEndColumn = 30;
    scenario.playFirstRow = 0;
    scenario.playEndRow = 25;
    gameDatabase().hexMap.assign(40, std::vector<HexCell>(30, HexCell{}));
    mapViewState() = MapView{};
  }
  void TearDown() override {
    mapViewState() = MapView{};
    resetGameGlobals();
  }
};

// The point is in window pixels, and the expected outside flag is 1 when it lies beyond the
// scenario area, even if the hex returned was clamped back inside.
struct PointCase {
  const char* name;
  int16_t originColumn;
  int16_t originRow;
  int16_t x;
  int16_t y;
  bool unclamped;
  int16_t column;
  int16_t row;
  int16_t outside;
};

// Rows start 16 pixels down, even columns 16 more. Point (2, 40) falls in column 10, 40 - 32 = 8
// rows into row 5; the outline starts at 4 there, so x = 2 belongs to the north-west hex (9, 5).
// Point (2, 56) is 24 rows down and goes south-west to (9, 6).
TEST_F(MapPointHexTest, APointGivesTheHexThatOwnsIt) {
  const std::vector<PointCase> cases{
      {"inside an odd column", 10, 5, 45, 20, false, 11, 5, 0},
      {"upper-left corner of an even column", 10, 5, 2, 40, false, 9, 5, 0},
      {"lower-left corner of an even column", 10, 5, 2, 56, false, 9, 6, 0},
      {"the even column's hex above the origin row", 10, 5, 20, 5, false, 10, 4, 0},
      {"beyond the area's right edge", 10, 5, 615, 100, false, 29, 7, 1},
      {"beyond the area's right edge, unclamped", 10, 5, 615, 100, true, 30, 7, 1},
      {"below the area, unclamped", 10, 5, 45, 676, true, 11, 25, 1},
      {"a corner at the map's left edge keeps column 0", 0, 5, 2, 40, false, 0, 5, 0},
      {"left of the window's first column", 10, 5, -10, 40, false, 9, 5, 0},
  };
  for (const PointCase& test : cases) {
    SCOPED_TRACE(test.name);
    setViewOrigin(test.originColumn, test.originRow);
    const MapPointHex hex = mapPixelToHex(test.x, test.y, test.unclamped);
    EXPECT_EQ(hex.column, test.column);
    EXPECT_EQ(hex.row, test.row);
    EXPECT_EQ(hex.outside, test.outside);
  }
}

TEST_F(MapPointHexTest, TheRawHexIsLimitedToOneBeyondTheAreaWithoutUnclamped) {
  setViewOrigin(10, 5);
  // Pixel 915 is column 10 + 915 / 30 = 40. Clamped, the raw column stops at 30 and the column at
  // 29; unclamped, the raw column stays 40 but the column still stops at 30.
  const MapPointHex clamped = mapPixelToHex(915, 100, false);
  EXPECT_EQ(clamped.rawColumn, 30);
  EXPECT_EQ(clamped.column, 29);
  const MapPointHex unclamped = mapPixelToHex(915, 100, true);
  EXPECT_EQ(unclamped.rawColumn, 40);
  EXPECT_EQ(unclamped.column, 30);
}

TEST_F(MapPointHexTest, AScenarioThatIsTheWholeBattleMapHasNoOutside) {
  // The same point gives outside 1 when this is 0; the column is clamped to 29 either way.
  activeScenario().ownPictures = 1;
  setViewOrigin(10, 5);
  const MapPointHex hex = mapPixelToHex(615, 100, false);
  EXPECT_EQ(hex.column, 29);
  EXPECT_EQ(hex.outside, 0);
}

TEST_F(MapPointHexTest, ANeutralSupplyMarkerStandsForTheSourcesHex) {
  struct Case {
    uint16_t control;
    int16_t column;
    int16_t row;
  };
  // The point lies inside hex (12, 7); the marker of source 1 is there, its hex is (13, 8).
  const std::vector<Case> cases{{0, 13, 8}, {1, 12, 7}};
  gameDatabase().supplySources.resize(2);
  // Source 0 lies elsewhere, so the right answer has to come through the source number stored in
  // the hex.
  gameDatabase().supplySources[0].pictureColumn = 3;
  gameDatabase().supplySources[0].pictureRow = 3;
  gameDatabase().supplySources[1].pictureColumn = 12;
  gameDatabase().supplySources[1].pictureRow = 7;
  gameDatabase().supplySources[1].column = 13;
  gameDatabase().supplySources[1].row = 8;
  HexCell& marker = gameDatabase().hexMap[12][7];
  setSupplySource(marker, 1);
  setViewOrigin(10, 5);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.control);
    setHexField(marker, kControl, test.control);
    // Column 10 + 75 / 30 = 12 and row 5 + (106 - 32) / 32 = 7, the marker's hex. Control 0
    // redirects to the source at (13, 8); with control 1 the hex stands for itself.
    const MapPointHex hex = mapPixelToHex(75, 106, false);
    EXPECT_EQ(hex.column, test.column);
    EXPECT_EQ(hex.row, test.row);
  }
}

}  // namespace
}  // namespace vostrel::test
