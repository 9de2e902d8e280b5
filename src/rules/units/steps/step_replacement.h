#pragma once

#include <cstdint>

#include "rules/records/order_bodies.h"

namespace vostrel {

// Values of `replacementClass`: the country pool a unit's losses feed and its
// replacements come from.
inline constexpr uint8_t kInfantryReplacementClass = 1;
inline constexpr uint8_t kMechanizedReplacementClass = 2;

// Results of unitReplacementKind.
inline constexpr int kNoReplacementNow = 0;
inline constexpr int kReplaceFromInfantryPool = 1;
inline constexpr int kReplaceFromMechanizedPool = 2;
inline constexpr int kTakesNoReplacements = 15;

// Which pool could replace a step of the unit now. Unless ignoreState, the
// unit must be able to act, supplied this turn and have a damaged step;
// unless force, its pool must hold a point.
int unitReplacementKind(int unit, bool ignoreState, bool force);

// Order 207: the caller has checked the unit may be replaced now. Posts the
// order with the pool to use and an undo snapshot.
void issueReplaceStep(int16_t unit);

// The next lost step comes back, paid with a point of the body's pool (an
// empty pool is not decreased). A body naming no unit is dropped.
void executeReplaceStep(const UnitOrderBody& body);

// After the unit's record was put back by undo: the point returns to its pool.
void undoReplaceStep(const UnitOrderBody& body);

}  // namespace vostrel
