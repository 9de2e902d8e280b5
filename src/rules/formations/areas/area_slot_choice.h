#pragma once

namespace vostrel {

// Picks `currentAreaSlot` for every formation of the side at the start of its
// turn: among the slots whose window holds the turn and whose objective
// conditions are met, the one of highest priority (the lower slot on a tie).
// A slot that has been current before skips its objective conditions; none
// eligible leaves no area in force.
void chooseCurrentAreaSlots(int side);

}  // namespace vostrel
