#pragma once

#include <cstdint>

namespace vostrel {

// Makes the unit an attacker of the matrix entry at `entry`, from the
// neighbour of the target it can reach at the best score (its own hex at
// once when it stands next to the target): nothing when it already is one,
// the entry is full or no neighbour will do.
void assignAttackPosition(int unit, uint8_t lowSupply, int16_t entry);

}  // namespace vostrel
