#include "ai/cards/card_strikes.h"

#include <cstddef>

#include "ai/assets/strikes/air_strike_cycle.h"
#include "ai/cards/card_artillery.h"
#include "ai/cards/card_state.h"
#include "ai/cards/card_steps.h"
#include "ai/matrices/fire_matrix.h"
#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/map/selection/stack_selection_actions.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/order_pipeline.h"
#include "rules/placements/placement_targets.h"
#include "rules/records/order_bodies.h"
#include "rules/records/order_body_codec.h"

namespace vostrel {

namespace {

// `strikeStep` of an indirect strike.
constexpr int16_t kStrikeLookForTarget = 0;
constexpr int16_t kStrikeArtillery = 1;
constexpr int16_t kStrikeGunMoving = 2;
constexpr int16_t kStrikeAirStrike1 = 3;
constexpr int16_t kStrikeAirStrike2 = 4;

constexpr int16_t kStrikeNoHex = -1;

// Where the gun sent toward its firing hex stood when it was sent.
struct StrikeGunStart {
  int16_t gun = kNoCardUnit;
  int16_t column = 0;
  int16_t row = 0;
};

StrikeGunStart& strikeGunStart() {
  static StrikeGunStart start;
  return start;
}

// What the card's attack table asks of a target before each kind of fire
// is spent on it: the least number of steps, 0 for never.
struct StrikeThresholds {
  uint8_t artillery = 0;
  uint8_t airStrike1 = 0;
  uint8_t airStrike2 = 0;
};

// The target's size and the thresholds of its row of the attack table: a
// strong point counts its own steps, otherwise every unit in the hex counts
// its steps.
struct StrikeTargetSize {
  int steps = 0;
  StrikeThresholds thresholds;
};

StrikeTargetSize strikeTargetSize(const AiOperationRecord& card, const HexCell& cell) {
  if (const StrongPointRecord* point = recordAt(gameDatabase().strongPoints, strongPoint(cell))) {
    return {point->topStepIndex + 1,
            {card.artilleryStrongPoints, card.airStrike1StrongPoints, card.airStrike2StrongPoints}};
  }
  int steps = 0;
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    if (const UnitRecord* unit = unitRecordAt(unitSlot(cell, slot))) steps += unit->topStepIndex + 1;
  }
  return {steps, {card.artilleryUnits, card.airStrike1Units, card.airStrike2Units}};
}

bool strikeReaches(uint8_t threshold, int steps) { return threshold != 0 && steps >= threshold; }

// Passes over the kinds of fire the target is too small for, in their order.
void skipStrikesTargetIsTooSmallFor(AiCardState& state, const StrikeTargetSize& size) {
  if (state.strikeStep == kStrikeArtillery && !strikeReaches(size.thresholds.artillery, size.steps)) {
    state.strikeStep = kStrikeAirStrike1;
  }
  if (state.strikeStep == kStrikeAirStrike1 && !strikeReaches(size.thresholds.airStrike1, size.steps)) {
    state.strikeStep = kStrikeAirStrike2;
  }
  if (state.strikeStep == kStrikeAirStrike2 && !strikeReaches(size.thresholds.airStrike2, size.steps)) {
    state.strikeStep = kStrikeLookForTarget;
  }
}

// Strikes of the kind the country may place this turn; none for no country.
int16_t strikeAllowanceThisTurn(int16_t country, size_t turnEntry) {
  const CountryRecord* record = countryRecord(country);
  return record == nullptr ? 0 : countryTurnEntry(*record, gameState().turn, turnEntry);
}

bool isEnemyHeldOccupiedHex(const HexCell& cell, int enemy) {
  if (enemy == 0 || hexField(cell, kControl) != enemy) return false;
  return unitRecordAt(topUnit(cell)) != nullptr || recordAt(gameDatabase().strongPoints, strongPoint(cell)) != nullptr;
}

// The next enemy-held hex of the area holding a unit or a strong point,
// after the last one struck.
int16_t findNextStrikeTarget(AiCardState& state) {
  state.cardTargetColumn = kStrikeNoHex;
  state.cardTargetRow = kStrikeNoHex;
  state.strikeUnit = kNoCardUnit;
  const AiOperationRecord* card = currentCardRecord();
  if (card == nullptr) return 0;
  const int enemy = opposingSide(gameState().sideToMove);
  const size_t first = state.cardAreaPosition < 0 ? 0 : static_cast<size_t>(state.cardAreaPosition) + 1;
  for (size_t position = first; position < card->areaHexes.size(); ++position) {
    const AiAreaHex& hex = card->areaHexes[position];
    const HexCell* cell = hexAt(gameDatabase().hexMap, hex.column, hex.row);
    if (cell == nullptr || !isEnemyHeldOccupiedHex(*cell, enemy)) continue;
    state.cardTargetColumn = hex.column;
    state.cardTargetRow = hex.row;
    state.cardAreaPosition = static_cast<int16_t>(position);
    state.strikeStep = kStrikeArtillery;
    return 1;
  }
  return 0;
}

bool strikeGunStandsOn(int16_t gun, int column, int row) {
  const UnitRecord* unit = unitRecordAt(gun);
  return unit != nullptr && unit->column == column && unit->row == row;
}

// The side's best gun for the target fires from its firing hex, or is sent
// there; with no gun left for it the air strikes follow.
int16_t strikeWithArtillery(AiCardState& state) {
  setFireFromOwnArea(1);
  buildCardFireMatrix();
  int16_t gun = kNoCardUnit;
  int16_t fireColumn = 0;
  int16_t fireRow = 0;
  const UnitRecord* unit = nullptr;
  if (chooseArtilleryForTarget(gun, fireColumn, fireRow, state.cardTargetColumn, state.cardTargetRow) != 0) {
    unit = unitRecordAt(gun);
  }
  if (unit == nullptr) {
    state.strikeStep = kStrikeAirStrike1;
    return 1;
  }
  if (strikeGunStandsOn(gun, fireColumn, fireRow)) {
    fireCardGun(gun, state.cardTargetColumn, state.cardTargetRow);
    return 1;
  }
  state.strikeUnit = gun;
  strikeGunStart() = {gun, unit->column, unit->row};
  selectUnitForMove(gun, fireColumn, fireRow);
  state.strikeStep = kStrikeGunMoving;
  return 1;
}

// The gun sent toward its firing hex fires from there on the next step,
// when the matrix chooses it again; one whose move left it where it stood
// is left out of the card.
int16_t strikeAfterGunMove(AiCardState& state) {
  clearSelection(false, false);
  const StrikeGunStart& start = strikeGunStart();
  if (start.gun == state.strikeUnit && strikeGunStandsOn(state.strikeUnit, start.column, start.row)) {
    leaveGunOutOfCard(state.strikeUnit);
  }
  state.strikeStep = kStrikeArtillery;
  return 1;
}

}  // namespace

