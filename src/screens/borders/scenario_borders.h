#pragma once

namespace vostrel {

// Marks the scenario window's edge on the map work picture: the hexes outside
// it shaded, a border piece on each outside hex that touches it; then asks
// for the whole map window's redraw.
void drawBorders();

}  // namespace vostrel
