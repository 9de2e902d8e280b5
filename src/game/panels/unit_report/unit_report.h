#pragma once

#include <cstdint>

namespace vostrel {

// The full page on unit `unit` drawn with (x, y) as its origin on `surface`,
// which already holds the page's background; `backdrop` holds that
// background clean, for the box over a unit that is not yet active. The
// caller holds the display lock and invalidates the area. It only reads the
// game. 1 when drawn, 0 (nothing drawn) for an index that names no unit.
int16_t drawUnitReport(int16_t unit, int32_t surface, int32_t x, int32_t y, int32_t backdrop);

}  // namespace vostrel
