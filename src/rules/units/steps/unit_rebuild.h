#pragma once

namespace vostrel {

// Brings an eliminated unit back, at the nearest qualifying reserve objective
// or through its formation's reserve OMA; false when it may not come back.
bool rebuildEliminatedUnit(int unit);

// Whether the unit may join the units in (column, row): only its own side's,
// another country's only for a major country, within the side's stack limit.
bool canStackInHex(int unit, int column, int row);

}  // namespace vostrel
