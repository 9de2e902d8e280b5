#pragma once

#include <cstdint>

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

LabelPosition defaultObjectiveLabelPosition(const ObjectiveRecord& objective, int16_t column, int16_t row);

}  // namespace vostrel
