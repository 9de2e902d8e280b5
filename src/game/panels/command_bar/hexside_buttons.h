#pragma once

#include <array>
#include <cstdint>

namespace vostrel {

struct StackMoveRecord;

// The ring of six hexside buttons (254-259, north first, clockwise) offering
// the bridge action the selected stack may take across each side of its hex.
struct HexsideButtonsState {
  // kControlState... words: 0 normal, 1 disabled, 2 hidden.
  std::array<int16_t, 6> hexsideButtonState{2, 2, 2, 2, 2, 2};
};

HexsideButtonsState& hexsideButtonsState();

// Sets up the six buttons for the shown stack and marks the neighbours
// across which it may act; true when any neighbour was marked.
bool updateHexsideButtons(const StackMoveRecord* shown);
// The press of button 254 + direction: the selected stack takes its bridge
// action across that hexside.
void runHexsideButton(int16_t direction);

}  // namespace vostrel
