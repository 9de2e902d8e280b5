/*
 * Checks how the hexes outside a scenario's window are drawn on the map surface. The fixture
 * paints the ground, the shading cell and the border pieces in plain colours that can be told
 * apart, and the tests draw the borders and read the pixel in the middle of chosen hexes. A flag
 * of the scenario decides whether the shading replaces the ground or is blended with it.
 */
#include "screens/borders/scenario_borders.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/game_database.h"
#include "game/panels/redraw_requests.h"
#include "screens/screen_drawing_fixture.h"

namespace vostrel::test {
namespace {

constexpr int32_t kMapSurface = 16;
constexpr uint32_t kGroundRgb = 0x008000;
constexpr uint32_t kShadeRgb = 0x404040;

// Border piece k of picture 28 is painted blue 10 x k.
Rgb pieceRgb(int piece) { return {0, 0, 10 * piece}; }

// A 10 x 10 map whose scenario window is columns 3-6 and rows 3-6.
class ScenarioBordersTest : public ScreenDrawingTest {
protected:
  void SetUp() override {
    resetGameGlobals();
    ASSERT_TRUE(startDrawing());
    battleInfo().mapColumns = 10;
    battleInfo().mapRows = 10;
    ScenarioInfo& scenario = activeScenario();
    // The area limits include their last column and row, 6, while the end values of the play area
    // lie one past them, at 7.
    scenario.areaLeft = 3;
    scenario.areaTop = 3;
    scenario.areaRight = 6;
    scenario.areaBottom = 6;
    scenario.playFirstColumn = 3;
    scenario.playEndColumn = 7;
    scenario.playFirstRow = 3;
    scenario.playEndRow = 7;
    paintWhole(kMapSurface, kGroundRgb);
    gameDatabase().sideRules.alliedRules.sidePictureLoaded = 1;
    paint(3, 3 * 38, 0, 38, 32, kShadeRgb);  // the Allied sheet's cell 104
    // The pieces lie six to a row in cells of 38 x 32, so piece 8 starts at x 76, y 32.
    for (int piece = 0; piece < 18; ++piece) {
      const Rgb rgb = pieceRgb(piece);
      paint(28, piece % 6 * 38, piece / 6 * 32, 38, 32, static_cast<uint32_t>(rgb.blue));
    }
  }
  void TearDown() override { resetGameGlobals(); }

  Rgb hexMiddle(int column, int row) const {
    // Columns are 30 pixels apart and even ones sit half a hex, 16 pixels, lower. Column 4, row 2
    // gives x = 120 + 19 = 139 and y = 64 + 16 + 16 = 96.
    return rgbAt(kMapSurface, column * 30 + 19, row * 32 + (column % 2 == 0 ? 16 : 0) + 16);
  }
};

TEST_F(ScenarioBordersTest, OutsideHexesAreShadedAndThoseTouchingTheWindowTakeTheirPiece) {
  activeScenario().ownPictures = 1;  // the whole-map flag: the shading is copied, not blended
  drawBorders();
  struct Case {
    const char* name;
    int column;
    int row;
    Rgb expected;
  };
  const std::vector<Case> cases{
      {"above the window: inside south-east, south, south-west (mask 28)", 4, 2, pieceRgb(2)},
      {"left of the window: inside north-east and south-east (mask 6)", 2, 4, pieceRgb(6)},
      {"far outside: no inside neighbour", 0, 8, {64, 64, 64}},
      {"inside the window", 4, 4, {0, 128, 0}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Pieces differ by at least 10 in blue, so a tolerance of 4 still tells one from the next.
    EXPECT_TRUE(rgbNear(hexMiddle(test.column, test.row), test.expected, 4));
  }
  EXPECT_EQ(pendingRedrawRequest(13), 2);
}

TEST_F(ScenarioBordersTest, WithoutTheWholeMapFlagTheShadingIsBlended) {
  activeScenario().ownPictures = 0;
  drawBorders();
  // 10/16 of the grey over 6/16 of the ground.
  EXPECT_TRUE(rgbNear(hexMiddle(0, 8), {40, 88, 40}, 10));
}

}  // namespace
}  // namespace vostrel::test
