#pragma once

#include <cstdint>

#include "ai/matrices/attack_matrix.h"

namespace vostrel {

// The attacker slot of the plan to move next toward its attack-from hex, -1
// none: one standing on its hex first, else the nearest whose hexside is
// made legal by its own steps. Attackers already moved are passed over, and
// with onlyQualityAttackers those without a step quality.
int chooseAttackerToMove(const AttackMatrixEntry& entry, bool onlyQualityAttackers);

}  // namespace vostrel
