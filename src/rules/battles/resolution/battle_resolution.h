#pragma once

#include "rules/records/battle_record.h"

namespace vostrel {

// Whether a battle record that arrived in an order (from a peer or a replay
// file) can be resolved without reading outside a table or a list: an odds
// column 0..12, die rows inside the table, a table, countries, units, a
// strong point and a target hex that all exist, and units and a strong point
// whose top step index names a step slot. An order failing it is
// dropped, whoever sent it.
bool isBattleRecordUsable(const BattleRecord& record);

// Resolves the current battle in place from its stored dice: the step losses
// of attackers, defenders and strong point, overrun, residue and retreat, and
// the planned retreat of each defender. Only the residue die is rolled here.
void resolveBattleResults();

}  // namespace vostrel
