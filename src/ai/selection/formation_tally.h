#pragma once

#include <array>
#include <cstdint>

namespace vostrel {

// The counts of a formation's combat units and their steps, own and over the
// chain of formations linked to its headquarters, available or not.
enum FormationTallyCounter : int {
  kOwnAvailableSteps,
  kOwnAvailableUnits,
  kOwnUnavailableSteps,
  kOwnUnavailableUnits,
  kChainAvailableSteps,
  kChainAvailableUnits,
  kChainUnavailableSteps,
  kChainUnavailableUnits,
  kFormationTallyCounters,
};

using FormationTally = std::array<int32_t, kFormationTallyCounters>;

// Counts the formation's combat units (a step for each non-zero step
// defence); with skipTest every unit counts as available. A formation index
// outside the list counts nothing.
FormationTally tallyFormationUnits(int formation, bool skipTest);

// 1 when the unit is not at hand for an operation: it belongs to an OMA
// slot, is still to arrive or is in one of the away states; 0 for a
// withdrawn unit.
int16_t isUnitUnavailable(int unit);

}  // namespace vostrel
