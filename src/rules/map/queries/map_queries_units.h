#pragma once

#include <cstdint>

#include "data/records/forces/unit_record.h"

namespace vostrel {

// The lowest stack group number 2-254 that no placed, on-map unit of `side`
// uses; 0 when all are taken.
uint8_t findFreeStackGroupNumber(int side);

// Whether a unit listed on the hex belongs to the formation entry of the
// selected stack's lead moving unit. Never with nothing selected, during a
// replay or a computer turn, nor for a lead that is an HQ or has no formation.
bool hexHasUnitOfSelectedGroup(int column, int row);

// The allowance every movement search gives the unit.
int unitOperationPoints(const UnitRecord& unit);
// 0 for a unit holding its position or an index that names no unit.
int unitOperationPointsIfFree(int unit);

// Whether the unit may refit now: it has lost or (with an HQ that revives)
// damaged steps to restore, or lacks ammunition its HQ hands out at refit, and
// stands supplied, in HQ range and surrounded only by its own side's hexes.
bool canUnitRefit(int unit);

}  // namespace vostrel
