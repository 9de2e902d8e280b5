#pragma once

#include <array>
#include <cstdint>

#include "data/records/game_state.h"
#include "data/records/game_string_tables.h"

namespace vostrel {

// The scenario's turn-message targets and the options a game starts with,
// with their locks: the part of the game strings that the e-mail set-up
// screens copy away when a scenario is chosen for play and put back later.
struct GameOptionBlock {
  std::array<uint8_t, kTurnMessages> messageTurn{};
  std::array<uint8_t, kTurnMessages> messageSide{};
  SideOptionBlocks gameOptionDefaults{};
  std::array<std::array<uint8_t, kSideOptionWords>, kSideSlots> gameOptionFlags{};

  bool operator==(const GameOptionBlock&) const = default;
};

// The copy taken when the start menu's play command has loaded the chosen
// scenario.
const GameOptionBlock& savedGameOptionBlock();
void saveGameOptionBlock();
// Puts the whole copy back into the game strings.
void restoreGameOptionBlock();
// Puts the copy back as an e-mail game starts: the choices both players
// are free to make stay as they are (the weather, each side's areas of
// operations, units of unknown type and the word after its player kind).
void restoreGameOptionBlockForEmailGame();
// Whether any option word differs from the copy; locks and messages aside.
bool gameOptionsDifferFromSaved();

}  // namespace vostrel
