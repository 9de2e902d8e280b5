#pragma once

#include <cstdint>

namespace vostrel {

// What the supply points page draws besides its controls.

// The records of the shown kind in the list column, from the 16 after
// `start` of them (-1: the page holding the current record).
void drawSupplyPointList(int16_t start);
// The command grid's captions, the shown kind's (and the drop zone data
// switch while it is on) in highlight green; `repaint` repaints the screen.
void drawSupplyButtonLabels(bool repaint);
// The markers the current record's picture fields choose, beside them, as
// its side sees them; only those changed since last drawn unless `force`.
void drawSupplyPicturePreviews(bool force);
// Marker `picture` (1 to 24, 0 none) of the side's symbol sheet at (x, y).
void drawSupplyPicture(int side, int picture, int32_t x, int32_t y);

}  // namespace vostrel
