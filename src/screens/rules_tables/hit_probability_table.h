#pragma once

#include <cstdint>

namespace vostrel {

// The chance, for each number 1 to 6, that one die and that both of two dice
// show at least that number, with the die faces, drawn from (x, y) of the
// screen's foreground picture.
void drawHitProbabilityTable(int32_t x, int32_t y);

}  // namespace vostrel
