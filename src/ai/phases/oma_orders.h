#pragma once

#include <cstdint>

namespace vostrel {

// The computer's orders to the units that wait at its side's OMAs: each
// formation's operation names, OMA by OMA, whether its units stay, come onto
// the map where the computer judges best, or go on to another OMA. The OMA
// rules of the turn carry the orders out.

// The phase step: every formation of the side to move with an operation
// gives its OMA units their orders, combat units first.
void issueOmaOrders();

// The orders of the operation (a number in the side to move's list) to the
// formation's waiting units, its combat units or the others.
void issueFormationOmaOrders(bool combatUnits, int16_t formation, int16_t operation);

// Orders the unit onto the map at the best entry of OMA record `oma`
// (0..11) of the side to move: the one with room, farthest from the enemy and
// nearest the operation's area. The order stays as it was when no entry is open.
void chooseOmaEntry(int unit, int16_t oma, int16_t operation);

// The waiting units of the side to move already ordered onto the map at
// (column, row).
int16_t countUnitsOrderedToEntry(int16_t column, int16_t row);

}  // namespace vostrel
