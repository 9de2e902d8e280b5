#pragma once

#include <cstdint>

namespace vostrel {

// What the formation data page's buttons do to the formation list and the
// units. Each runs after the command's commit of the edit copy.

// The lowest key 1..254 no formation uses, 0 when all are used.
uint8_t lowestFreeFormationKey();
void insertFormation();
void copyFormation();
void pasteFormation();
void deleteFormation();
// Every unit's formation index found again from its key; a key the list
// lacks may name one of the variants' added formations, counted after it.
void relinkUnitsByFormationKey();
// Swaps the selected roster unit with its neighbour in its entry, the
// earlier one unless `later`.
void moveSelectedRosterUnit(bool later);
// Whether the selected roster unit can move that way.
bool canMoveSelectedRosterUnit(bool later);
// Every formation's entries numbered again, strongest unit first.
void renumberFormationsByStrength();

}  // namespace vostrel
