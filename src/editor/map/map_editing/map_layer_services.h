#pragma once

#include <cstdint>

#include "data/records/map/hex_cell.h"

namespace vostrel {

// What the map editing page tells the map drawer and the other pages.

// The height the "Set Height" tool paints, 0-7; the height numbers stand
// out where a hex has it.
int16_t getSelectedHeight();

// The terrain type of the selected terrain palette entry while the terrain
// palette is shown, else -1: hexes of that terrain are left out of the
// terrain shading, so the designer sees where it lies.
int16_t terrainLeftUnshaded();
bool hexHasSelectedTerrain(const HexCell& cell);

// Lane 1-6 becomes the lane layer and the lane overlay goes on; 0 takes the
// overlay off.
void setHexFlagOverlay(int16_t layer);

// The lane layer's overlay blended over a hex of that sea lane whose
// top-left corner is (x, y) of `picture`; the caller holds the display lock.
void drawHexFlagOverlay(const HexCell& cell, int32_t picture, int32_t x, int32_t y);

}  // namespace vostrel
