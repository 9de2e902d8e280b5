#pragma once

namespace vostrel {

// The movement penalty each side exerts on every hex of the play area, in two
// stages: the levels (0-15), fixed at the start of a side's turn from the
// interdiction in force and where the units stand, and the values (0-99),
// rebuilt from the levels whenever the map changes during the turn.

// Rebuilds `penaltyLevelS1` and `penaltyLevelS2`.
void recomputeHexPenaltyLevels();

// Rebuilds `penaltyValueS1` and `penaltyValueS2` from the current levels, then
// the territory fringe.
void recomputeHexPenaltyValues();

// Marks `fringeS1` and `fringeS2` on each side's hexes and their neighbours.
// keepMarks adds to the marks already there instead of clearing them first.
void markTerritoryFringe(bool keepMarks);

}  // namespace vostrel
