#pragma once

#include "data/records/forces/unit_record.h"

namespace vostrel {

// Why the turn start left a unit on the map without operation points though
// it has spent none: the garrison of a strong point stays until released, an
// inactive unit waits for its release, and a surprised unit (far from enemy
// ground on a turn the scenario gives an activation distance) waits until
// the enemy comes near.
enum class HeldBack { notHeld, fixedInStrongPoint, inactive, surprised };

HeldBack heldBackCause(const UnitRecord& unit);

// The first turn from the current one on which the side's units are no longer
// surprised; the turn after the last when there is none.
int firstTurnWithoutSurprise(int side);

}  // namespace vostrel
