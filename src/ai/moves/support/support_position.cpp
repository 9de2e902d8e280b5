/*
 * Scores the hexes a support unit can reach and orders its move to the best one.
 * `beginSupportPlacement` gathers the unit's traits and runs the movement search;
 * `valueSupportHex` then reads those path costs for each hex and sums the terms. The same
 * `SupportPlacement` is passed to every hex and collects parks, pontoon sites and bridge hexes on
 * the way, so valuing a hex changes state and the visiting order matters. `positionSupport` picks
 * the highest total, lets a noted political park override it, and derives the follow-up from what
 * was noted.
 */
#include "ai/moves/support/support_position.h"

#include <algorithm>

#include "ai/ai_work_marks.h"
#include "ai/moves/area_queries.h"
#include "ai/moves/destination_scan.h"
#include "ai/moves/move_hex_terms.h"
#include "ai/moves/support/bridge_work.h"
#include "ai/phases/active_units.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "data/records/ai/ai_operation_record.h"
#include "data/records/forces/unit_record.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/map/movement/move_search.h"
#include "rules/map/queries/map_queries_units.h"
#include "rules/map/selection/stack_selection_actions.h"
#include "rules/units/lookups/unit_oma_position.h"

namespace vostrel {
namespace {

constexpr int32_t kSupportRoleValue = 30000;
constexpr int kSupportFarAway = 40;

// Up to 40 points a hex closer than 40 hexes, `perHex` each.
int32_t supportNearnessTerm(int distance, int32_t perHex) {
  // At 10 a hex, a distance of 15 gives (40 - 15) * 10 = 250; from 40 hexes on the term is 0 and
  // does not turn negative.
  return (kSupportFarAway - std::min(distance, kSupportFarAway)) * perHex;
}

int supportDistance(int column1, int row1, int column2, int row2) {
  return hexDistance(static_cast<int16_t>(column1), static_cast<int16_t>(row1), static_cast<int16_t>(column2),
                     static_cast<int16_t>(row2));
}

bool supportFinished(int unit) { return aiUnitMarks(unit).aiFinished != 0; }

// Whether a finished unit of the side with the support role stands in the hex.
bool finishedRoleUnitInHex(const HexCell& cell, int side, uint8_t role, int leftOut) {
  // Unfinished units are passed over because they may still move away. The caller gives -1 as
  // `leftOut` when no unit is to be skipped.
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const int16_t index = unitSlot(cell, slot);
    const UnitRecord* other = unitRecordAt(index);
    if (other == nullptr || index == leftOut) continue;
    if (other->side == side && other->supportAction == role && supportFinished(index)) return true;
  }
  return false;
}

int countFinishedOfSide(const HexCell& cell, int side) {
  int count = 0;
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const int16_t index = unitSlot(cell, slot);
    const UnitRecord* other = unitRecordAt(index);
    if (other != nullptr && other->side == side && supportFinished(index)) ++count;
  }
  return count;
}

// Claims the hex for the unit's role when it has one here; only the first
// role whose kind of hex this is is tried, even when its own test fails.
void applySupportRole(SupportPlacement& placement, int column, int row, const HexCell& cell, int spent,
                      SupportHexValue& value) {
  const uint16_t flags = areaFlagsOf(cell);
  // The nearer the enemy, the better the site: 3 hexes away gives 29700, 10 away gives 29000.
  const int32_t nearEnemyValue = kSupportRoleValue - 100 * hexEnemyDistance(cell);
  if (placement.political && (flags & kPoliticalPark) != 0) {
    // No role value is added for a park, since `positionSupport` goes to the noted park directly;
    // a later free park replaces an earlier one.
    if (politicalParkValue(placement.unit, column, row) > 0) {
      placement.politicalColumn = column;
      placement.politicalRow = row;
      value.claimed = true;
    }
  } else if (placement.bridging && (flags & kPontoonDeployment) != 0) {
    // The noted site is the last free one visited, which need not be the one with the highest
    // value. That it is set at all is what makes the pontoon follow-up due.
    if (isPontoonSiteFree(placement.unit, column, row)) {
      value.role = nearEnemyValue;
      placement.pontoonColumn = column;
      placement.pontoonRow = row;
      value.claimed = true;
    }
  } else if (placement.kind == kSupportAntiAircraft && (flags & kAaDeploymentArea) != 0) {
    if (!finishedRoleUnitInHex(cell, placement.side, kSupportActionAntiAir, -1)) {
      value.role = nearEnemyValue;
      value.claimed = true;
    }
  } else if (placement.blowRule && placement.fullyReady) {
    int16_t blowNumber = 0;
    // `blowCost` holds the lowest cost so far, so only a hex cheaper to reach than the earlier
    // blow hexes is noted and claimed. With costs of 6, 4 and 5 in visiting order, the first two
    // are claimed and the third is not.
    if (findBlowableHexside(placement.unit, column, row, blowNumber) != kNoHexside && spent < placement.blowCost) {
      placement.blowCost = spent;
      placement.blowColumn = column;
      placement.blowRow = row;
      value.claimed = true;
    }
  }
}

