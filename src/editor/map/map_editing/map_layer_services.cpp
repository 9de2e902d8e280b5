/*
 * Answers questions about the editing page's current choices: the selected height, the terrain to
 * leave unshaded, and the lane flag to blend over a hex. setHexFlagOverlay stores a lane and
 * raises the overlay word. drawHexFlagOverlay later reads the stored lane but not the word.
 */
#include "editor/map/map_editing/map_layer_services.h"

#include "editor/map/map_editing/map_editing_state.h"
#include "editor/map/map_editing/tool_sheet_cells.h"
#include "editor/map/map_tools/map_painting_tools.h"
#include "game/hexes/value_overlays/editor_display_words.h"
#include "gfx/system/ready_graphics.h"

namespace vostrel {

namespace {

constexpr int16_t kNoUnshadedTerrain = -1;
constexpr int32_t kLaneOverlayBlend = 8;

}  // namespace

int16_t getSelectedHeight() { return mapToolChoice().selectedHeight; }

int16_t terrainLeftUnshaded() {
  const MapEditingState& state = mapEditingState();
  if (state.paletteShown == 0 || state.paletteMode != kTerrainPalette) return kNoUnshadedTerrain;
  return mapToolChoice().selectedEntry;
}

bool hexHasSelectedTerrain(const HexCell& cell) {
  const int16_t terrain = terrainLeftUnshaded();
  // The -1 test comes first, so no hex matches while the terrain palette is put away.
  return terrain != kNoUnshadedTerrain && static_cast<int16_t>(hexField(cell, kTerrain)) == terrain;
}

void setHexFlagOverlay(int16_t layer) {
  if (layer >= 1 && layer <= kLaneCount) {
    mapToolChoice().laneLayer = layer;
    editorDisplayWords().flagOverlay = 1;
  } else if (layer == 0) {
    // The lane itself is kept. Numbers outside 0-6 change nothing.
    editorDisplayWords().flagOverlay = 0;
  }
}

void drawHexFlagOverlay(const HexCell& cell, int32_t picture, int32_t x, int32_t y) {
  const int16_t lane = mapToolChoice().laneLayer;
  GraphicsSystem* graphics = readyGraphicsSystem();
  // Lane 0, which arming an entry without a lane leaves behind, is refused before laneFlagField is
  // asked about it.
  if (graphics == nullptr || lane < 1 || lane > kLaneCount || hexField(cell, laneFlagField(lane)) == 0) return;
  graphics->qvgsBlendHex(kToolSheetPicture, toolSheetLaneX(lane), kToolSheetLaneY, picture, x, y, kLaneOverlayBlend);
}

}  // namespace vostrel
