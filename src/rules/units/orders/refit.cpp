/*
 * Refits units, either one at a time by order or all eligible ones of the side to move in a single
 * pass. Both ways meet in refitUnit, which needs the unit's formation and its headquarters, since
 * the headquarters supplies the revival chance and the ammunition. The pass can also dig in units
 * that cannot refit but stand in supply. It can instead be asked just whether there is anything to
 * do, or how much.
 */
#include "rules/units/orders/refit.h"

#include <algorithm>
#include <cstddef>

#include "data/game_database.h"
#include "rules/dice.h"
#include "rules/map/queries/map_queries_units.h"
#include "rules/map/display_switches.h"
#include "rules/map/map_view_services.h"
#include "rules/map/movement/stack_entrenchment.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/orders/order_codes.h"
#include "rules/session_services.h"
#include "rules/units/orders/entrenchment_orders.h"
#include "rules/units/steps/step_recovery.h"
#include "rules/units/orders/unit_order_issue.h"
#include "rules/units/orders/unit_order_refresh.h"
#include "rules/units/values/unit_readiness.h"
#include "rules/units/steps/unit_steps.h"

namespace vostrel {

namespace {

constexpr int16_t kRefitDieSides = 100;
// `hqStepRevival` counts tenths of a hundred.
constexpr int kRevivalPercentPerPoint = 10;
// Display option "Entrench All".

int16_t rollRefitDie(const UnitRecord& unit) {
  const int16_t die = rollDice(1, kRefitDieSides, 0);
  if (unit.troopQuality != kTroopElite) return die;
  // A low roll succeeds, so an elite unit keeps the lower of two dice: 70 and 25 count as 25.
  return std::min(die, rollDice(1, kRefitDieSides, 0));
}

// The lowest lost step a refit could bring back, -1 when no roll is due: a
// combat unit that has not used up its recoverable losses, with fewer steps
// restored by refits than it has, a lost step and none still recovering.
int stepToWinBack(const UnitRecord& unit) {
  if (unit.unitType != kUnitTypeCombat) return -1;
  if (unit.autoPool != 0 && unit.autoPool != kNoRecoverableLossLeft) return -1;
  int existing = 0;
  int firstLost = -1;
  for (int slot = 0; slot < kUnitStepCount; ++slot) {
    const uint8_t state = unit.stepStates[static_cast<size_t>(slot)];
    // Lost steps are counted as well, so this is the number of steps the unit has in any state.
    if (state != kStepNone) ++existing;
    // One recovering step rules out the roll, even if a lost step was already found in a lower
    // slot.
    if (state >= kFirstRecoveringStep) return -1;
    if (firstLost == -1 && (state == kStepLost || state == kStepAwaitingRefit)) firstLost = slot;
  }
  // A unit with three steps can win back three in all: at a refit count of 2 one more is possible,
  // at 3 none.
  return existing > unit.refitCount ? firstLost : -1;
}

void rollForLostStep(UnitRecord& unit, const UnitRecord& headquarters, FormationRecord& formation) {
  const int slot = stepToWinBack(unit);
  if (slot == -1) return;
  // An attempt is counted before the die is rolled, so failures are included; units with no roll
  // due do not count.
  ++formation.refitAttempts;
  // A revival value of 4 gives a limit of 40: a roll of 40 succeeds and 41 fails.
  if (rollRefitDie(unit) > headquarters.hqStepRevival * kRevivalPercentPerPoint) return;
  unit.stepStates[static_cast<size_t>(slot)] = kStepPresent;
  // The top index has to grow together with the restored step, as the number of steps is read from
  // it elsewhere.
  ++unit.topStepIndex;
  ++unit.refitCount;
  ++formation.refitSuccesses;
}

void refillAmmunition(UnitRecord& unit, const UnitRecord& headquarters) {
  if (unit.unitType != kUnitTypeCombat && unit.unitType != kUnitTypeArtillery) return;
  // A unit above its maximum keeps what it has; without this return the minimum below would cut it
  // down.
  if (unit.bullets >= unit.bulletsMax) return;
  unit.bullets = static_cast<uint8_t>(std::min(unit.bullets + headquarters.hqRefitAttack, int{unit.bulletsMax}));
}

bool standsOnSuppliedHex(const UnitRecord& unit) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, unit.column, unit.row);
  // Supply is read for the unit's own country, so the same hex may serve one unit and not another.
  return cell != nullptr && hexField(*cell, supplyLevelField(unit.country)) != kSupplyNone;
}

