#pragma once

#include <cstdint>

#include "rules/records/order_bodies.h"

namespace vostrel {

// A unit whose headquarters can refit it may win back a lost step, recovers
// its damaged steps, takes ammunition from the headquarters and digs in; it
// has then acted and moves no further. Unless quiet, the turn-end state is
// recorded.
void refitUnit(int16_t unit, bool quiet);

// Order 219 from the player, in the selected stack's hex. Nothing is sent
// without a selection.
void issueRefitUnit(int16_t unit);

// Order 219 on every machine. A body naming no unit is dropped.
void executeRefitUnit(const UnitOrderBody& body);

// The units of the side to move that could refit, or dig in where
// "Entrench All" is on. queryOnly: 1 at the first such unit, nothing changed.
// countOnly: the number of refits, nothing changed. Otherwise every candidate
// refits or digs in and the result is 0. entrenchCount gets the entrenchments.
int16_t refitEligibleUnits(int16_t& entrenchCount, bool queryOnly, bool countOnly);

}  // namespace vostrel
