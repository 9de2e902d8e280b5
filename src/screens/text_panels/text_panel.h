#pragma once

#include <cstdint>

namespace vostrel {

inline constexpr int16_t kScenarioDescriptionPanel = 3;
inline constexpr int16_t kTurnMessagePanel = 4;

// The 486 x 163 text panel at (x, y) of the screen: the scenario's ten
// description lines (kind 3) or the ten lines of turn message `message`
// (kind 4). Nothing is drawn when the panel picture cannot be loaded.
void drawTextPanel(int32_t x, int32_t y, int16_t kind, int16_t message);

}  // namespace vostrel
