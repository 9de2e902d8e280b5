#pragma once

namespace vostrel {

struct FormationRecord;

// The headquarters command passes of the turn start. A headquarters commands
// when it stands on the map on a hex its country is supplied on and its
// formation's current area (if any) is not suppressed; its range, cut to its
// mobile share after a move (`hqRangeReduced`), is drawn on the map and kept
// in the formation's `hqColumn`, `hqRow` and `hqRange`.

// First pass, before the headquarters trace supply: `hqRangeActive` on each
// unit of `side` that stands in the drawn range of its own headquarters.
void markUnitsInHqCommand(int side);

// Second pass, after the headquarters traced supply: `attachedToHq` 2 for the
// formation's units on a supplied hex in range (1 for the others), for units
// embarked on a lane and for units of a superior formation standing in a
// subordinate's range (`inHqRange`).
void attachUnitsToHqs(int side);

// A formation's headquarters commands, and takes part in the chain of
// command, unless the area it is held to is suppressed.
bool commandsInItsArea(const FormationRecord& formation);

}  // namespace vostrel
