#pragma once

#include <cstdint>

#include "rules/orders/order_codes.h"
#include "rules/records/order_bodies.h"

namespace vostrel {

// Flag of a repair sent by the computer opponent rather than a stack command.
inline constexpr uint8_t kRepairIssuedByComputer = 1;

// The unit tries to blow the bridge at its hexside with a die at chance
// level 1..6; 1 when it succeeded. Nothing is sent without a bridge there.
int16_t issueBlowBridge(int16_t unit, int16_t hexside, int16_t level);

// The unit repairs the bridge at its hexside; 1 when the order was sent.
int16_t issueRepairBridge(int16_t unit, int16_t hexside);

// The unit takes its pontoon up again; 1 when the order was sent.
int16_t issueReleasePontoon(int16_t unit);

void executeRepairBridge(const UnitOrderBody& body);
void executeLayPontoon(const UnitOrderBody& body);
void executeReleasePontoon(const UnitOrderBody& body);

// After an undone pontoon order: the hexside bits follow the units again.
void refreshBridgeAfterUndo();

}  // namespace vostrel
