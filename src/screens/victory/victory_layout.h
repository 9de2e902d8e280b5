#pragma once

#include <cstdint>

namespace vostrel {

// Where the victory conditions screen's 1024 x 768 drawing stands on the
// screen: (0, 0), or the middle of the 1280 x 1024 layout.
struct VictoryLayoutOffset {
  int16_t x = 0;
  int16_t y = 0;
};

VictoryLayoutOffset& victoryLayoutOffset();
// Takes the offset of the current layout.
void recentreVictoryLayout();

}  // namespace vostrel
