#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/records/forces/country_record.h"
#include "data/records/game_state.h"
#include "data/records/record_constants.h"

namespace vostrel {

inline constexpr int kStringTableEntries = 32;
inline constexpr int kScenarioDescriptionLines = 10;
inline constexpr int kTurnMessages = 64;
inline constexpr int kTurnMessageLines = 10;
inline constexpr int kSideTextGroups = 3;
inline constexpr int kSideTextItems = 11;
inline constexpr int kSideTextLines = 10;

using StringTable = std::array<std::string, kStringTableEntries>;
using TurnMessageLines = std::array<std::string, kTurnMessageLines>;
using SideTextItem = std::array<std::string, kSideTextLines>;

// The scenario's briefing and message texts, with the defaults of the game options.
struct GameStringTables {
  StringTable stringTable0;
  StringTable stringTable1;
  StringTable stringTable2;
  StringTable stringTable3;
  StringTable stringTable4;
  StringTable stringTable5;
  std::array<std::string, kTurnTableEntries> turnTexts;
  std::array<std::string, kScenarioDescriptionLines> scenarioDescription;
  std::array<TurnMessageLines, kTurnMessages> messageLines;  // [message][line]
  std::array<std::array<SideTextItem, kSideTextItems>, kSideTextGroups> sideTexts;
  // A turn message is shown to the side to move when both equal its side and the game turn.
  std::array<uint8_t, kTurnMessages> messageTurn{};
  std::array<uint8_t, kTurnMessages> messageSide{};
  // [side slot][word], laid out as the game state's side option blocks.
  std::array<std::array<int16_t, kSideOptionWords>, kSideSlots> gameOptionDefaults{};
  std::array<std::array<uint8_t, kSideOptionWords>, kSideSlots> gameOptionFlags{};

  bool operator==(const GameStringTables&) const = default;
};

}  // namespace vostrel
