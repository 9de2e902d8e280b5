#pragma once

#include <cstdint>

#include "kit/demo_battle/demo_battle.h"
#include "kit/picture_files.h"

namespace vostrel::kit::demo {

// The pictures of the demo battle's archive, drawn from the data set.

// The big map painted as a map, with no grid: mottled ground, tree masses,
// town blocks and shaded hills by each hex's terrain, then the banked river,
// cased roads, the railway with its ties and the bridge decks; the same on
// every run. With badGround the colours are turned toward mud.
BmpImage drawBigMap(bool badGround);

// A side's symbol sheet. Hex cells n = 100 x row + column lie at (1 + 38 x
// (column - 1), 33 + 32 x (row - 1)), the minefields 401..403 among them; the
// sheet also holds the stack counts, the strong-point step tile, the flag, the
// banners and the panel picture, and the side colour swatch under pixel
// (2, 33). The background is the colour key.
inline constexpr int32_t kSideSheetWidth = 660;
inline constexpr int32_t kSideSheetHeight = 226;
BmpImage drawSideSheet(uint32_t sideColour);

// A country's counter sheet: overlays, flag, size markers and fort frame at
// the left, four blocks of eight counter rows, and the formation badges below.
inline constexpr int32_t kCounterSheetHeight = 275;
BmpImage drawCounterSheet(int country);

// A country's data picture: strong-point pictures, movement class icons, the
// looks of the placement panel's buttons and the cells of its symbols, the
// transport counts and the country labels (demo_country_panel_cells.h), and
// the unit information screen's list mode cells, 68 x 26: formations at
// (121, 1) and naval units at (121, 55).
inline constexpr int32_t kDataPictureHeight = 191;
BmpImage drawDataPicture(int country);

uint32_t demoCountryColour(int country);

}  // namespace vostrel::kit::demo
