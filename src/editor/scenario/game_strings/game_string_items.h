#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "data/records/game_string_tables.h"

namespace vostrel {

// The texts the game strings page edits, in five modes, each a fixed list of
// items: the Allied and the Axis side texts of the historic set-up and the ten
// variants, the label of each game turn, the scenario's description and the
// briefings.
enum GameStringMode : int16_t {
  kAlliedVariantsMode = 0,
  kAxisVariantsMode = 1,
  kTurnStringsMode = 2,
  kScenarioInfoMode = 3,
  kBriefingsMode = 4,
};
inline constexpr int16_t kGameStringModes = 5;
// Every mode but the turn strings edits ten lines an item.
inline constexpr int kGameStringLines = 10;
static_assert(kGameStringLines == kSideTextLines && kGameStringLines == kScenarioDescriptionLines &&
              kGameStringLines == kTurnMessageLines);

int16_t gameStringItemCount(int16_t mode);

// The stored texts of one item: ten lines, or one for a turn label. Empty for
// a mode or item out of range.
std::span<std::string> gameStringItemTexts(GameStringTables& strings, int16_t mode, int16_t item);

// The item's text in the list: the mode's name for it, a turn's label or its
// number, a briefing's side and turn.
std::string gameStringRowText(const GameStringTables& strings, int16_t mode, int16_t item);

// "Info for Turn Number %d" for the game turn.
std::string turnStatusText(int turn);

}  // namespace vostrel
