#pragma once

#include "data/records/forces/unit_record.h"
#include "data/records/map/hex_cell.h"

namespace vostrel {

// A unit standing in supply is not sent out of it: the rescue of units out of
// supply would take it straight back at the start of its next turn (what it
// carries is spent as soon as it acts), and the unit would swing between the
// two hexes turn after turn, never there when its side attacks. Both read the
// supply marks of the side's turn start.

// Whether the unit's own hex is supplied for its country.
bool standsInSupply(const UnitRecord& unit);

// Whether `cell` is supplied for the unit's country.
bool suppliedFor(const UnitRecord& unit, const HexCell& cell);

// True when a move to `cell` would leave the unit out of supply although it
// stands in supply now.
bool wouldLeaveSupply(const UnitRecord& unit, const HexCell& cell);

}  // namespace vostrel
