#pragma once

#include "rules/units/steps/unit_step_values.h"

namespace vostrel {

// Whether the unit got no supply from the supply pass this turn and carries none.
// False for an index that names no unit.
bool isUnitOutOfSupply(int unit);

// The values the unit panel shows: the defence raised by the country's bonus
// for a dug-in or fortified unit, and halved (rounded up, at least 1) while the
// unit is out of supply, except in the editor. Battles work out their own.
StepValues unitEffectiveDefence(int unit);

}  // namespace vostrel
