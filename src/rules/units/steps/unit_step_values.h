#pragma once

namespace vostrel {

struct UnitRecord;

// A unit's current attack and defence: those of its highest present step.
struct StepValues {
  bool present = false;  // false: no step is present and both values are 0
  int attack = 0;
  int defence = 0;
};

// Reads the values of the unit's highest slot in state 1. A unit aboard a
// ship defends with 1. An index that names no unit has no present step.
// With recompute, first rebuilds the states from the step values (every slot
// with a defence present), takes `losses` steps off but never the last one,
// and sets the entrenchment the unit starts with.
StepValues unitStepValues(int unit, bool recompute = false, int losses = 0);
// The same for a record outside the unit list, such as the editor's copy of
// a unit: its losses only take steps off, as every loss does in the editor.
StepValues unitStepValues(UnitRecord& unit, bool recompute = false, int losses = 0);

}  // namespace vostrel
