#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "data/records/forces/country_record.h"
#include "data/serializers/data_stream.h"
#include "data/records/record_constants.h"

namespace vostrel {

inline constexpr size_t kGameStateBytes = 1200;

// Game-start choices: block 0 is game-wide, blocks 1 and 2 belong to the Axis and the Allied side.
inline constexpr int kSideOptionWords = 10;
inline constexpr int kGameWideOptions = 0;

// Words of the game-wide block.
inline constexpr int kOptionRandomWeather = 0;  // 0 normal, 1 random
inline constexpr int kOptionTimeLimit = 1;      // 0 none, 1..6 = 3..7 minutes

// Words of a side's block.
inline constexpr int kOptionComputerLevel = 0;  // 0 human, 1..4 computer .. computer max
inline constexpr int kOptionAlwaysVisible = 1;
inline constexpr int kOptionReplacementBonus = 3;  // 0..2
inline constexpr int kOptionDiceBonus = 4;         // 0 dice 1..6, 1 dice 2..6, 2 dice 3..6
inline constexpr int kOptionUnknownUnits = 5;
inline constexpr int kOptionCombatAdvisorOff = 6;
inline constexpr int kOptionPointsHandicap = 7;  // 0..9 = 0, 50, 100, 200 .. 750, 1000 points
inline constexpr int kOptionAreasOfOps = 8;      // 0 historic, 1 mystery, 2..11 variant 1..10, 12 none

// Dice statistics count by side slot, roll kind and die value (index = value - 1).
inline constexpr int kDiceRollKinds = 6;
inline constexpr int kDieFaces = 6;
inline constexpr int kRollCloseCombat = 0;
inline constexpr int kRollDirectFire = 1;
inline constexpr int kRollRetreat = 2;
inline constexpr int kRollArtilleryAndAir = 3;  // kinds 4 and 5 are never counted

// The `conditions` word: the ground condition in bits 0-2, the side that won
// in bits 3-5, the air condition in bits 8-10; the other bits carry their own
// flags and survive a change of either condition.
inline constexpr uint16_t kGroundConditionMask = 0x0007;
inline constexpr uint16_t kWinningSideMask = 0x0038;
inline constexpr int kWinningSideShift = 3;
inline constexpr uint16_t kAirConditionMask = 0x0700;
inline constexpr int kAirConditionShift = 8;
inline constexpr uint16_t kOmaWithoutCountdownBit = 0x0040;
inline constexpr int kConditionGood = 1;  // any other value is bad ground or bad air

using SideOptionBlocks = std::array<std::array<int16_t, kSideOptionWords>, kSideSlots>;
using DiceCounts = std::array<std::array<std::array<int16_t, kDieFaces>, kDiceRollKinds>, kSideSlots>;
using TurnWords = std::array<int16_t, kTurnTableEntries>;

// The state of the game around the records, stored first in every saved game as
// 600 16-bit words. Every word is a field so the block survives a load and save unchanged.
struct GameState {
  int16_t turn = 0;  // 0 before the first turn
  int16_t lastTurn = 0;
  int16_t sideToMove = 0;
  int16_t currentCountry = 0;  // country whose assets and panels are current, -1 none
  int16_t sideDisplayCountry = 0;
  int16_t reserved1 = 0;
  int16_t selectedCountry = 0;
  int16_t firstSide = 0;
  int16_t alliedForceOption = 0;
  int16_t axisForceOption = 0;
  int16_t reserved2 = 0;
  int16_t placementAsset = 0;
  int16_t hotSeat = 0;
  int16_t transportChoice = 0;  // 1 trucks, 2 trains, 3 ships
  int16_t resultWord = 0;
  int16_t replacementChoice = 0;  // 2 mechanised pool, otherwise infantry pool
  int16_t reserved3 = 0;
  SideOptionBlocks sideOptions{};
  std::array<int16_t, 2> aiScriptWords{};
  int16_t conditions = 0;
  int16_t conditionValue = 0;
  DiceCounts diceTotals{};
  DiceCounts diceThisTurn{};
  std::array<int16_t, 2> stateWords{};
  int16_t reserved4 = 0;
  std::array<int32_t, 4> scenarioAreaCopy{};  // areaLeft, areaTop, areaRight, areaBottom
  uint8_t allVisible = 0;
  uint8_t reserved5 = 0;
  int16_t reserved6 = 0;
  TurnWords alliedScoreByTurn{};
  TurnWords axisScoreByTurn{};
  TurnWords axisUnitsLostByTurn{};
  TurnWords alliedUnitsLostByTurn{};

  bool operator==(const GameState&) const = default;
};

// Guards the word table: a missing or extra field changes the size.
static_assert(sizeof(GameState) == kGameStateBytes);

// Reads or writes the 1200-byte block, words in order.
void serializeGameState(GameState& state, DataStream& stream);

// Empties the state when the turns of a scenario begin: words 0..279 and the
// four per-turn tables, which together are the whole block.
void clearGameStateForNewTurns(GameState& state);

int groundCondition(const GameState& state);
int airCondition(const GameState& state);
void setGroundCondition(GameState& state, int condition);
void setAirCondition(GameState& state, int condition);
void setWinningSide(GameState& state, int side);

}  // namespace vostrel
