#pragma once

#include <cstdint>

#include "game/counters/counter_sheet_cells.h"

namespace vostrel {

class GraphicsSystem;
struct UnitRecord;

// What the plain, highlighted and tinted counters share.

// The picture a counter shows: the generic counter while the unit's identity
// is hidden (unless the eliminated units are shown), else its own.
int16_t shownCounterPicture(const UnitRecord& unit);
// Whether the unit's identity is hidden from the map as it is viewed.
bool identityHiddenInView(const UnitRecord& unit);

// The badge or type symbol, the size marker and the held overlay of a counter
// whose cell is `cell`, drawn over the counter at (x, y).
void drawCounterMarks(GraphicsSystem& graphics, const UnitRecord& unit, SheetPoint cell, int32_t surface, int32_t x,
                      int32_t y);
// The dug-in overlay, and with `withFortFrame` the fort frame, by the unit's
// position class.
void drawPositionClass(GraphicsSystem& graphics, const UnitRecord& unit, int32_t surface, int32_t x, int32_t y,
                       bool withFortFrame);

constexpr SheetPoint typeSymbolCell(SheetPoint counter) {
  return {counter.x + kTypeSymbolOffset.x, counter.y + kTypeSymbolOffset.y};
}

}  // namespace vostrel
