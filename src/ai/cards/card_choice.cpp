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
constexpr uint8_t kChoiceNormalOpportunity = 0;
constexpr uint8_t kChoiceScriptFirstPhase = 1;
constexpr uint8_t kChoiceScriptSecondPhase = 2;
constexpr uint8_t kChoiceScriptBothPhases = 3;
constexpr uint8_t kChoiceArtilleryFirstPhase = 4;
constexpr uint8_t kChoiceArtillerySecondPhase = 5;
constexpr uint8_t kChoiceArtilleryBothPhases = 6;

constexpr uint8_t kChoiceAnyObjectiveTriggers = 1;

// Artillery cards outrank script cards, which outrank every card left to chance.
constexpr int32_t kChoiceArtilleryValue = 10000;
constexpr int32_t kChoiceScriptValue = 1000;
constexpr int16_t kChoiceChanceFaces = 100;
// A card left to chance is played when its roll and value reach this.
constexpr int32_t kChoiceChanceNeeded = 100;

std::vector<AiOperationRecord>* choiceSideCards() {
  const int side = gameState().sideToMove;
  if (side < 0 || side >= kSideSlots) return nullptr;
  return &gameGlobals().aiSideBlocks[static_cast<size_t>(side)].operations;
}

bool choicePlaysInPhase(uint8_t scriptType, int16_t secondary) {
  switch (scriptType) {
    case kChoiceNormalOpportunity:
    case kChoiceScriptFirstPhase:
    case kChoiceArtilleryFirstPhase:
      return secondary == 0;
    case kChoiceScriptSecondPhase:
    case kChoiceArtillerySecondPhase:
      return secondary != 0;
    case kChoiceScriptBothPhases:
    case kChoiceArtilleryBothPhases:
      return true;
    default:
      return false;
  }
}

bool choiceIsUnplayedCard(const AiOperationRecord& operation) {
  return operation.formationIndex == kOpportunityCardFormation &&
         (operation.operationFlags & kOperationPlayedAsCardThisTurn) == 0;
}

// Over the slots that name an objective of the list: with "any" one of them
// must meet the test, otherwise all of them; with none named the test holds.
// negate 0 asks for objectives the enemy holds, 1 for objectives it does not.
bool choiceObjectivesMet(const AiObjectiveSlots& objectives, uint8_t trigger, int16_t negate) {
  int named = 0;
  int met = 0;
  for (const int16_t objective : objectives) {
    if (recordAt(gameDatabase().objectives, objective) == nullptr) continue;
    ++named;
    if (isObjectiveEnemyHeld(objective, negate) != 0) ++met;
  }
  if (named == 0) return true;
  return trigger == kChoiceAnyObjectiveTriggers ? met > 0 : met == named;
}

bool choiceScoreFits(const AiOperationRecord& card, int32_t score) {
  if (card.aboveVp != 0 && score > card.aboveVp) return false;
  return card.belowVp == 0 || score >= card.belowVp;
}

// Whether a hex of the card's area is the enemy's and holds a unit or a
// strong point: an attack of the card needs one.
bool choiceAreaHasEnemyTarget(const AiOperationRecord& card) {
  const int enemy = opposingSide(gameState().sideToMove);
  for (const AiAreaHex& hex : card.areaHexes) {
    const HexCell* cell = hexAt(gameDatabase().hexMap, hex.column, hex.row);
    if (cell == nullptr || enemy == 0 || hexField(*cell, kControl) != enemy) continue;
    if (topUnit(*cell) != kNoIndex || strongPoint(*cell) != kNoIndex) return true;
  }
  return false;
}

bool choiceNeedsEnemyTarget(uint8_t operationType) {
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

bool choiceIsLegal(const AiOperationRecord& card, int turn, int32_t score) {
  if (card.startTurn != 0 && turn < card.startTurn) return false;
  if (card.stopTurn != 0 && turn > card.stopTurn) return false;
  if (!choiceObjectivesMet(card.friendlyObjectives, card.friendlyObjectiveTrigger, 1)) return false;
  if (!choiceObjectivesMet(card.enemyObjectives, card.enemyObjectiveTrigger, 0)) return false;
  if (!choiceScoreFits(card, score)) return false;
  if (countMainLineHexesNotHeld(card, gameState().sideToMove) > card.mlrLimit) return false;
  return !choiceNeedsEnemyTarget(card.operationType) || choiceAreaHasEnemyTarget(card);
}

// The card's value in the choice; 0 when it may not be played now. A card
// left to chance rolls whether or not it is legal, so that the rolls of the
// other cards do not depend on it.
int32_t choiceCardValue(const AiOperationRecord& card, int turn, int32_t score) {
  int32_t value = card.opportunityValue;
  if (card.scriptType >= kChoiceArtilleryFirstPhase) {
    value += kChoiceArtilleryValue;
  } else if (card.scriptType != kChoiceNormalOpportunity) {
    value += kChoiceScriptValue;
  } else {
    value += rollDice(1, kChoiceChanceFaces, 0) + 1;
    if (value < kChoiceChanceNeeded) return 0;
  }
  return choiceIsLegal(card, turn, score) ? value : 0;
}

void choiceClearBattleCommitments() {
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
  if (card->scriptType >= kChoiceArtilleryFirstPhase) state.cardType = kCardArtillery;
  makeCardOperationCurrent(state.cardIndex);
  return 1;
}

int16_t selectOpportunity(int16_t secondary) {
  AiCardState& state = aiCardState();
  if (state.normalCardChosen != 0) return 0;
  const int32_t score = computeScore().actualMargin;
  const int turn = gameState().turn;
  state.cardIndex = kNoCard;
  std::vector<AiOperationRecord>* cards = choiceSideCards();
  int32_t bestValue = 0;
  int16_t best = kNoCard;
  for (size_t index = 0; cards != nullptr && index < cards->size(); ++index) {
    const AiOperationRecord& card = (*cards)[index];
    if (!choiceIsUnplayedCard(card) || !choicePlaysInPhase(card.scriptType, secondary)) continue;
    const int32_t value = choiceCardValue(card, turn, score);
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
  if (chosen.scriptType == kChoiceNormalOpportunity) state.normalCardChosen = 1;
  choiceClearBattleCommitments();
  return 1;
}

void resetCardState(int16_t keepUnitMarks) {
  if (keepUnitMarks == 0) {
    for (size_t index = 0; index < gameDatabase().units.size(); ++index) {
      aiUnitMarks(static_cast<int>(index)).cardCommitted = 0;
    }
  }
  if (std::vector<AiOperationRecord>* cards = choiceSideCards()) {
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
  const bool terminatesTurn = card != nullptr && card->endRule == kCardEndTerminateTurn;
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    if (units[index].battleCommitMark == 0) continue;
    units[index].battleCommitMark = 0;
    if (terminatesTurn) aiUnitMarks(static_cast<int>(index)).cardCommitted = 1;
  }
}

}  // namespace vostrel