// Units that are on the map and play this turn: placed, not withdrawn, not
// still to arrive, travelling or held back.
bool takesPartInEndOfTurnRefit(const UnitRecord& unit) {
  return unit.side == gameState().sideToMove && unit.column != 0 && unit.row != 0 && unit.withdrawn == 0 &&
         unit.onMap != 0 && unit.arrivalTurn == 0 && unit.arrivalStatus < kFirstTravelStatus &&
         unit.alertStatus < kFirstHeldAlertStatus;
}

// Run directly, not as an order: every machine runs the end-of-turn refit itself.
void digInWhereItStands(int16_t unit) {
  if (const auto body = unitOrderBodyAtUnit(unit, kDigInValue)) executeDigIn(*body);
}

}  // namespace

void refitUnit(int16_t unitIndex, bool quiet) {
  GameDatabase& database = gameDatabase();
  UnitRecord* unit = recordAt(database.units, unitIndex);
  if (unit == nullptr) return;
  FormationRecord* formation = recordAt(database.formations, unit->formationIndex);
  const UnitRecord* headquarters = formation != nullptr ? recordAt(database.units, formation->hqUnit) : nullptr;
  // Nothing has been changed up to this point, so a unit that may not refit is left exactly as it
  // was.
  if (headquarters == nullptr || !canUnitRefit(unitIndex)) return;
  rollForLostStep(*unit, *headquarters, *formation);
  recoverDamagedSteps(unitIndex, true);
  // Sorted only after both the revival and the recovery have changed step states.
  sortUnitSteps(unitIndex);
  refillAmmunition(*unit, *headquarters);
  // A fort is never lowered to a dug-in position. The class is set directly, without executeDigIn,
  // because the unit is marked as acted just below.
  if (unit->entrenchClass != kEntrenchFort && entrenchRestriction(unitIndex) == kEntrenchAllowed) {
    unit->entrenchClass = kEntrenchDugIn;
  }
  markUnitActed(*unit, 0, true);
  unit->operationPoints = 0;
  unit->extraOperationPoints = 0;
  // The pass over all units calls this quietly and saves once at the end.
  if (!quiet) sessionServices().saveTurnEndState();
}

// Refits cannot be taken back; the undo marks stay as they are.
void issueRefitUnit(int16_t unit) {
  if (const auto body = unitOrderBodyAtSelection(unit, kRefitUnitValue)) postUnitOrder(kOrderRefitUnit, *body);
}

void executeRefitUnit(const UnitOrderBody& body) {
  if (recordAt(gameDatabase().units, body.unitIndex) == nullptr) return;
  refitUnit(body.unitIndex, false);
  refreshAfterUnitOrder(body, body.unitIndex);
}

int16_t refitEligibleUnits(int16_t& entrenchCount, bool queryOnly, bool countOnly) {
  auto& units = gameDatabase().units;
  const bool entrenchAll = getDisplayOption(SWITCH_ENTRENCH_ALL) != 0;
  int16_t refits = 0;
  int16_t entrenchments = 0;
  for (size_t index = 0; index < units.size(); ++index) {
    const auto unitIndex = static_cast<int16_t>(index);
    if (!takesPartInEndOfTurnRefit(units[index])) continue;
    const bool refitsHere = canUnitRefit(unitIndex);
    // A refitting unit is left out because refitUnit already digs it in where allowed, so each
    // unit lands in one of the two counts.
    const bool digsIn = !refitsHere && entrenchAll && standsOnSuppliedHex(units[index]) &&
                        entrenchRestriction(unitIndex) == kEntrenchAllowed;
    if (!refitsHere && !digsIn) continue;
    // The first eligible unit answers the query, and entrenchCount is left unwritten.
    if (queryOnly) return 1;
    if (refitsHere) ++refits;
    if (digsIn) ++entrenchments;
    // Counting stops short of any change, so the units stay as they are.
    if (countOnly) continue;
    if (refitsHere) {
      refitUnit(unitIndex, true);
    } else {
      digInWhereItStands(unitIndex);
    }
  }
  entrenchCount = entrenchments;
  if (countOnly) return refits;
  sessionServices().saveTurnEndState();
  mapView().requestPanelRedraw(13, 2);
  // A full run returns 0, not the number of refits; that number comes back only with countOnly.
  return 0;
}

}  // namespace vostrel
