#pragma once

#include <cstdint>

namespace vostrel {

// The slot the screen loads "ButtonsReplay.bmp" into, and where its
// pictures stand there.
inline constexpr int32_t kTurnStatusButtonsPicture = 13;

struct TurnStatusCell {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

inline constexpr TurnStatusCell kTurnBoxCell{1, 121, 44, 38};
inline constexpr TurnStatusCell kSelectedTurnBoxCell{46, 121, 44, 38};
inline constexpr TurnStatusCell kBriefingMarkCell{91, 121, 7, 36};
inline constexpr TurnStatusCell kAxisCombatCell{101, 121, 21, 20};
inline constexpr TurnStatusCell kAlliedCombatCell{123, 121, 21, 20};
// Die value v at x + (v - 1) x 35.
inline constexpr TurnStatusCell kDieFaceCell{1, 161, 34, 35};
inline constexpr int32_t kDieFaceStride = 35;

}  // namespace vostrel
