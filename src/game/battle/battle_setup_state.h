#pragma once

#include <array>
#include <cstdint>

#include "game/battle/battle_panel_controls.h"
#include "rules/records/battle_record.h"

namespace vostrel {

// What the battle set-up screen keeps between its callbacks.
struct BattleSetupState {
  // The state each stack slot's button should take: 0 shown, 2 hidden.
  std::array<int16_t, kBattleSlotButtonCount> slotStates{2, 2, 2, 2};
  int16_t resolvedShown = 0;  // the battle's resolved flag as the state poll last saw it
  int16_t backgroundDue = 0;  // the draw callback still lays the panel background
  int16_t firstPoll = 1;      // no state poll has run since the program started
};

BattleSetupState& battleSetupState();

// The battle record's byte 6: the neighbour of the target, 0-5 from north
// clockwise, whose attackers the stack column showed last.
inline uint8_t& lastShownNeighbour(BattleRecord& record) { return record.reserved6; }

}  // namespace vostrel
