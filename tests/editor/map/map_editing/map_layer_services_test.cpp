/*
 * Checks the questions and drawing calls the map layers use while the page is open: which terrain
 * stays unshaded, the selected height, and the lane overlay. Palette presses, or direct writes to
 * the shared tool choice, set the state, and the layer functions are then expected to answer from
 * it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/game_database.h"
#include "editor/map/map_editing/map_layer_services.h"
#include "map_editing_fixture.h"
#include "support/graphics/picture_pixels.h"

namespace vostrel::test {

namespace {

using MapLayerServicesTest = MapEditingPageTest;

HexCell cellWithTerrain(uint16_t terrain) {
  HexCell cell{};
  setHexField(cell, kTerrain, terrain);
  return cell;
}

TEST_F(MapLayerServicesTest, OnlyTheShownTerrainPaletteLeavesItsSelectedTerrainUnshaded) {
  const HexCell forest = cellWithTerrain(3);
  const HexCell clear = cellWithTerrain(1);
  EXPECT_FALSE(hexHasSelectedTerrain(forest)) << "no palette shown";
  press(70);
  pressEntry(3);
  EXPECT_TRUE(hexHasSelectedTerrain(forest));
  EXPECT_FALSE(hexHasSelectedTerrain(clear));
  EXPECT_EQ(terrainLeftUnshaded(), 3);
  // Choosing the features palette replaces the terrain one, so terrain 3 no longer counts as
  // selected and the answer falls back to -1.
  press(71);
  EXPECT_FALSE(hexHasSelectedTerrain(forest)) << "the features palette";
  EXPECT_EQ(terrainLeftUnshaded(), -1);
}

TEST_F(MapLayerServicesTest, TheSelectedHeightIsTheOneSetHeightPaints) {
  press(71);
  // Entry 1 raises the height by one per press, from 0 after the reset to 2 here.
  pressEntry(1);
  pressEntry(1);
  EXPECT_EQ(getSelectedHeight(), 2);
}

TEST_F(MapLayerServicesTest, TheFlagOverlaySwitchTakesLanesOneToSix) {
  struct Case {
    int16_t layer;
    int16_t laneLayer;
    int16_t overlay;
  };
  mapToolChoice().laneLayer = 2;
  // The cases run in order and carry the lane over. Layer 6 replaces lane 2, 0 switches the
  // overlay off but keeps lane 6, and 7 and -1 switch it on but keep lane 1.
  for (const Case& entry : std::vector<Case>{{6, 6, 1}, {0, 6, 0}, {1, 1, 1}, {7, 1, 1}, {-1, 1, 1}}) {
    setHexFlagOverlay(entry.layer);
    EXPECT_EQ(mapToolChoice().laneLayer, entry.laneLayer) << entry.layer;
    EXPECT_EQ(editorDisplayWords().flagOverlay, entry.overlay) << entry.layer;
  }
}

TEST_F(MapLayerServicesTest, TheOverlayIsBlendedOverHexesOfTheLaneLayerOnly) {
  GraphicsSystem& graphics = view_.graphics();
  constexpr int32_t kTarget = 12;
  struct Case {
    uint16_t lanes;  // word 5 bits 10-15
    int16_t laneLayer;
    bool blended;
  };
  // Lane n is bit n - 1, so layer 3 matches 1 << 2 and not 1 << 1. Layers 0 and 7 name no lane and
  // draw nothing even with all six bits set.
  const std::vector<Case> cases = {{1u << 2, 3, true}, {1u << 1, 3, false}, {0x3F, 0, false}, {0x3F, 7, false}};
  for (const Case& entry : cases) {
    SCOPED_TRACE(testing::Message() << "lanes " << entry.lanes << ", layer " << entry.laneLayer);
    ASSERT_TRUE(paintRgb(graphics, kTarget, 100, 100, 40, 40, 0x000000));
    HexCell cell{};
    setHexField(cell, kLaneFlags, entry.lanes);
    mapToolChoice().laneLayer = entry.laneLayer;
    drawHexFlagOverlay(cell, kTarget, 100, 100);
    // The probe lies 19 right and 16 down from the drawing corner, the middle of the hex.
    const bool changed = surfacePixel(graphics, kTarget, 119, 116) != displayPixel(graphics, 0x000000);
    EXPECT_EQ(changed, entry.blended);
  }
}

}  // namespace

}  // namespace vostrel::test
