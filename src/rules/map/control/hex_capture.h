#pragma once

#include <cstdint>

namespace vostrel {

// Whether the unit or strong point (an index, -1 none) belongs to another side
// than `side`; an index that names none belongs to no side.
bool isUnitOfOtherSide(int16_t unit, int side);
bool isStrongPointOfOtherSide(int16_t strongPoint, int side);

// The unit (an index into the unit list) has entered (column, row): the hex
// becomes taken this turn by its side, and so does each eligible neighbour
// where the side's steps around it are at least three times the enemy's.
// With interactive set, taking a hex the enemy held drops the undo snapshot.
// Nothing for a unit at sea, an index that names no unit or a hex that has no
// terrain or no side.
void captureHexForUnit(int unit, int column, int row, bool interactive);

// The unit has reached (column, row): each untested enemy bridge with a chance
// on capture and an end at the hex is tested once, and blown by order 214 when
// its die comes up. 1 when a bridge was blown.
int checkBridgeBlowOnEntry(int unit, int column, int row);

}  // namespace vostrel
