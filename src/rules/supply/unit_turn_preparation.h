#pragma once

namespace vostrel {

// Readies every unit of the side on the map for its turn, in list order: uses
// supply by chance and after a fight, clears the turn's flags, supplies it
// from its hex, holds units released from a strong point or that laid a
// pontoon, pins units far from the enemy (and reserves not yet activated) and
// gives units at sea their lane's movement. Rolls one d100 per unit.
void prepareUnitsForTurn(int side);

}  // namespace vostrel
