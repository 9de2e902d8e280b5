#pragma once

namespace vostrel {

// Resolves every combat unit with an unknown type whose side plays with
// unknown units: each matching record draws the unit's step set, fire
// values, shock codes and steps lost at start with one d20 + 1 each, marks
// the unit `unknownTypeActive` and rebuilds its steps with those losses.
void applyUnknownUnitTypes();

}  // namespace vostrel
