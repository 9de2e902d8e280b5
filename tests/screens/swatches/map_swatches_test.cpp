#include "screens/swatches/map_swatches.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/game_database.h"
#include "screens/screen_drawing_fixture.h"

namespace vostrel::test {
namespace {

// Swatches go onto the map work picture (16) at (20, 30); the hex's middle
// is 19, 16 inside its box and its top-left corner lies outside the hex.
constexpr int32_t kTarget = 16;
constexpr int32_t kX = 20;
constexpr int32_t kY = 30;
constexpr Rgb kGround{0, 128, 0};

class MapSwatchesTest : public ScreenDrawingTest {
protected:
  void SetUp() override {
    resetGameGlobals();
    ASSERT_TRUE(startDrawing());
    paintWhole(kTarget, 0x008000);
  }
  void TearDown() override { resetGameGlobals(); }

  Rgb middle() const { return rgbAt(kTarget, kX + 19, kY + 16); }
  Rgb corner() const { return rgbAt(kTarget, kX, kY); }
};

TEST_F(MapSwatchesTest, ATerrainSwatchTakesTheTypesOwnColourElseItsStripCell) {
  struct Case {
    const char* name;
    uint8_t green;  // stored green, red, blue
    uint8_t red;
    uint8_t blue;
    Rgb expected;
  };
  // Terrain type 5's cell of the strip is painted orange.
  const std::vector<Case> cases{
      {"pure blue is a colour, not a missing one", 0, 0, 255, {0, 0, 255}},
      {"red read from its own byte", 0, 255, 0, {255, 0, 0}},
      {"green read from its own byte", 255, 0, 0, {0, 255, 0}},
      {"no colour: the strip's cell of the type", 0, 0, 0, {255, 128, 0}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    paintWhole(kTarget, 0x008000);
    paint(47, 5 * 40, 0, 40, 40, 0xFF8000);
    TerrainTypeRecord& type = gameDatabase().terrainTypes[5];
    type.green = test.green;
    type.red = test.red;
    type.blue = test.blue;
    drawTerrainSwatch(5, kTarget, kX, kY, true, false);
    EXPECT_TRUE(rgbNear(middle(), test.expected, 4));
    EXPECT_TRUE(rgbNear(corner(), kGround, 4)) << "hex-shaped";
  }
}

TEST_F(MapSwatchesTest, ABlendedTerrainSwatchLetsTheGroundShowThrough) {
  gameDatabase().terrainTypes[2].blue = 255;
  drawTerrainSwatch(2, kTarget, kX, kY, false, true);
  // 9/16 of the swatch over 7/16 of the ground.
  EXPECT_TRUE(rgbNear(middle(), {0, 56, 143}, 10));
}

TEST_F(MapSwatchesTest, ATerrainTypeOutsideTheTableDrawsNothing) {
  for (const int16_t terrain : {-1, 30, 999}) {
    drawTerrainSwatch(terrain, kTarget, kX, kY, true, false);
    EXPECT_TRUE(rgbNear(middle(), kGround, 4)) << terrain;
  }
}

TEST_F(MapSwatchesTest, MarkerKindsTintBlackOrWhiteTowardTheirColour) {
  struct Case {
    int16_t kind;
    Rgb expected;
  };
  const std::vector<Case> cases{
      {0, {16, 16, 64}},      // black, blue (64, 64, 255) at level 12
      {1, {191, 191, 191}},   // white, black at 12
      {2, {128, 128, 128}},   // black at 8
      {3, {96, 96, 96}},      // black at 6
      {4, {255, 159, 159}},   // red at 10
      {5, {255, 112, 112}},   // red at 7
      {6, {255, 80, 80}},     // red at 5
      {7, {255, 255, 64}},    // yellow at 4
      {8, {255, 255, 255}},   // no tint: the white cell
      {-1, {255, 255, 255}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.kind);
    paintWhole(kTarget, 0x008000);
    drawMarkerSwatch(test.kind, kTarget, kX, kY, false, false);
    EXPECT_TRUE(rgbNear(middle(), test.expected, 10));
    EXPECT_TRUE(rgbNear(corner(), kGround, 4)) << "hex-shaped";
  }
}

TEST_F(MapSwatchesTest, ABlendedMarkerSwatchLetsTheGroundShowThrough) {
  drawMarkerSwatch(8, kTarget, kX, kY, true, true);
  // 9/16 of white over 7/16 of the ground.
  EXPECT_TRUE(rgbNear(middle(), {143, 199, 143}, 10));
}

}  // namespace
}  // namespace vostrel::test
