#pragma once

#include "rules/units/steps/unit_step_values.h"

namespace vostrel {

// The defence of the strong point's highest present step (a first step
// defence of 0 counts as 4); no present step reads 0. With recompute, first
// rebuilds the states from the step defences, marks a strong point due on a
// later turn as placed later and takes its start losses, never the last
// step. An index that names no strong point has no step. Attack stays 0.
StepValues updateStrongPointSteps(int strongPoint, bool recompute);

// Takes `steps` losses off the strong point as off a unit, without hit marks,
// recoverable-loss count or pools; destroyAll destroys it whatever its steps.
// True when it was destroyed.
bool applyStrongPointStepLosses(int strongPoint, int steps, bool destroyAll);

// Takes the strong point off the map: its present and damaged steps become
// lost, its recovering ones wait for a refit; logs the history event and
// rebuilds the map's strong-point index.
void destroyStrongPoint(int strongPoint);

// Rebuilds every strong point's steps and finds its garrison unit.
void refreshAllStrongPoints();

// The first unit at (column, row) fixed in a strong point (`arrivalStatus`
// 1); -1 when none or when column or row is 0.
int findUnitInStateOneAt(int column, int row);

}  // namespace vostrel
