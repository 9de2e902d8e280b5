#pragma once

#include <span>

namespace vostrel {

// The caption of the button that starts the next turn: "Start Turn #%d"
// with the turn, or "Observe Results" once the turn is past the last one.
// Cut to the buffer, always ended.
void writeStartTurnCaption(std::span<char> caption);

}  // namespace vostrel
