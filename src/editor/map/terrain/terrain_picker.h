#pragma once

#include <cstdint>
#include <string>

#include "editor/map/terrain/terrain_page_state.h"
#include "gfx/system/graphics_system.h"

namespace vostrel {

// The picker column of the terrain page: sixteen buttons at the right, one
// per type of the sub-page, each with a hex picture of its type and the
// type's name beside it.

// Fills the slots' types of the sub-page; the hex terrains also look for
// the map hexes that show them.
void fillTerrainPickerSlots(TerrainPageState& state, int16_t subPage);

// Builds each slot's four looks in the page's buttons picture from a hex of
// its type: a sample hex of the map, a hex of the feature sheet, a road laid
// over a plain hex there, or the blank hex for an empty slot or a hex
// terrain the map lacks. The caller holds the display lock.
void paintTerrainPickerFaces(const TerrainPageState& state);

enum class TerrainLabelTint { kNormal, kUnused, kCurrent };
struct TerrainPickerLabel {
  std::string text;
  TerrainLabelTint tint = TerrainLabelTint::kNormal;
};
// Slot k's label: the type's name, "Illegal Terrain" for type 0, "Not Used"
// for an empty slot or an unnamed hex terrain, "Lane %d" for an unnamed lane.
TerrainPickerLabel terrainPickerLabel(const TerrainPageState& state, int16_t slot);

// Writes the sixteen labels right-aligned beside their buttons (x 979 in the
// smaller layout): white, grey for an empty slot or unnamed hex terrain,
// green for the current type; with `invalidate` the picker area is
// repainted.
void drawTerrainPickerLabels(bool invalidate);
// The picker area left of the buttons (820, 208, 163 x 557 in the smaller
// layout) cleared, the caller holding the display lock, or repainted.
void clearTerrainPickerArea();
void invalidateTerrainPickerArea(GraphicsSystem& graphics);

}  // namespace vostrel
