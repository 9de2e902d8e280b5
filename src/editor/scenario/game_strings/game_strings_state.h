#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "editor/scenario/game_strings/game_string_items.h"
#include "editor/page_grid/record_list/record_list_column.h"

namespace vostrel {

// The widest line field of the page; the turn label's field is narrower.
inline constexpr int16_t kGameStringLineLength = 55;
inline constexpr int16_t kTurnStringLength = 30;

using GameStringLine = std::array<char, kGameStringLineLength + 1>;

// What the game strings page keeps for the whole run: the mode and item it
// shows, the edit copy its fields are bound to and the list it drew.
struct GameStringsPageState {
  int16_t mode = kTurnStringsMode;
  int16_t item = 0;
  std::array<int16_t, kGameStringModes> rememberedItems{};
  int16_t listOffset = 0;
  std::array<GameStringLine, kGameStringLines> lines{};
  std::array<std::string, kGameStringLines> clipboard;
  bool clipboardFilled = false;
  // The briefing's side and turn as the side list and the turn field edit them.
  uint8_t briefingSide = 0;
  uint8_t briefingTurn = 0;
  std::array<char, 40> turnStatus{};
  // The item each list row shows, -1 none.
  std::array<int16_t, kListColumnSlots> rowItems{};
  // Rows drawn blank change their buttons' faces until the picture is loaded again.
  bool rowFacesBlanked = false;
  int16_t lastPreviewedBriefing = -1;
  int16_t pageDrawn = 0;
};

GameStringsPageState& gameStringsPageState();
// As at program start (tests).
void resetGameStringsPage();

}  // namespace vostrel