int32_t supportActivityValue(const SupportPlacement& placement, int column, int row, const HexCell& cell) {
  const uint16_t flags = areaFlagsOf(cell);
  // The 1 lets a hex with no other term still beat the starting best of 0 in `positionSupport`.
  int32_t value = 1 + hexClassTerm(flags, 20);
  // A defender ignores the objective and the probe term; it is drawn by the enemy's nearness and
  // the neighbouring hexes.
  if (placement.activity == kMoveDefend) {
    return value + enemyNearnessTerm(hexEnemyDistance(cell)) + defendNeighbourTerm(placement.side, column, row);
  }
  if (placement.targetColumn != 0) {
    value += objectiveApproachTerm(supportDistance(column, row, placement.targetColumn, placement.targetRow));
  }
  if (placement.activity == kMoveProbe) value += probeCrowdTerm(placement.side, column, row);
  return value;
}

// Beside the finished combat units, in the parks, or for a unit that
// attaches, with finished combat units that no finished support unit serves.
int32_t supportPlacementValue(const SupportPlacement& placement, const HexCell& cell) {
  bool selfHere = false;
  bool otherSupportHere = false;
  bool supportServed = false;
  int32_t finishedCombat = 0;
  int32_t finishedCombatSteps = 0;
  int32_t finishedOthers = 0;
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const int16_t index = unitSlot(cell, slot);
    const UnitRecord* other = unitRecordAt(index);
    if (other == nullptr || other->side != placement.side) continue;
    const bool support = other->unitType == kUnitTypeSupport;
    // Noted before the finished test, so support units that have yet to move count here too, and
    // the unit does not count itself as another support unit.
    if (support) (index == placement.unit ? selfHere : otherSupportHere) = true;
    if (!supportFinished(index)) continue;
    if (other->unitType == kUnitTypeCombat) {
      ++finishedCombat;
      // The index counts from 0, so a unit with `topStepIndex` 3 adds 4 steps, worth 400 points
      // below.
      finishedCombatSteps += other->topStepIndex + 1;
    } else {
      ++finishedOthers;
      if (support && placement.attaches) supportServed = true;
    }
  }
  // A unit that attaches looks at nothing but the company: 0 without finished combat units, 10000
  // with them, and 4000 if a finished support unit is already there.
  if (placement.attaches) {
    if (finishedCombat == 0) return 0;
    return supportServed ? 4000 : 10000;
  }
  const uint16_t flags = areaFlagsOf(cell);
  const int enemyDistance = hexEnemyDistance(cell);
  // Two finished combat units of 3 steps each, one finished support unit, the enemy 5 hexes away
  // and an HQ park give 600 + 10 + 600 + 1000 - 200 = 2010; the last term is for the other support
  // unit.
  int32_t value = 100 * finishedCombatSteps + 10 * finishedOthers;
  // Here distance from the enemy is rewarded, the reverse of the pontoon and anti-aircraft roles.
  value += enemyDistance < 2 ? 100 : enemyDistance < 4 ? 400 : 600;
  if ((flags & kHqPark) != 0) value += 1000;
  if ((flags & kArtilleryPark) != 0) value += 400;
  if (selfHere) value += 200;
  if (otherSupportHere) value -= 200;
  return value;
}

