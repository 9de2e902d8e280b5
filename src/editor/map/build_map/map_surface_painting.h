#pragma once

namespace vostrel {

// What the build map page paints onto the map work picture, each over the
// hexes of the scenario window at their places on the map. The caller holds
// the display lock.

// The whole picture in the marker sheet's clearing colour.
void clearMapSurface();
// The hex outline over every hex.
void overprintHexGrid();
// Each hex in the marker swatch of its height.
void colourHexHeights();
// A checker of four terrain swatches (types 2, 4, 13, 15 by the parity of
// row and column), for judging the terrain colours against each other.
void colourTerrainPattern();

}  // namespace vostrel
