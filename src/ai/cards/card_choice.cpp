/*
 * Picks the side's next opportunity card by value and sets up the card state for acting it out.
 * While cardActive is set, runOpportunityCards only passes each call on to the next action;
 * otherwise it frees the last card's units, chooses a card and starts it, leaving the first action
 * to a later call. Two marks link these steps: the played flag in the operation record keeps a
 * card from being chosen again until resetCardState clears it, and the units' battleCommitMark
 * tells releaseCardUnits which units to free.
 */
#include "ai/cards/card_choice.h"

#include <cstdint>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/attacks/attack_choice.h"
#include "ai/cards/card_actions.h"
#include "ai/cards/card_state.h"
#include "ai/driver/turn_marks.h"
#include "ai/phases/action_cycle.h"
#include "ai/selection/main_line_hexes.h"
#include "data/game_database.h"
#include "rules/dice.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/victory/enemy_held_objectives.h"
#include "rules/victory/score.h"

namespace vostrel {

namespace {

// `scriptType`: when the card may be played.
constexpr uint8_t kCardChoiceNormalOpportunity = 0;
constexpr uint8_t kCardChoiceScriptFirstPhase = 1;
constexpr uint8_t kCardChoiceScriptSecondPhase = 2;
constexpr uint8_t kCardChoiceScriptBothPhases = 3;
// Artillery is recognised by comparing with >= this value, so the artillery values must stay above
// all the script values.
constexpr uint8_t kCardChoiceArtilleryFirstPhase = 4;
constexpr uint8_t kCardChoiceArtillerySecondPhase = 5;
constexpr uint8_t kCardChoiceArtilleryBothPhases = 6;


// Artillery cards outrank script cards, which outrank every card left to chance.
constexpr int32_t kCardChoiceArtilleryValue = 10000;
constexpr int32_t kCardChoiceScriptValue = 1000;
constexpr int16_t kCardChoiceChanceFaces = 100;
// A card left to chance is played when its roll and value reach this.
constexpr int32_t kCardChoiceChanceNeeded = 100;

// Points at the side's stored list, so flags changed through it last. A side number outside the
// slots gives null, which the callers treat as having no cards.
std::vector<AiOperationRecord>* cardChoiceSideCards() {
  const int side = gameState().sideToMove;
  if (side < 0 || side >= kSideSlots) return nullptr;
  return &gameGlobals().aiSideBlocks[static_cast<size_t>(side)].operations;
}

// Cards left to chance come up in the first phase only, and an unknown script type in neither.
bool cardChoicePlaysInPhase(uint8_t scriptType, int16_t secondary) {
  switch (scriptType) {
    case kCardChoiceNormalOpportunity:
    case kCardChoiceScriptFirstPhase:
    case kCardChoiceArtilleryFirstPhase:
      return secondary == 0;
    case kCardChoiceScriptSecondPhase:
    case kCardChoiceArtillerySecondPhase:
      return secondary != 0;
    case kCardChoiceScriptBothPhases:
    case kCardChoiceArtilleryBothPhases:
      return true;
    default:
      return false;
  }
}

// The list is not filtered beforehand, so a card's index is its place among all the side's
// operations, not among the cards alone.
bool cardChoiceIsUnplayedCard(const AiOperationRecord& operation) {
  return operation.formationIndex == kOpportunityCardFormation &&
         (operation.operationFlags & kOperationPlayedAsCardThisTurn) == 0;
}

// By this test aboveVp is the highest score allowed and belowVp the lowest, both included, and 0
// switches a bound off. With aboveVp 50 and belowVp 10 the card fits scores from 10 to 50.
bool cardChoiceScoreFits(const AiOperationRecord& card, int32_t score) {
  if (card.aboveVp != 0 && score > card.aboveVp) return false;
  return card.belowVp == 0 || score >= card.belowVp;
}

// Whether a hex of the card's area is the enemy's and holds a unit or a
// strong point: an attack of the card needs one.
bool cardChoiceAreaHasEnemyTarget(const AiOperationRecord& card) {
  const int enemy = opposingSide(gameState().sideToMove);
  for (const AiAreaHex& hex : card.areaHexes) {
    const HexCell* cell = hexAt(gameDatabase().hexMap, hex.column, hex.row);
    // Without the test for 0, a missing opposing side would match hexes whose control is 0.
    if (cell == nullptr || enemy == 0 || hexField(*cell, kControl) != enemy) continue;
    if (topUnit(*cell) != kNoIndex || strongPoint(*cell) != kNoIndex) return true;
  }
  return false;
}

bool cardChoiceNeedsEnemyTarget(uint8_t operationType) {
  switch (operationType) {
    case kCardAttack:
    case kCardAttackAndClear:
    case kCardIndirectStrike:
    case kCardAttackNoForts:
    case kCardRegionalAttackAndClear:
    case kCardProbeAttack:
      return true;
    default:
      return false;
  }
}

// A turn limit of 0 is open, and both limits are included: start 3 and stop 5 allow turns 3, 4 and
// 5. The count of main line hexes not held may equal mlrLimit but not exceed it.
bool cardChoiceIsLegal(const AiOperationRecord& card, int turn, int32_t score) {
  if (card.startTurn != 0 && turn < card.startTurn) return false;
  if (card.stopTurn != 0 && turn > card.stopTurn) return false;
  if (!objectivesMeetTrigger(card.friendlyObjectives, card.friendlyObjectiveTrigger, 1)) return false;
  if (!objectivesMeetTrigger(card.enemyObjectives, card.enemyObjectiveTrigger, 0)) return false;
  if (!cardChoiceScoreFits(card, score)) return false;
  if (countMainLineHexesNotHeld(card, gameState().sideToMove) > card.mlrLimit) return false;
  // An artillery card is judged by its own operationType here, since runOpportunityCards puts
  // kCardArtillery in the card state only after the choice.
  return !cardChoiceNeedsEnemyTarget(card.operationType) || cardChoiceAreaHasEnemyTarget(card);
}

// The card's value in the choice; 0 when it may not be played now. A card
// left to chance rolls whether or not it is legal, so that the rolls of the
// other cards do not depend on it.
int32_t cardChoiceCardValue(const AiOperationRecord& card, int turn, int32_t score) {
  int32_t value = card.opportunityValue;
  if (card.scriptType >= kCardChoiceArtilleryFirstPhase) {
    value += kCardChoiceArtilleryValue;
  } else if (card.scriptType != kCardChoiceNormalOpportunity) {
    value += kCardChoiceScriptValue;
  } else {
    // With an opportunityValue of 30 the roll has to return at least 69, as 30 + 69 + 1 = 100.
    value += rollDice(1, kCardChoiceChanceFaces, 0) + 1;
    if (value < kCardChoiceChanceNeeded) return 0;
  }
  return cardChoiceIsLegal(card, turn, score) ? value : 0;
}

void cardChoiceClearBattleCommitments() {
  for (UnitRecord& unit : gameDatabase().units) unit.battleCommitMark = 0;
}

}  // namespace

int16_t runOpportunityCards(int16_t secondary) {
  AiCardState& state = aiCardState();
  if (state.cardActive != 0) {
    actOutNextPhaseAction();
    return 1;
  }
  setSpecialAttackUnitsRule(0);
  // Has to come before selectOpportunity, which overwrites the card index that tells the last
  // card's end rule and, on choosing a card, wipes the marks read here.
  releaseCardUnits();
  clearAbandonedTargetMarks();
  if (selectOpportunity(secondary) == 0) {
    clearAbandonedTargetMarks();
    return 0;
  }
  const AiOperationRecord* card = currentCardRecord();
  state.cardAttackCount = 0;
  state.cardActive = 1;
  state.cardType = card->operationType;
  state.cardTargetRule = card->attackTargetRule;
  state.cardPhase = PHASE_INIT;
  // Replaces the type copied above, so an artillery script is acted out as artillery whatever its
  // operationType.
  if (card->scriptType >= kCardChoiceArtilleryFirstPhase) state.cardType = kCardArtillery;
  makeCardOperationCurrent(state.cardIndex);
  return 1;
}

int16_t selectOpportunity(int16_t secondary) {
  AiCardState& state = aiCardState();
  // Tested before any roll or change, so a call after a chance card was chosen leaves the card
  // state as it is. resetCardState lifts the block.
  if (state.normalCardChosen != 0) return 0;
  const int32_t score = computeScore().actualMargin;
  const int turn = gameState().turn;
  state.cardIndex = kNoCard;
  std::vector<AiOperationRecord>* cards = cardChoiceSideCards();
  int32_t bestValue = 0;
  int16_t best = kNoCard;
  for (size_t index = 0; cards != nullptr && index < cards->size(); ++index) {
    const AiOperationRecord& card = (*cards)[index];
    if (!cardChoiceIsUnplayedCard(card) || !cardChoicePlaysInPhase(card.scriptType, secondary)) continue;
    const int32_t value = cardChoiceCardValue(card, turn, score);
    // A value of 0 can never win, and of equal cards the first in the list is kept.
    if (value > bestValue) {
      bestValue = value;
      best = static_cast<int16_t>(index);
    }
  }
  state.cardIndex = best;
  state.cardValue = static_cast<int16_t>(bestValue);
  if (best == kNoCard) return 0;
  AiOperationRecord& chosen = (*cards)[static_cast<size_t>(best)];
  chosen.operationFlags |= kOperationPlayedAsCardThisTurn;
  if (chosen.scriptType == kCardChoiceNormalOpportunity) state.normalCardChosen = 1;
  // Older marks are wiped so that releaseCardUnits later finds only units marked after this
  // choice.
  cardChoiceClearBattleCommitments();
  return 1;
}

void resetCardState(int16_t keepUnitMarks) {
  if (keepUnitMarks == 0) {
    for (size_t index = 0; index < gameDatabase().units.size(); ++index) {
      aiUnitMarks(static_cast<int>(index)).cardCommitted = 0;
    }
  }
  // Clears the flags of the side to move only, so sideToMove has to be set to the wanted side
  // before the call.
  if (std::vector<AiOperationRecord>* cards = cardChoiceSideCards()) {
    for (AiOperationRecord& operation : *cards) operation.operationFlags &= static_cast<uint16_t>(~kOperationPlayedAsCardThisTurn);
  }
  AiCardState& state = aiCardState();
  state.cardValue = -1;
  state.cardIndex = kNoCard;
  state.normalCardChosen = 0;
  state.cardActive = 0;
}

void releaseCardUnits() {
  if (aiCardState().cardIndex == kNoCard) return;
  const AiOperationRecord* card = currentCardRecord();
  // If the card's record cannot be found, its units are still freed, but not marked as done for
  // the turn.
  const bool terminatesTurn = card != nullptr && card->endRule == kCardEndTerminateTurn;
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    if (units[index].battleCommitMark == 0) continue;
    units[index].battleCommitMark = 0;
    if (terminatesTurn) aiUnitMarks(static_cast<int>(index)).cardCommitted = 1;
  }
}

}  // namespace vostrel
