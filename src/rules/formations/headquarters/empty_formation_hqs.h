#pragma once

namespace vostrel {

// Withdraws the headquarters of each formation of `side` that has no unit left
// in play: every slot is empty or names a withdrawn unit. The headquarters is
// eliminated without being rebuilt.
void withdrawHqsOfEmptyFormations(int side);

}  // namespace vostrel
