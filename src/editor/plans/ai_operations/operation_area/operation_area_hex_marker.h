#pragma once

#include <cstdint>

namespace vostrel {

// The map's tint of each hex drawn while an area is being painted: while the
// operation area page is open, the operation's hexes by the armed class or
// flag (with every flag's symbol in "Show All Flags"), else the area hex
// painter's marks. (x, y) is the hex's corner on `picture`; the caller holds
// the display lock.
void drawOperationAreaHexMarker(int16_t column, int16_t row, int32_t picture, int32_t x, int32_t y);

}  // namespace vostrel
