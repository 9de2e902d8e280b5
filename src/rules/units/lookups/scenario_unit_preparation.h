#pragma once

namespace vostrel {

// The scenario-start pass over all units in list order: clears their play
// marks, refills ammunition and supply, takes units bound to an OMA off the
// map, raises a computer side's recoverable losses, fixes the step values of
// units that keep one step and rebuilds every unit's steps with its start
// losses; then rebuilds the strong points and activates the supply sources
// that operate from the start.
void prepareUnitsForScenario();

}  // namespace vostrel
