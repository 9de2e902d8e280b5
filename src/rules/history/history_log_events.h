#pragma once

#include <cstdint>

namespace vostrel {

// Appends one event to the game's history with the current turn and side to
// move, writes its text into the shared text buffer and counts it.
void log_history_event(uint8_t eventType, int column, int row, int unitIndex);

}  // namespace vostrel
