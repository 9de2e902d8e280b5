/*
 * Runs the fire support on one hex as a sequence that takes one step a call: artillery first, then
 * one air strike of each kind. The position in the sequence is kept in the shared attack state, so
 * the caller repeats stepSupportFire until it answers 0. The operation's rules, measured against
 * the target's size, decide which kinds take part. A gun out of position is first sent to its
 * firing hex and fires in a later call.
 */
#include "ai/attacks/support_fire.h"


#include "ai/attacks/support_artillery.h"
#include "ai/attacks/unit_action.h"
#include "ai/matrices/fire_matrix.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "rules/battles/bombardment/bombardment.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/selection/bombardment_targets.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/map/selection/stack_selection_actions.h"

namespace vostrel {

namespace {

// Where the gun sent into range stood when its move was ordered.
struct SupportGunStart {
  int16_t column = -1;
  int16_t row = -1;
};

// Kept outside AiAttackState; it has meaning only from a gun's move order until stepMovedArtillery
// has compared positions.
SupportGunStart& supportGunStart() {
  static SupportGunStart start;
  return start;
}

// An operation's fire rule: 0 never, 1 any target, n a target of at least n steps.
bool supportReachesTarget(uint8_t rule, int targetSize) { return rule != 0 && rule <= targetSize; }

// supportKindsFor fills this by position, so the order of the fields matters.
struct SupportKinds {
  bool artillery = false;
  bool airStrike1 = false;
  bool airStrike2 = false;
};

// Top step indexes 2 and 0 make 3 + 1 = 4 steps, which meets a rule of 4 but not one of 5. Empty
// slots count nothing, and a sum of 0 meets no rule.
int supportDefenderSteps(const AiAttackState& state) {
  int steps = 0;
  for (const int16_t defender : state.defenders) {
    if (const UnitRecord* unit = unitRecordAt(defender)) steps += unit->topStepIndex + 1;
  }
  return steps;
}

// The strong point noted when the plan began takes precedence: while its record exists, only its
// steps are measured and the units' rules are not used.
SupportKinds supportKindsFor(const AiOperationRecord& operation, const AiAttackState& state) {
  if (const StrongPointRecord* point = recordAt(gameDatabase().strongPoints, state.targetStrongPoint)) {
    const int size = point->topStepIndex + 1;
    return {supportReachesTarget(operation.artilleryStrongPoints, size),
            supportReachesTarget(operation.airStrike1StrongPoints, size),
            supportReachesTarget(operation.airStrike2StrongPoints, size)};
  }
  const int size = supportDefenderSteps(state);
  return {supportReachesTarget(operation.artilleryUnits, size), supportReachesTarget(operation.airStrike1Units, size),
          supportReachesTarget(operation.airStrike2Units, size)};
}

// The gun's targets are marked as a player's selection marks them, so that
// the bombardment knows the hex as one it may fire at; the marks go again
// once it has fired.
void fireSupportGun(int16_t gun, int column, int row) {
  const UnitRecord* unit = unitRecordAt(gun);
  if (unit == nullptr) return;
  pickStackInHex(unit->column, unit->row, gun, true);
  markBombardmentTargets(gun);
  bombardHex(static_cast<int16_t>(column), static_cast<int16_t>(row));
  markBombardmentTargets(kNoIndex);
}

bool gunStandsOn(int16_t gun, int column, int row) {
  const UnitRecord* unit = unitRecordAt(gun);
  return unit != nullptr && unit->column == column && unit->row == row;
}

// Firing leaves the step unchanged, so the next call looks for another gun; the artillery part
// goes on until none is found or the hex is marked as fought over.
int16_t stepSupportArtillery(AiAttackState& state, int column, int row) {
  int16_t gun = -1;
  int16_t fireColumn = 0;
  int16_t fireRow = 0;
  if (!findSupportArtillery(column, row, gun, fireColumn, fireRow)) {
    state.supportFireStep = kSupportFireAirStrike1;
    return 1;
  }
  if (gunStandsOn(gun, fireColumn, fireRow)) {
    clearSelection(true, false);
    fireSupportGun(gun, column, row);
    return 1;
  }
  const UnitRecord& unit = *unitRecordAt(gun);
  // Noted before the move is ordered, since the order may change the unit's position.
  supportGunStart() = {unit.column, unit.row};
  state.fireUnit = gun;
  state.fireColumn = fireColumn;
  state.fireRow = fireRow;
  selectUnitForMove(gun, fireColumn, fireRow);
  state.supportFireStep = kSupportFireArtilleryMoving;
  return 1;
}

// The gun sent into range fires once there; one whose move left it where it
// stood is given up and the air strikes follow.
int16_t stepMovedArtillery(AiAttackState& state, int column, int row) {
  clearSelection(true, false);
  if (gunStandsOn(state.fireUnit, state.fireColumn, state.fireRow)) {
    fireSupportGun(state.fireUnit, column, row);
  } else if (gunStandsOn(state.fireUnit, supportGunStart().column, supportGunStart().row) ||
             unitRecordAt(state.fireUnit) == nullptr) {
    state.supportFireStep = kSupportFireAirStrike1;
    return 1;
  }
  // Reached after a shot and also by a gun that stopped partway; both lead to a new search from
  // the present positions.
  state.supportFireStep = kSupportFireArtillery;
  return 1;
}

uint8_t airStrikesThisTurn(int country, size_t entry) {
  const CountryRecord* record = countryRecord(country);
  return record == nullptr ? 0 : countryTurnEntry(*record, gameState().turn, entry);
}

}  // namespace

// The shared fire matrix is rebuilt on each call, so the choice reflects where the guns stand now
// and replaces what an earlier build left there.
bool findSupportArtillery(int column, int row, int16_t& unit, int16_t& fireColumn, int16_t& fireRow) {
  setFireFromOwnArea(1);
  buildFireMatrix(1);
  return chooseArtilleryForTarget(unit, fireColumn, fireRow, column, row) != 0;
}

int16_t stepSupportFire(int column, int row) {
  const AiOperationRecord* operation = currentOperationRecord();
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (operation == nullptr || cell == nullptr) return 0;
  AiAttackState& state = aiAttackState();
  if (hexField(*cell, kBattleFoughtMark) != 0) state.supportFireStep = kSupportFireDone;
  if (state.supportFireStep == kSupportFireDone) return 0;
  // Set only after the early returns, so a finished sequence leaves the current country alone.
  gameState().currentCountry = state.attackingCountry;

  const SupportKinds kinds = supportKindsFor(*operation, state);
  // Kinds that are not allowed are passed over within the same call: with only the second air
  // strike allowed, the step runs from start to that strike at once. A gun on its way is not
  // affected by these tests; the artillery rule applies again once its step is over.
  if (state.supportFireStep == kSupportFireStart) state.supportFireStep = kSupportFireArtillery;
  if (state.supportFireStep == kSupportFireArtillery && !kinds.artillery) state.supportFireStep = kSupportFireAirStrike1;
  if (state.supportFireStep == kSupportFireAirStrike1 && !kinds.airStrike1) state.supportFireStep = kSupportFireAirStrike2;
  if (state.supportFireStep == kSupportFireAirStrike2 && !kinds.airStrike2) {
    state.supportFireStep = kSupportFireDone;
    return 0;
  }

  switch (state.supportFireStep) {
    case kSupportFireArtillery:
      return stepSupportArtillery(state, column, row);
    case kSupportFireArtilleryMoving:
      return stepMovedArtillery(state, column, row);
    case kSupportFireAirStrike1:
      // The result is not looked at: the step moves on whether or not a strike was placed, so a
      // sequence tries each kind once.
      placeAiAirStrike(airStrikesThisTurn(state.attackingCountry, kTurnEntryAirStrike1), kAssetAirStrike1);
      state.supportFireStep = kSupportFireAirStrike2;
      return 1;
    case kSupportFireAirStrike2:
      placeAiAirStrike(airStrikesThisTurn(state.attackingCountry, kTurnEntryAirStrike2), kAssetAirStrike2);
      // This call still answers 1; the next one finds the sequence done and answers 0.
      state.supportFireStep = kSupportFireDone;
      return 1;
    default:
      state.supportFireStep = kSupportFireDone;
      return 0;
  }
}

}  // namespace vostrel
