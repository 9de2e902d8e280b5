#pragma once

namespace vostrel {

// A unit embarked on a sea lane (`arrivalStatus` 5..10 for lanes 1..6) is at
// sea when its hex carries that lane; other units are left as they are.
void setUnitStateFromHex(int unit);

}  // namespace vostrel
