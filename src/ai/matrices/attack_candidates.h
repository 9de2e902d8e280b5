#pragma once

#include <cstdint>

namespace vostrel {

// 1 when the unit is ready to attack, on the map, holds no strong point and
// may fight for the matrix's country: of its side, and of the country itself
// unless `mixed` (some country of the side stacks with others).
int16_t isAttackCandidateUnit(int unit, int16_t mixed);

}  // namespace vostrel
