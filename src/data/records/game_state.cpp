/*
 * Moves the game state through a data stream field by field, resets it, and packs several small
 * values into its `conditions` word. The setters share one helper that swaps a masked group of
 * bits and leaves the rest of the word alone, so ground condition, air condition and winning side
 * can be changed independently. The getters apply the same masks and shifts in reverse.
 */
#include "data/records/game_state.h"

namespace vostrel {

namespace {

// Replaces the bits of one condition and keeps the flags around it.
void setConditionBits(GameState& state, uint16_t mask, int shift, int condition) {
  // The word is signed but handled as unsigned, so its top bit counts as an ordinary flag here.
  const auto kept = static_cast<uint16_t>(static_cast<uint16_t>(state.conditions) & ~mask);
  // Masking after the shift keeps an oversized value out of neighbouring bits, but cuts it
  // silently: with a mask of 0x0C and a shift of 2, 5 becomes 0x14 and is stored as 0x04, which
  // reads back as 1.
  const auto placed = static_cast<uint16_t>((static_cast<unsigned>(condition) << shift) & mask);
  state.conditions = static_cast<int16_t>(kept | placed);
}

}  // namespace

// The order of these calls is the stored layout, so reserved fields must keep their places too;
// moving or dropping one would shift what follows.
void serializeGameState(GameState& state, DataStream& stream) {
  stream.value(state.turn);
  stream.value(state.lastTurn);
  stream.value(state.sideToMove);
  stream.value(state.currentCountry);
  stream.value(state.sideDisplayCountry);
  stream.value(state.reserved1);
  stream.value(state.selectedCountry);
  stream.value(state.firstSide);
  stream.value(state.alliedForceOption);
  stream.value(state.axisForceOption);
  stream.value(state.reserved2);
  stream.value(state.placementAsset);
  stream.value(state.hotSeat);
  stream.value(state.transportChoice);
  stream.value(state.resultWord);
  stream.value(state.replacementChoice);
  stream.value(state.reserved3);
  stream.values(state.sideOptions);
  stream.values(state.aiScriptWords);
  stream.value(state.conditions);
  stream.value(state.conditionValue);
  stream.values(state.diceTotals);
  stream.values(state.diceThisTurn);
  stream.values(state.stateWords);
  stream.value(state.reserved4);
  // Little-endian 32-bit values are their two words, low word first.
  stream.values(state.scenarioAreaCopy);
  stream.value(state.allVisible);
  stream.value(state.reserved5);
  stream.value(state.reserved6);
  stream.values(state.alliedScoreByTurn);
  stream.values(state.axisScoreByTurn);
  stream.values(state.axisUnitsLostByTurn);
  stream.values(state.alliedUnitsLostByTurn);
}

// Assigning a fresh object returns each field to its declared default, so a field added later is
// reset without a change here.
void clearGameStateForNewTurns(GameState& state) { state = GameState{}; }

int groundCondition(const GameState& state) {
  // Needs no shift because these bits start at bit 0, matching the shift of 0 in
  // setGroundCondition.
  return static_cast<uint16_t>(state.conditions) & kGroundConditionMask;
}

int airCondition(const GameState& state) {
  return (static_cast<uint16_t>(state.conditions) & kAirConditionMask) >> kAirConditionShift;
}

void setGroundCondition(GameState& state, int condition) {
  setConditionBits(state, kGroundConditionMask, 0, condition);
}

void setAirCondition(GameState& state, int condition) {
  setConditionBits(state, kAirConditionMask, kAirConditionShift, condition);
}

void setWinningSide(GameState& state, int side) { setConditionBits(state, kWinningSideMask, kWinningSideShift, side); }

}  // namespace vostrel
