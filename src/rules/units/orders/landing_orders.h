#pragma once

#include <cstdint>

#include "rules/records/order_bodies.h"

namespace vostrel {

// Order 217 from the computer opponent: the unit lands in its own hex.
void issueUnitLands(int16_t unit);

// Order 217 from the player: the unit lands in the selected stack's hex.
// Nothing is sent without a selection.
void issueUnitLandsInStack(int16_t unit);

// Order 217 on every machine: the unit comes ashore, takes the lane's landing
// fire, takes the hex and is seen. A body naming no unit is dropped.
void executeUnitLands(const UnitOrderBody& body);

}  // namespace vostrel
