#pragma once

#include <cstdint>

namespace vostrel {

// The part of the map the rules use; the end column and end row are exclusive.
struct ScenarioRect {
  uint8_t firstColumn = 0;
  uint8_t endColumn = 0;
  uint8_t firstRow = 0;
  uint8_t endRow = 0;
};

constexpr bool containsHex(const ScenarioRect& rect, int column, int row) {
  return column >= rect.firstColumn && column < rect.endColumn && row >= rect.firstRow && row < rect.endRow;
}

}  // namespace vostrel
