#pragma once

namespace vostrel {

// The sea lane (0..5) the unit stands on, -1 none. A unit with an arrival
// status reads it as status - 5 (a unit embarked on lane k has status 5 + k).
// Otherwise the first lane whose rule admits the unit and that runs through
// its hex; each admitting lane looked at on the way writes its movement
// allowance to `laneMovement` when that is given.
int unitTerrainFeatureCode(int unit, int* laneMovement);

}  // namespace vostrel
