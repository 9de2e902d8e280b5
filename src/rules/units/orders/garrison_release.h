#pragma once

#include <cstdint>

#include "rules/records/order_bodies.h"

namespace vostrel {

// The strong points holding the unit as their garrison give up (restore false:
// inactive, no highlight, marked released) or, on restore, come back when this
// unit was the one that released them. The hexes' strong-point indexes are
// recomputed afterwards.
void setStrongPointGarrisonReleased(int16_t unit, bool restore);

// Order 208: the unit leaves its strong point. Posts the order with an undo
// snapshot; the units' undo marks are left alone.
void issueReleaseUnit(int16_t unit);

// The unit is no longer fixed, gets its full operation points back and its
// strong point goes inactive. A body naming no unit is dropped.
void executeReleaseUnit(const UnitOrderBody& body);

// After the unit's record was put back by undo: its strong point returns.
void undoReleaseUnit(const UnitOrderBody& body);

}  // namespace vostrel
