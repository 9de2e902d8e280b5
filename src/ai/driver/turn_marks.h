#pragma once

#include <cstdint>

namespace vostrel {

// Every unit ready for the computer's next pass: not an attack candidate,
// and finished when a card took it or it has no operation points left.
void resetAiUnitMarks();

// The targets given up on are tried again.
void clearAbandonedTargetMarks();

// Clears the search exclusions of the play area and stores on every held
// hex its distance to the nearest enemy combat unit or strong point of the
// side to move; `flag` is carried for the callers and changes nothing.
void markEnemyDistances(int16_t flag);

// What a hex stores of a distance: 10000 (no enemy) keeps its low byte, 16;
// a real distance saturates at 255.
uint8_t storedEnemyDistance(int16_t distance);

}  // namespace vostrel
