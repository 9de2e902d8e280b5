#pragma once

#include <cstdint>

namespace vostrel {

// Builds the matrix of the acting operation, picks its best attack and
// starts it; 1 when an attack was started. A Defend operation makes none.
int16_t chooseOperationAttack(int16_t operation);
// The attacks any unit of the side may still make at the end of its turn:
// picks the best and starts it; 1 when an attack was started.
int16_t chooseRemainingAttack();
// The best entry of the matrix, -1 none.
int16_t pickAttackMatrixEntry(int16_t wholeSide);
// Hands the entry to the unit action step; 0 for an entry without attack.
int16_t startAttackMatrixEntry(int16_t index);
// The turn's initial-attack query: the turn goes straight to its phases.
int16_t chooseInitialAttackMode();

void setSpecialAttackUnitsRule(int16_t value);
int16_t attackActivityLevel();
int16_t specialAttackUnitsRule();
void setRegionOperation(int16_t operation);

}  // namespace vostrel
