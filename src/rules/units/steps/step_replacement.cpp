/*
 * Decides whether a unit may get one step back from its country's replacement pool, and issues,
 * carries out and undoes the order for it. The kind found by unitReplacementKind travels in the
 * order body's value, so execution and undo address the same pool without deciding again.
 * Execution raises the top step index by one slot and has the slots sorted; undo gives back only
 * the pool point.
 */
#include "rules/units/steps/step_replacement.h"

#include <cstddef>

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/map_view_services.h"
#include "rules/map/selection/selection_membership.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/undo/unit_order_undo.h"
#include "rules/placements/placement_panel.h"
#include "rules/units/orders/unit_order_issue.h"
#include "rules/units/values/unit_readiness.h"
#include "rules/units/steps/unit_steps.h"

namespace vostrel {

namespace {

// The country pool a replacement of this kind draws on; none for another kind.
uint8_t* replacementPool(const UnitRecord& unit, int kind) {
  // The result points into the country record, so the callers change the pool in place. It is null
  // for a country without a record too.
  CountryRecord* country = countryRecord(unit.country);
  if (country == nullptr) return nullptr;
  if (kind == kReplaceFromInfantryPool) return &country->infantryPool;
  if (kind == kReplaceFromMechanizedPool) return &country->mechanizedPool;
  return nullptr;
}

// The other two results of unitReplacementKind, 0 and 15, can also arrive in an order body; this
// test keeps them from restoring a step.
bool isReplacementKind(int kind) { return kind == kReplaceFromInfantryPool || kind == kReplaceFromMechanizedPool; }

// A step that was damaged rather than plainly lost comes back: the unit may
// again take one loss as a damaged step.
void regainRecoverableLoss(UnitRecord& unit) {
  // A count of 0 means no limit and stays 0. A used-up count goes back to 1, and the increment
  // stops at 255 because a wrap to 0 would lift the limit.
  if (unit.autoPool == kNoRecoverableLossLeft) {
    unit.autoPool = 1;
  } else if (unit.autoPool != 0 && unit.autoPool < UINT8_MAX) {
    ++unit.autoPool;
  }
}

}  // namespace

int unitReplacementKind(int unit, bool ignoreState, bool force) {
  GameDatabase& database = gameDatabase();
  const UnitRecord* record = recordAt(database.units, unit);
  if (record == nullptr || record->unitType != kUnitTypeCombat || record->replacementClass == 0) {
    return kTakesNoReplacements;
  }
  // Neither ignoreState nor force gets past this check.
  if (record->replacementAllowed == 0) return kNoReplacementNow;
  if (!ignoreState && (record->canAct == 0 || highestDamagedStepIndex(unit) == -1 || record->suppliedThisTurn == 0)) {
    return kNoReplacementNow;
  }
  const CountryRecord* country = countryRecord(record->country);
  if (record->replacementClass == kInfantryReplacementClass) {
    // A missing country counts as an empty pool. With force the pool kind is still returned, and
    // replacementPool later yields null for it.
    const bool poolEmpty = country == nullptr || country->infantryPool == 0;
    return !force && poolEmpty ? kNoReplacementNow : kReplaceFromInfantryPool;
  }
  if (record->replacementClass == kMechanizedReplacementClass) {
    const bool poolEmpty = country == nullptr || country->mechanizedPool == 0;
    return !force && poolEmpty ? kNoReplacementNow : kReplaceFromMechanizedPool;
  }
  return kNoReplacementNow;
}

void issueReplaceStep(int16_t unit) {
  const auto body = unitOrderBodyAtUnit(unit, static_cast<int16_t>(unitReplacementKind(unit, false, false)));
  if (!body) return;
  // The snapshot comes before the post, so that it holds the unit as it was before the step
  // returns.
  markOnlyOrderUnitForUndo(*body);
  takeReplaceStepUndoSnapshot(*body);
  postUnitOrder(kOrderReplaceStep, *body);
}

void executeReplaceStep(const UnitOrderBody& body) {
  UnitRecord* unit = recordAt(gameDatabase().units, body.unitIndex);
  if (unit == nullptr || !isReplacementKind(body.value)) return;
  // The next slot above the present steps must exist for a step to come back.
  const size_t slot = static_cast<size_t>(unit->topStepIndex) + 1;
  if (slot >= unit->stepStates.size()) return;
  if (uint8_t* pool = replacementPool(*unit, body.value); pool != nullptr && *pool > 0) --*pool;
  markUnitActed(*unit, kActedReplacement, true);
  useUnitSupplyPoint(*unit);
  unit->topStepIndex = static_cast<uint8_t>(slot);
  uint8_t& state = unit->stepStates[slot];
  // Must read the old state before the next line overwrites it: only a slot that was neither
  // plainly lost nor waiting for a refit gives a recoverable loss back.
  if (state != kStepLost && state != kStepAwaitingRefit) regainRecoverableLoss(*unit);
  state = kStepPresent;
  sortUnitSteps(body.unitIndex);
  bool isMoving = false;
  if (!isUnitInSelectedStack(body.unitIndex, isMoving)) return;
  computePlacementAssets();
  for (int32_t panel : {12, 4, 2}) mapView().requestPanelRedraw(panel, 1);
}

void undoReplaceStep(const UnitOrderBody& body) {
  const UnitRecord* unit = recordAt(gameDatabase().units, body.unitIndex);
  if (unit == nullptr) return;
  if (uint8_t* pool = replacementPool(*unit, body.value); pool != nullptr && *pool < UINT8_MAX) ++*pool;
  for (int32_t panel : {12, 4}) mapView().requestPanelRedraw(panel, 1);
}

}  // namespace vostrel
