#pragma once

namespace vostrel {

// A unit's current attack and defence: those of its highest present step.
struct StepValues {
  bool present = false;  // false: no step is present and both values are 0
  int attack = 0;
  int defence = 0;
};

// Reads the values of the unit's highest slot in state 1. A unit aboard a
// ship defends with 1. An index that names no unit has no present step.
StepValues unitStepValues(int unit);

}  // namespace vostrel
