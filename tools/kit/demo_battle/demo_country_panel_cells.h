#pragma once

#include <cstdint>

#include "kit/picture_files.h"

namespace vostrel::kit::demo {

// The cells of a country's data picture that the placement panel, the
// transport counts and the country labels draw:
// - the placement cursor's symbols, 40 x 34: air interdiction (1, 156),
//   ground interdiction (42, 156), minefield (124, 156), strong point
//   (165, 156), air strikes 1 (147, 84) and 2 (147, 119);
// - the transport symbols, 41 x 27: trucks (1, 57), trains (1, 85), ships
//   (1, 113);
// - the turn condition labels, 77 x 18 at (43, (4 - v) x 19 + 1) for the
//   levels v 4 (full, at the top) down to 0, each with a bar of its level;
// - the country label (43, 96) 77 x 18, whose left end holds the 14 x 15
//   country emblem (48, 98) that the small label draws alone.
void drawCountryPanelCells(BmpImage& picture, uint32_t countryColour);

}  // namespace vostrel::kit::demo
