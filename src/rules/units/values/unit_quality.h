#pragma once

namespace vostrel {

// Quality codes 0..4 are fixed modifiers; codes 5..8 give 1..4 less one for
// each damaged step, never below 0. Passing `damaged` -1 counts the unit's
// slots in state 2 or above; any other value is taken as the count. A unit
// that shows an unknown type's values has no modifier.

// The sapper code of a combat unit; 0 for other units.
int unitStepQualityModifier(int unit, int damaged);

// The tank-attack code when attacking, else the anti-tank code.
int unitAttackQuality(int unit, bool attacking, int damaged);

}  // namespace vostrel