int32_t subStandardParkValue(const SupportPlacement& placement, int column, int row, const HexCell& cell) {
  const uint16_t flags = areaFlagsOf(cell);
  if (!placement.subStandardCombat || (flags & kSubStandardPark) == 0) return 0;
  const int finished = countFinishedOfSide(cell, placement.side);
  // Two finished units of the side fill the park for this purpose; a second one is accepted at a
  // lower base value.
  if (finished >= 2) return 0;
  const UnitRecord& unit = *unitRecordAt(placement.unit);
  int32_t value = finished == 1 ? 11400 : 12000;
  // An empty park 5 hexes away is worth 12000 + 350 = 12350 before the defensive and hex class
  // terms, and one with a finished unit 11750.
  value += supportNearnessTerm(supportDistance(unit.column, unit.row, column, row), 10);
  if ((flags & (kKeyDefensiveHex | kVitalDefensiveHex)) != 0) value += 800;
  return value + hexClassTerm(flags, 200);
}

}  // namespace

SupportPlacement beginSupportPlacement(int unit, int16_t kind) {
  SupportPlacement placement;
  placement.unit = unit;
  placement.kind = kind;
  const UnitRecord* record = unitRecordAt(unit);
  if (record == nullptr) return placement;
  // With no current operation this empty record is read in its place, so the code below needs no
  // null checks.
  static const AiOperationRecord kNoOperation{};
  const AiOperationRecord* current = currentOperationRecord();
  const AiOperationRecord& operation = current != nullptr ? *current : kNoOperation;

  placement.side = record->side;
  placement.operationPoints = unitOperationPoints(*record);
  // Blowing as a role asks for `canAct` above 1; a unit with exactly 1 gets no blow hex noted.
  placement.fullyReady = record->canAct > 1;
  placement.activity = moveActivity(operation);
  placement.blowRule = operation.bridgeAction == 3 || operation.bridgeAction == 4;
  const bool repairRule = operation.bridgeAction == 1 || operation.bridgeAction == 2;
  placement.bridging = record->supportAction == kSupportActionPontoons;
  placement.political = record->supportAction == kSupportActionPolitical;
  placement.subStandardCombat = record->unitType == kUnitTypeCombat && record->troopQuality == kTroopSubStandard;
  placement.attaches = record->refitAttachKind != 0 || record->refitAttachValue != 0;

  OperationAreaSummary summary;
  summarizeOperationArea(unit, &summary);
  // When the summary names no valid objective the target column stays 0, which drops the approach
  // term from every hex.
  if (const ObjectiveRecord* objective = recordAt(gameDatabase().objectives, summary.targetObjective)) {
    placement.targetColumn = objective->column;
    placement.targetRow = objective->row;
  }

  const bool repairing = repairRule && record->canRepairBridge == 1;
  const bool extended = placement.activity == kMoveDefend || repairing;
  // The search must come before the repair target is chosen, because that choice reads path costs,
  // as `valueSupportHex` does later. Another search run before the scan ends would replace the
  // costs it relies on.
  searchUnitMoveRange(unit, extended, 0, false);
  if (repairing) {
    const BridgeRepairTarget target = chooseBridgeRepairTarget(unit, placement.activity == kMoveAssault);
    if (target.column != 0 && target.row != 0) {
      placement.repairColumn = target.column;
      placement.repairRow = target.row;
    }
  }
  return placement;
}

SupportHexValue valueSupportHex(SupportPlacement& placement, int column, int row) {
  SupportHexValue value;
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr || unitRecordAt(placement.unit) == nullptr) return value;
  const int cost = pathCostAt(column, row);
  // Path costs carry 10 on top of the points spent, which leaves 0 free to mean unreached. A cost
  // of 16 spends 6 points: enough for a unit with 6, too much for one with 5.
  const int spent = cost - 10;
  if (cost == 0 || spent > placement.operationPoints) return value;
  const uint16_t flags = areaFlagsOf(*cell);
  if (!hexHasRoomForUnit(placement.unit, column, row, nullptr) || isHeldByEnemyOfSideToMove(*cell) ||
      !isOperationAreaHex(*cell) || (flags & kNoGoArea) != 0) {
    return value;
  }
  value.candidate = true;

  // Runs before the exit and placement steps, since an exit wipes the role value set here and a
  // claim suppresses the placement term.
  applySupportRole(placement, column, row, *cell, spent, value);
  if (placement.repairColumn != 0) {
    value.repair = supportNearnessTerm(supportDistance(column, row, placement.repairColumn, placement.repairRow), 10);
  }
  if ((flags & kExitUnitsHere) != 0) {
    // An exit position of the unit outweighs its role and the bridge work.
    if (findUnitOmaPosition(placement.unit, column, row)) {
      value.exit = true;
      // Only the values are cleared; a pontoon site or bridge hex noted on `placement` stays noted
      // and still decides the follow-up.
      value.role = 0;
      value.repair = 0;
      value.activity = kSupportRoleValue;
    }
  } else {
    value.activity = supportActivityValue(placement, column, row, *cell);
  }
  // The exit flag is known only now, so it is copied here when this hex is the park just noted.
  if (placement.politicalColumn == column && placement.politicalRow == row) placement.politicalIsExit = value.exit;
  if (!value.claimed) value.placement = supportPlacementValue(placement, *cell);
  value.subStandardPark = subStandardParkValue(placement, column, row, *cell);
  return value;
}

