#pragma once

#include "data/records/history_log.h"

namespace vostrel {

// Whether the history log holds a unit event (kind 1 or 6) naming a unit of the list.
bool historyHasUnitPositions();

// Fills the stacks with the units the history log records, for the
// eliminated-units view. A unit that finds its hex held by another country's
// top unit, or full, is moved to a nearby hex (see relocateHistoryEvent) or left out.
void rebuildHexStacksFromHistory();

// Moves the event to the nearest hex within 5 hexes, inside the play area, with
// terrain and a side, that is empty or topped by `country` with a free slot;
// among equally near hexes the first in column-then-row order. False when none
// qualifies; the event then keeps its hex.
bool relocateHistoryEvent(HistoryEvent& event, int country);

}  // namespace vostrel
