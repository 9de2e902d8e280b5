#pragma once

#include <cstdint>

namespace vostrel {

// One step of one sub-state of the current formation; 1 while work remains,
// 0 when no formation is left to act in this phase.
int16_t stepActionCycle();

// The ordered formation to act next, made current; -1 when none is left.
int16_t findNextOperation();

// 1 when the formation's headquarters or one of its units is on the map and active.
int16_t formationHasActiveUnit(int formation);

void makeFormationOperationCurrent(int formation);
// An opportunity card acts without a formation or country.
void makeCardOperationCurrent(int operation);
// Marks the current operation's area hexes on the map; answers their count.
int16_t markOperationArea();

// Frees the current formation's strong-point garrisons when the operation
// asks for it; answers 1.
int16_t releaseStrongPointUnits();

}  // namespace vostrel
