#include "ai/cards/card_actions.h"

#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/assets/placements/interdiction.h"
#include "ai/attacks/unit_action.h"
#include "ai/cards/card_attack.h"
#include "ai/cards/card_state.h"
#include "ai/cards/card_steps.h"
#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

namespace {

// The preparation of a card without a combat part before its acting steps.
using CardActionsPreparation = void (*)();
using CardActionsStep = int16_t (*)();

// A card with a combat part runs one step of its planned attack a call
// until the attack is over, then looks for the next one.
void cardActionsStepAttack() {
  AiCardState& state = aiCardState();
  if (stepAiUnitAction(0) == 0) state.cardPhase = PHASE_COMBAT_CALC;
}

// Prepared in its first call, then one acting step a call; a phase the
// machine does not know ends the card.
int16_t cardActionsRunPlain(CardActionsPreparation prepare, CardActionsStep step) {
  AiCardState& state = aiCardState();
  if (state.cardPhase == PHASE_INIT) {
    prepare();
    state.cardPhase = PHASE_ACT;
    return 1;
  }
  return state.cardPhase == PHASE_ACT ? step() : 0;
}

// The strikes search their area from its start.
void cardActionsPrepareStrikes() {
  prepareCardUnits();
  AiCardState& state = aiCardState();
  state.cardAreaPosition = -1;
  state.strikeStep = 0;
}

// Bridge and transport cards act as often as the card's "Number Transported".
void cardActionsPrepareCountedActions() {
  prepareCardUnits();
  const AiOperationRecord* card = currentCardRecord();
  aiCardState().cardActionsLeft = card != nullptr ? card->transportCount : 0;
}

// Whether the enemy holds a strong point in the card's area.
bool cardActionsAreaHasEnemyStrongPoint(const AiOperationRecord& card) {
  const int enemy = opposingSide(gameState().sideToMove);
  for (const AiAreaHex& hex : card.areaHexes) {
    const HexCell* cell = hexAt(gameDatabase().hexMap, hex.column, hex.row);
    if (cell != nullptr && enemy != 0 && hexField(*cell, kControl) == enemy && strongPoint(*cell) != kNoIndex) {
      return true;
    }
  }
  return false;
}

// The country that "Select Units" n names: the n-th country of the side to
// move in country order; none when the side has fewer.
int16_t cardActionsSelectedCountry(uint8_t selection) {
  const int side = gameState().sideToMove;
  int counted = 0;
  for (int country = 0; country < kCountryCount; ++country) {
    if (countrySide(country) != side) continue;
    if (++counted == selection) return static_cast<int16_t>(country);
  }
  return kWholeSide;
}

int16_t cardActionsStepInterdiction() {
  placeOperationInterdiction(aiCardState().cardIndex);
  return 0;
}

int16_t cardActionsDispatch(int16_t cardType) {
  switch (cardType) {
    case kCardOccupy:
      return actOutOccupy();
    case kCardAttack:
    case kCardAttackNoForts:
    case kCardProbeAttack:
      return actOutAttack();
    case kCardAttackAndClear:
      return actOutClearOccupy(0);
    case kCardTransportToKey:
      return actOutTransportCard();
    case kCardBridge:
      return actOutBridgeCard();
    case kCardIndirectStrike:
      return actOutIndirectStrike();
    case kCardRegionalAttackAndClear:
      return actOutClearOccupy(1);
    case kCardInterdict:
      return cardActionsStepInterdiction();
    case kCardArtillery:
      return actOutArtilleryCard();
    default:
      return 0;
  }
}

}  // namespace

void actOutNextPhaseAction() {
  AiCardState& state = aiCardState();
  // A card no longer in the side's list has nothing left to do.
  const bool goesOn = currentCardRecord() != nullptr && cardActionsDispatch(state.cardType) != 0;
  if (!goesOn) state.cardActive = 0;
}

void prepareCardUnits() {
  AiCardState& state = aiCardState();
  const AiOperationRecord* card = currentCardRecord();
  const uint8_t selection = card != nullptr ? card->countrySelection : 0;
  state.cardCountry = selection != 0 ? cardActionsSelectedCountry(selection) : kWholeSide;
  markUnitsLeftOutOfCard(selection != 0);
  state.cardUnit = kNoCardUnit;
  state.cardActionsLeft = 0;
  state.cardTargetColumn = 0;
  state.cardTargetRow = 0;
}

int16_t actOutClearOccupy(int16_t regional) {
  AiCardState& state = aiCardState();
  switch (state.cardPhase) {
    case PHASE_INIT:
      prepareCardUnits();
      state.cardPhase = PHASE_COMBAT_CALC;
      return 1;
    case PHASE_COMBAT_CALC:
      if (attackFromCardArea(1, 0) != 0) {
        state.cardPhase = PHASE_COMBAT_MOVE;
      } else {
        state.cardAreaPosition = -1;
        state.cardPhase = PHASE_ACT;
      }
      return 1;
    case PHASE_COMBAT_MOVE:
      cardActionsStepAttack();
      return 1;
    case PHASE_ACT:
      return stepClearArea(regional);
    default:
      return 0;
  }
}

int16_t actOutAttack() {
  AiCardState& state = aiCardState();
  const AiOperationRecord* card = currentCardRecord();
  if (card == nullptr) return 0;
  // This card does not take on fortifications: one in its area ends it.
  if (state.cardType == kCardAttackNoForts && cardActionsAreaHasEnemyStrongPoint(*card)) return 0;
  switch (state.cardPhase) {
    case PHASE_INIT:
      prepareCardUnits();
      state.cardPhase = PHASE_COMBAT_CALC;
      return 1;
    case PHASE_COMBAT_CALC:
      // A card that names its least odds makes one attack only.
      if (card->minimumAttackOdds != 0 && state.cardAttackCount > 0) {
        state.cardPhase = PHASE_ACT;
      } else {
        const int16_t probe = state.cardType == kCardProbeAttack ? 1 : 0;
        state.cardPhase = attackFromCardArea(0, probe) != 0 ? PHASE_COMBAT_MOVE : PHASE_ACT;
      }
      return 1;
    case PHASE_COMBAT_MOVE:
      cardActionsStepAttack();
      return 1;
    case PHASE_ACT:
      return stepOccupation();
    default:
      return 0;
  }
}

int16_t actOutOccupy() { return cardActionsRunPlain(prepareCardUnits, stepOccupation); }

int16_t actOutIndirectStrike() { return cardActionsRunPlain(cardActionsPrepareStrikes, stepIndirectStrike); }

int16_t actOutArtilleryCard() { return cardActionsRunPlain(cardActionsPrepareStrikes, stepArtilleryCard); }

int16_t actOutBridgeCard() { return cardActionsRunPlain(cardActionsPrepareCountedActions, stepBridgeCard); }

int16_t actOutTransportCard() { return cardActionsRunPlain(cardActionsPrepareCountedActions, stepTransportCard); }

}  // namespace vostrel
