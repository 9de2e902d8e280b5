#pragma once

namespace vostrel {

// A unit that moves onto (column, row) becomes supplied when the hex gives
// its country supply and it was not in supply yet; full supply there allows
// replacements.
void checkUnitSupplyAtHex(int unit, int column, int row);

// Makes a unit in supply supplied for this turn; 1 when it became supplied
// now, 0 when it is out of supply or was supplied already (it then counts one
// more turn out of supply).
int setUnitSupplied(int unit, bool full, bool turnStart);

// Takes `amount` from the unit's operation points, the rest from its extra
// points, neither below 0.
void reduceUnitOperationPoints(int unit, int amount);

// What is left of `value` after taking `amount`, not below 0; `amount` keeps
// the part the value did not cover.
int subtractFloorZero(int value, int& amount);

}  // namespace vostrel
