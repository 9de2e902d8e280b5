#pragma once

#include <cstdint>

#include "rules/map/geometry/hex_geometry.h"

namespace vostrel {

struct ObjectiveRecord;

// Writes the objective names into the whole-map picture (unless the
// town-name mode is unchanged and not forced).
void drawObjectiveNames(bool force);
void placeObjectiveLabel(ObjectiveRecord& objective);
int16_t objectiveLabelMoved(const ObjectiveRecord& objective);

struct LabelPosition {
  int32_t x = 0;
  int32_t y = 0;
};

// Where a name starts when nothing moves it: just right of its hex and level
// with the hex's lower half, in whole-map picture pixels.
constexpr LabelPosition objectiveLabelBesideHex(int32_t column, int32_t row) {
  return {.x = hexPixelX(column) + 38, .y = hexPixelY(column, row) + 24};
}

LabelPosition defaultObjectiveLabelPosition(const ObjectiveRecord& objective, int16_t column, int16_t row);

}  // namespace vostrel