MoveFollowUp positionSupport(int unit, int16_t kind) {
  const UnitRecord* record = unitRecordAt(unit);
  if (record == nullptr) return FOLLOW_UP_NONE;
  SupportPlacement placement = beginSupportPlacement(unit, kind);
  // The object lives until the function returns, so it covers both the scan and the move order.
  const LiftedMover lifted(unit);

  int32_t bestValue = 0;
  int destinationColumn = 0;
  int destinationRow = 0;
  bool destinationIsExit = false;
  forEachDestinationHex(unit, DestinationSupply::kKeepInSupply, [&](int column, int row, HexCell&) {
    const SupportHexValue value = valueSupportHex(placement, column, row);
    // Each visited hex is valued before this test, so sites are noted even on hexes that lose. On
    // a tie the first hex visited stays the choice.
    if (!value.candidate || value.total() <= bestValue) return;
    bestValue = value.total();
    destinationColumn = column;
    destinationRow = row;
    destinationIsExit = value.exit;
  });

  // A political unit goes to the last free park it could reach, however its
  // value compares.
  if (placement.political && placement.politicalColumn != 0) {
    destinationColumn = placement.politicalColumn;
    destinationRow = placement.politicalRow;
    destinationIsExit = placement.politicalIsExit;
  }
  const HexCell* ownHex = hexAt(gameDatabase().hexMap, record->column, record->row);
  const bool hasDestination = destinationColumn != 0 && destinationRow != 0;
  // A unit already inside the area stays put when nothing scored; only one outside it, or without
  // a valid hex, is sent to the nearest area hex.
  if (!hasDestination && (ownHex == nullptr || !isOperationAreaHex(*ownHex))) {
    const AreaHexChoice fallback = nearestAreaHexByCost(unit);
    destinationColumn = fallback.column;
    destinationRow = fallback.row;
  }
  // No move is ordered when the choice is the hex the unit stands on, yet the follow-up below is
  // still returned.
  if (destinationColumn != 0 && destinationRow != 0 &&
      (destinationColumn != record->column || destinationRow != record->row)) {
    selectUnitForMove(unit, destinationColumn, destinationRow);
  }

  // Only one follow-up can be returned, and a pontoon comes before a bridge to blow, which comes
  // before an exit. The first two depend on a site having been noted, not on the destination.
  if (placement.pontoonColumn != 0) return FOLLOW_UP_PONTOON;
  if (placement.blowColumn != 0) return FOLLOW_UP_BLOW_BRIDGE;
  return destinationIsExit ? FOLLOW_UP_EXIT : FOLLOW_UP_NONE;
}

int32_t politicalParkValue(int unit, int column, int row) {
  const UnitRecord* record = unitRecordAt(unit);
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (record == nullptr || cell == nullptr) return 0;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& other = units[index];
    if (!isUnitOnMapAndActive(other) || other.side != gameState().sideToMove) continue;
    if (!supportFinished(static_cast<int>(index)) || other.unitType != kUnitTypeSupport) continue;
    if (other.supportAction != kSupportActionPolitical) continue;
    // Catches a finished political unit whose recorded target is this park even while it stands
    // elsewhere; the hex check after the loop catches one already there.
    if (other.moveTargetColumn == column && other.moveTargetRow == row) return 0;
  }
  if (finishedRoleUnitInHex(*cell, record->side, kSupportActionPolitical, unit)) return 0;
  // A park 12 hexes away is worth 30000 - 1200 = 28800. `applySupportRole` tests only whether the
  // result is above 0, so the distance does not rank parks there.
  return kSupportRoleValue - 100 * supportDistance(record->column, record->row, column, row);
}

}  // namespace vostrel
