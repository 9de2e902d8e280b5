#pragma once

#include <cstdint>

namespace vostrel {

// Whether something shown over the map window stands at the screen point: a
// panel of the interface over the screen, a control of the screen other than
// the map itself, or a box drawn over the map. A click there belongs to it,
// never to the hex beneath.
bool isMapCoveredAt(int32_t x, int32_t y);

}  // namespace vostrel