int16_t stepIndirectStrike() {
  AiCardState& state = aiCardState();
  if (state.strikeStep == kStrikeLookForTarget) return findNextStrikeTarget(state);

  const AiOperationRecord* card = currentCardRecord();
  const int16_t country = countryRecord(state.cardCountry) != nullptr ? state.cardCountry : int16_t{-1};
  const int16_t allowance1 = strikeAllowanceThisTurn(country, kTurnEntryAirStrike1);
  const int16_t allowance2 = strikeAllowanceThisTurn(country, kTurnEntryAirStrike2);

  const HexCell* target = hexAt(gameDatabase().hexMap, state.cardTargetColumn, state.cardTargetRow);
  // A hex fought over takes no more fire; one off the map none at all.
  if (target == nullptr || hexField(*target, kBattleFoughtMark) != 0) state.strikeStep = kStrikeLookForTarget;
  if (state.cardIndex == kNoCard || card == nullptr) return 0;
  if (state.strikeStep == kStrikeLookForTarget) return 1;

  if (country != -1) gameState().currentCountry = country;
  skipStrikesTargetIsTooSmallFor(state, strikeTargetSize(*card, *target));

  switch (state.strikeStep) {
    case kStrikeLookForTarget:
      return 1;
    case kStrikeArtillery:
      return strikeWithArtillery(state);
    case kStrikeGunMoving:
      return strikeAfterGunMove(state);
    case kStrikeAirStrike1:
      placeCardAirStrike(allowance1, kAssetAirStrike1);
      state.strikeStep = kStrikeAirStrike2;
      return 1;
    case kStrikeAirStrike2:
      placeCardAirStrike(allowance2, kAssetAirStrike2);
      state.strikeStep = kStrikeLookForTarget;
      return 1;
    default:
      state.strikeStep = kStrikeLookForTarget;
      return 1;
  }
}

int16_t placeCardAirStrike(int16_t wanted, int16_t kind) {
  if (wanted == 0 || (kind != kAssetAirStrike1 && kind != kAssetAirStrike2)) return 0;
  const AiCardState& state = aiCardState();
  markPlacementTargets(kind, true);
  const HexCell* target = hexAt(gameDatabase().hexMap, state.cardTargetColumn, state.cardTargetRow);
  const bool refused = target == nullptr || hexField(*target, kTargetHighlight) != 0;
  markTargetHex(-1, -1);
  if (refused) return 0;

  const int16_t country = gameState().currentCountry;
  const int16_t slot = firstFreeAssetSlot(country, kind, wanted);
  if (slot == -1) return 0;
  // The order road records the strike for the other side's replay and
  // carries it out at once.
  const PlacementOrderBody body{state.cardTargetColumn, state.cardTargetRow, slot, kind, country};
  postOrder(kOrderPlacement, encodeOrderBody(body));
  return 1;
}

}  // namespace vostrel
