#pragma once

#include <cstdint>

namespace vostrel {

// The text panel at (x, y) with the first turn message meant for the side to
// move in the current turn; nothing when the scenario has none for them.
void showTurnMessagePanel(int32_t x, int32_t y);

}  // namespace vostrel
