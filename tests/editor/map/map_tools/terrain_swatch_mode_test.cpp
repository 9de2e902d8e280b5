/*
 * Checks that a terrain painted with the map tool shows in the map surface at once in swatch mode,
 * and otherwise only in the hex data. Each case arms the tool, points at a hex and applies it,
 * then reads the stored terrain and two pixels. Map, tool choice and panel state are global, so
 * the fixture resets them afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/game_database.h"
#include "editor/map/map_tools/map_painting_tools.h"
#include "game/panels/panel_refresh_state.h"
#include "support/games/small_map_builder.h"
#include "support/graphics/graphics_fixture.h"
#include "ui/screen/screen_state.h"

using namespace vostrel;

namespace {

struct SwatchCase {
  const char* name;
  bool swatchMode;
  int column;
  int row;
  int32_t x;  // the hex's box in the map surface
  int32_t y;
  uint32_t middle;  // 0xRRGGBB of the box's middle afterwards
};

// The map surface (picture 16) is painted green; terrain type 5 is red.
class TerrainSwatchModeTest : public test::GraphicsTest {
protected:
  void SetUp() override {
    test::SmallMapLayout layout;
    layout.columns = 10;
    layout.rows = 8;
    test::buildSmallMap(layout);
    TerrainTypeRecord& type = gameDatabase().terrainTypes[5];
    type.red = 255;
    type.green = 0;
    type.blue = 0;
    ASSERT_TRUE(start(test::blankPictures(48, {{16, 320, 340}, {46, 80, 40}, {47, 640, 40}})));
    for (const int32_t picture : {16, 46, 47}) ASSERT_TRUE(graphics_.qvgsEnsurePicture(picture));
  }
  void TearDown() override {
    resetMapPaintingTools();
    panelRefreshState() = {};
    resetGameGlobals();
  }
};

TEST_F(TerrainSwatchModeTest, InSwatchModeThePaintedHexShowsItsSwatchAtOnce) {
  // Columns are 30 pixels apart and rows 32, with even columns 16 lower: hex (4, 2) has x = 4 * 30
  // = 120 and y = 2 * 32 + 16 = 80.
  const std::vector<SwatchCase> cases = {
      {"odd column", true, 3, 2, 90, 64, 0xFF0000},
      {"even column, half a hex lower", true, 4, 2, 120, 80, 0xFF0000},
      {"swatch mode off: the surface waits for the redraw", false, 3, 2, 90, 64, 0x008000},
  };
  for (const SwatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The first and last cases paint the same hex, so without a fresh green surface the first
    // one's red would still stand in the last.
    paintWhole(16, 0x008000);
    MapToolChoice& choice = mapToolChoice();
    choice.armedTool = 19;
    choice.selectedEntry = 5;
    choice.terrainSwatchMode = c.swatchMode;
    setPointerHex(static_cast<int16_t>(c.column), static_cast<int16_t>(c.row));

    applyMapTool();

    EXPECT_EQ(hexField(*hexAt(gameDatabase().hexMap, c.column, c.row), kTerrain), 5);
    EXPECT_EQ(pixelAt(16, c.x + 19, c.y + 16), pixel(c.middle));
    EXPECT_EQ(pixelAt(16, c.x, c.y), pixel(0x008000)) << "hex-shaped";
  }
}

}  // namespace
