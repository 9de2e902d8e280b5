#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vostrel {

struct StackMoveRecord;

// The six command buttons (248-253) above the stack panel. Each carries one
// unit command chosen from the shown unit's kind and state; a button whose
// last order can still be taken back undoes it instead.
inline constexpr int kCommandButtonCount = 6;

struct CommandBarState {
  // kControlState... words: 0 normal, 1 disabled, 3 selected, 2 hidden (no command).
  std::array<int16_t, kCommandButtonCount> commandButtonState{2, 2, 2, 2, 2, 2};
  std::array<int16_t, kCommandButtonCount> commandButtonCode{};
  std::array<int16_t, kCommandButtonCount> commandButtonUndo{};  // 1: pressing undoes the last order
};

CommandBarState& commandBarState();

// Every button hidden and none an undo button, as the main screen opens.
void resetCommandButtons();
// Chooses the six buttons' commands for the shown stack and draws the bar's
// strip; null or an empty stack leaves every button hidden.
void updateCommandBar(const StackMoveRecord* shown);
// Draws the buttons that carry a command, with their states.
void redrawCommandButtons();
// The press of button 248 + index.
void runCommandButton(int16_t index, int16_t shift);
// The tooltip of button `id` (248-253).
std::string mainButtonTooltip(int16_t id);

// The headquarters' range shown on the map: 11 this turn, 12 next turn, 13 in future.
void setHqRangeDisplay(int16_t unit, int16_t code);
// Highlights the unit's formation on the map, or clears the highlight.
void toggleFormationDisplay(int16_t unit);

}  // namespace vostrel
