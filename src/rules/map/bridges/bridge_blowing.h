#pragma once

#include "rules/records/order_bodies.h"

namespace vostrel {

// Values of a blow-bridge order.
inline constexpr int16_t kBlowBridgeSucceeded = 9;
inline constexpr int16_t kBlowBridgeFailed = 10;

// The handler of order 214: the unit spends its action and a supply point;
// on success the bridge at (column, row, hexside) is blown. A body whose unit
// names none does nothing.
void executeBlowBridge(const UnitOrderBody& body);

// Work on a crossing changes the map and the stack's slots and odds panels.
void requestBridgeWorkRedraws();

}  // namespace vostrel
