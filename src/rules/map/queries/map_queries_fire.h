#pragma once

#include <cstdint>

namespace vostrel {

// What an indirect-fire unit faces at a target hex.
struct IndirectFireValues {
  int fireNumber = 0;       // to-hit number with the hex's modifiers
  bool fixedTarget = false;  // a strong point, or units dug in, fortified or betrayed by their fire
  bool naval = false;        // the unit fires from a naval lane
  uint8_t heavy = 0;         // the unit's artillery type; heavy guns never face a fixed target
};

// Whether the unit can fire indirectly at the hex, a marked target within its
// reach that holds units or a strong point; `values` is written only then.
bool hexCombatValues(int unit, int column, int row, IndirectFireValues& values);

}  // namespace vostrel
