#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "screens/victory/victory_limits.h"

namespace vostrel {

// The four levels of victory with the margins each stands for, as the
// victory conditions screen and the end of the game's results show them.

inline constexpr int kVictoryLevelCount = 4;

struct VictoryLevelLine {
  const char* label = "";
  // "Between %d and %d", "Over %d", or "Not Defined" when the level's upper
  // limit is unset.
  std::string range;
  // The label's place in the 1024 x 768 layout; the range stands to its right.
  int32_t x = 0;
  int32_t y = 0;
};

inline constexpr int32_t kVictoryRangeDx = 140;

std::array<VictoryLevelLine, kVictoryLevelCount> victoryLevelLines(const VictoryLimits& limits);

// Draws the levels of the scenario in play into the screen's work picture at
// the victory layout's offset; `recentre` takes the current layout's offset
// first (the results screen, which does not open the victory screen).
void drawVictoryLevels(bool recentre);

}  // namespace vostrel
