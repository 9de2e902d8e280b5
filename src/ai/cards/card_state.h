#pragma once

#include <cstdint>

namespace vostrel {

// The opportunity card being acted out, kept between ticks. A card is one of
// the side's operations that belongs to no formation; its number is its place
// in the side's operation list.

// What a card does: its `operationType`, or kCardArtillery for the artillery
// script types.
inline constexpr int16_t kCardOccupy = 0;
inline constexpr int16_t kCardAttack = 1;
inline constexpr int16_t kCardAttackAndClear = 2;
inline constexpr int16_t kCardTransportToKey = 3;
inline constexpr int16_t kCardBridge = 4;
inline constexpr int16_t kCardIndirectStrike = 5;
inline constexpr int16_t kCardAttackNoForts = 6;
inline constexpr int16_t kCardRegionalAttackAndClear = 7;
inline constexpr int16_t kCardInterdict = 8;
inline constexpr int16_t kCardProbeAttack = 9;
inline constexpr int16_t kCardArtillery = 10;

// `cardPhase`: cards without a combat part use only the first two.
inline constexpr int16_t PHASE_INIT = 0;
inline constexpr int16_t PHASE_ACT = 1;
inline constexpr int16_t PHASE_COMBAT_CALC = 2;
inline constexpr int16_t PHASE_COMBAT_MOVE = 3;

// The card's `endRule` that leaves its units done for the turn.
inline constexpr uint8_t kCardEndTerminateTurn = 1;

inline constexpr int16_t kNoCard = -1;
inline constexpr int16_t kNoCardUnit = -1;
inline constexpr int16_t kWholeSide = -1;

struct AiCardState {
  // The choice.
  int16_t cardIndex = kNoCard;
  int16_t cardType = 0;
  int16_t cardActive = 0;
  int16_t cardPhase = PHASE_INIT;
  int16_t cardValue = -1;
  int16_t normalCardChosen = 0;
  int16_t cardAttackCount = 0;
  int16_t cardTargetRule = 0;
  // The acting out.
  int16_t cardCountry = kWholeSide;  // the country "Select Units" names
  int16_t cardUnit = kNoCardUnit;
  int16_t cardTargetColumn = 0;
  int16_t cardTargetRow = 0;
  int16_t cardHexside = 0;
  int16_t cardAreaPosition = -1;  // -1: search from the start of the area
  int16_t cardActionsLeft = 0;
  // The strikes and artillery.
  int16_t strikeStep = 0;
  int16_t strikeUnit = kNoCardUnit;
  int16_t artilleryUnit = kNoCardUnit;
  int16_t artilleryMoveColumn = 0;
  int16_t artilleryMoveRow = 0;
  int16_t artilleryHitColumn = 0;
  int16_t artilleryHitRow = 0;
  int16_t artilleryStartColumn = 0;
  int16_t artilleryStartRow = 0;
};

AiCardState& aiCardState();

// No unit and no target hex.
void clearCardTarget();

// The card being acted out in the side to move's list; nullptr when none.
struct AiOperationRecord;
const AiOperationRecord* currentCardRecord();

// The unit marks the cards use: done for the turn (every later card leaves
// the unit alone) and unavailable to the current card.
bool isDoneForTheTurn(int unit);
bool isUnavailableToCard(int unit);
// Leaves out of the card's actions the units another card took this turn
// and, when the card selects a country, the units of the others.
void markUnitsLeftOutOfCard(bool countrySelected);

}  // namespace vostrel
