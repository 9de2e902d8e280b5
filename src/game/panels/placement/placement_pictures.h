#pragma once

#include <cstdint>

namespace vostrel {

// Cells of a country's picture (picture 36 + country): its placement
// buttons, asset markers, delay detachments and supply marks. The caller
// holds the display lock.

// The hex-shaped cell at (sx, sy), colour-keyed, at (dx, dy) of
// `destination`; false, drawing nothing, when the country has no picture.
bool drawCountryPicture(int32_t sx, int32_t sy, int32_t destination, int32_t dx, int32_t dy, int16_t country);
// The w x h cell at (sx, sy) of the country's picture, colour-keyed, drawn
// only while the country whose turn it is has its picture: the panels that
// show it belong to that country.
void drawPlacementPicture(int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t destination, int32_t dx, int32_t dy,
                          int16_t country);

}  // namespace vostrel
