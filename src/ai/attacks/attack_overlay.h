#pragma once

#include <cstdint>

namespace vostrel {

// The player's attack overlay: a click makes the hex the shown target; 1 when
// it is the shown target already or has an entry.
int16_t selectAttackMatrixTarget(int column, int row);
// Carries the shown target's entry out, one attacker's move a call, and sets
// its battle up once all stand: start 1 from the key, 0 when a move ended.
void executeAttackMatrixEntry(int16_t start);
// Takes the marks of both matrix overlays off.
void clearAiAttackMarks();

}  // namespace vostrel
