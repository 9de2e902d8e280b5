#pragma once

#include <cstdint>

namespace vostrel {

// The headquarters of the unit's formation: 1 and its unit index in `hq`, or
// 0 and -1 when the unit, its formation or the headquarters is missing.
int formationHqOfUnit(int unit, int16_t& hq);

// Sets `spottingFlag` on the unit's formation chain and clears it on every
// other formation: the unit's formation, its direct superior (unless
// onlyDirect) and every formation below a marked one, among the formations
// with a command patch whose headquarters belongs to the unit's country.
void markFormationChainForCountry(int unit, bool onlyDirect);

}  // namespace vostrel
