#pragma once

#include <cstdint>

#include "rules/records/order_bodies.h"

namespace vostrel {

// Orders 210 (delay detachment), 211 (fort, shown as a hedgehog) and 212 (dig
// in). Giving one checks that the unit may do it in the selected stack's
// hex, then posts the order with an undo snapshot; nothing is sent when the
// check fails or nothing is selected. The execute routines drop a body naming no unit.
void issueDelayDetachment(int16_t unit);
void executeDelayDetachment(const UnitOrderBody& body);
// The detachment marker leaves the body's hex.
void undoDelayDetachment(const UnitOrderBody& body);

void issueCreateFort(int16_t unit);
void executeCreateFort(const UnitOrderBody& body);
// The restored unit record already holds the old values: only the views are refreshed.
void undoCreateFort(const UnitOrderBody& body);

void issueDigIn(int16_t unit);
// Also called directly, without an order, when every eligible unit is refitted.
void executeDigIn(const UnitOrderBody& body);
void undoDigIn(const UnitOrderBody& body);

}  // namespace vostrel
