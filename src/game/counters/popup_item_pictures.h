#pragma once

#include <cstdint>

namespace vostrel {

// The picture of a pop-up menu item that shows a counter: a unit counter
// (type 2) with its strip, side tile and label, a formation badge (type 3)
// doubled and numbered, or a strong point (type 4) as it stands on the map,
// each of the nationality's sheets, drawn into `picture` at (x, y). The
// item's id is the counter picture, badge or strong-point picture. Other
// types draw nothing. The caller holds the display lock.
void drawPopupItemPicture(int16_t type, int16_t id, int32_t picture, int32_t x, int32_t y, int16_t nationality);

}  // namespace vostrel
