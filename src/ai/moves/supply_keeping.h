#pragma once

#include "data/records/forces/unit_record.h"
#include "data/records/map/hex_cell.h"

namespace vostrel {

// True when a move to `cell` would leave the unit out of supply although it
// stands in supply now: the rescue of units out of supply would take it
// straight back at the start of its next turn (what it carries is spent as
// soon as it acts), and the unit would swing between the two hexes turn after
// turn, never there when its side attacks. Read from the supply marks of the
// side's turn start.
bool wouldLeaveSupply(const UnitRecord& unit, const HexCell& cell);

}  // namespace vostrel
