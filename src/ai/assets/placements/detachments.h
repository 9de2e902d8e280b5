#pragma once

#include <cstdint>

namespace vostrel {

// The last action of the computer side's units still ready after their moves:
// a unit its headquarters can refit refits; a unit of an operation that lays
// detachments leaves one on a free neighbouring hex nearer the enemy; the
// others dig in where they hold the ground, a hedgehog before an entrenchment.
// Each call walks every unit and lays at most one detachment: 1 when it laid
// one, 0 when none was left to lay.
int16_t stepDetachments();

// The hex where the unit would leave its delay detachment: of its six
// neighbours, one held by the side to move, nearer the enemy than the unit's
// own hex (which lies at most 7 hexes from it), open to the search, empty,
// and with no strong point, minefield or detachment; the last such direction
// wins. 1 with (column, row) set; 0, leaving them, when there is none.
int16_t findDetachmentHex(int unit, int16_t& column, int16_t& row);

}  // namespace vostrel
