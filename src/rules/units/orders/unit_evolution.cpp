/*
 * Replaces units by their successors at the start of a side's turn and retires those whose
 * withdrawal is due. Chains and merge runs are read from evolveKind and the order of a side's
 * units in the list, so reordering the list would change them. The first walk handles withdrawals
 * and merges, the second evolutions, each carrying a small state from unit to unit. A replacement
 * calls takeOverFrom before closeLinkedUnit, since closing overwrites the group position the new
 * unit inherits.
 */
#include "rules/units/orders/unit_evolution.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/formations/formation_rebuild.h"
#include "rules/map/movement/move_cost_grid.h"
#include "rules/map/queries/unit_supply_checks.h"
#include "rules/units/lookups/unit_hex_state.h"
#include "rules/units/lookups/unit_lane.h"
#include "rules/units/steps/unit_steps.h"

namespace vostrel {

namespace {

std::vector<UnitRecord>& units() { return gameDatabase().units; }

bool isLinkKind(uint8_t kind) {
  return kind == kEvolveStart || kind == kEvolveMember || kind == kMergeStart || kind == kPartialStart ||
         kind == kPartialMember;
}

uint8_t readyToActValue(const UnitRecord& unit) {
  return unit.unitType == kUnitTypeCombat || unit.unitType == kUnitTypeArtillery ? 2 : 1;
}

void markSuppliedForTurn(UnitRecord& unit) {
  unit.inSupply = 1;
  unit.suppliedThisTurn = 1;
  unit.canAct = readyToActValue(unit);
  unit.drewSupply = 0;
}

// A unit at sea moves as far as its lane allows; without a lane it cannot move.
void takeOverAtSea(int unitIndex, UnitRecord& unit) {
  const int lane = unitTerrainFeatureCode(unitIndex, nullptr);
  unit.extraOperationPoints = 0;
  if (lane < 0 || lane >= kLaneCount) {
    unit.operationPoints = 0;
    return;
  }
  const TerrainTypeRecord& laneType = gameDatabase().terrainTypes[static_cast<size_t>(kTerrainFirstLane + lane)];
  unit.operationPoints = laneType.moveCostGood[0];
  if (laneType.landingChoice != kNavalLandingChoice) return;
  markSuppliedForTurn(unit);
  unit.onNavalLane = 1;
}

void takeOverSteps(int newIndex, UnitRecord& unit, int oldIndex, const UnitRecord& old) {
  // Step states are copied only when both units have the same top step index; otherwise the new
  // unit keeps the states already in its record.
  if (unitTopStepIndex(newIndex) == unitTopStepIndex(oldIndex)) {
    unit.topStepIndex = old.topStepIndex;
    unit.stepStates = old.stepStates;
  }
  if (unit.autoRepair != 0 && old.autoRepair != 0) unit.autoPool = old.autoPool;
  // The old unit's leftover points are capped by the new unit's allowance: with unitOps 6, an old
  // unit with 4 left gives 4 and one with 8 gives 6.
  unit.extraOperationPoints = std::min(unit.hqExtraOps, old.extraOperationPoints);
  unit.operationPoints = std::min(unit.unitOps, old.operationPoints);
  markSuppliedForTurn(unit);
}

bool hexHasControlAndTerrain(int column, int row) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  return cell != nullptr && hexField(*cell, kControl) != 0 && hexField(*cell, kTerrain) != 0;
}

// Carried from one merge start to the next. mergeDone means the run is settled for this turn
// without a merge, mergeApplied that the target has taken over, and inRun that a live start was
// seen.
struct MergeRun {
  bool mergeDone = false;
  bool mergeApplied = false;
  bool inRun = false;
};

// One unit of the first walk: scheduled withdrawals and merge runs.
void runWithdrawalOrMerge(int index, MergeRun& run) {
  UnitRecord& unit = units()[static_cast<size_t>(index)];
  const int turn = gameState().turn;
  if (unit.withdrawalTurn != 0 && unit.withdrawalTurn <= turn && unit.arrivalTurn != kLinkClosedTurn &&
      unit.withdrawn == 0) {
    closeLinkedUnit(index, false);
    return;
  }
  // A merge unit left without a run never arrives.
  if (unit.evolveKind == kMergeTarget && unit.linkActive == 0 && !run.inRun) closeLinkedUnit(index, true);
  if (unit.evolveKind != kMergeStart) {
    run = {};
    return;
  }
  // A start that is not live does not set inRun, so a run with no live start left gets its target
  // closed above.
  if (unit.linkActive == 0 || unit.withdrawn != 0) return;
  const int targetIndex = nextLinkedUnit(index);
  UnitRecord* target = recordAt(units(), targetIndex);
  const bool targetDue = target != nullptr && target->arrivalTurn == turn;
  // Only the first live start's supply is tested. Being out of supply puts the target off by one
  // turn, so one due on turn 5 becomes due on turn 6.
  if (!run.inRun && unit.inSupply == 0 && targetDue) {
    ++target->arrivalTurn;
    run.mergeDone = true;
  }
  run.inRun = true;
  // mergeApplied is tested first because takeOverFrom has set the target's arrivalTurn to 0 and it
  // no longer looks due. With two starts and a target due now, the target takes the first start's
  // place and the second is just closed.
  if (run.mergeApplied) {
    closeLinkedUnit(index, true);
  } else if (run.mergeDone) {
    return;
  } else if (!targetDue) {
    run.mergeDone = true;
  } else if (unit.atSea != 0 || unit.arrivalTurn != 0 || canMoveTypeEnterHex(targetIndex, unit.column, unit.row) == 0) {
    ++target->arrivalTurn;
    run.mergeDone = true;
  } else {
    takeOverFrom(targetIndex, index, false);
    closeLinkedUnit(index, true);
    run.mergeApplied = true;
  }
}

// count is 0 until a delay, then the earliest turn on which the next member may arrive; blocked is
// set by a withdrawn unit and closes the members behind it.
struct EvolveChain {
  int count = 0;
  bool blocked = false;
  int previous = -1;
};

// Whether the member must wait a turn before it replaces `previous`.
bool evolutionDelayed(int index, const UnitRecord& unit, const UnitRecord& previous) {
  const bool noMove = unit.unitOps == 0 && unit.hqExtraOps == 0;
  if (previous.inSupply == 0 || previous.arrivalTurn != 0) return true;
  // A unit without movement may replace the old one even at sea or in a hex it could not enter.
  if (noMove) return false;
  return previous.atSea != 0 || canMoveTypeEnterHex(index, previous.column, previous.row) == 0;
}

// One unit of the second walk: evolve chains.
void runEvolution(int index, EvolveChain& chain) {
  UnitRecord& unit = units()[static_cast<size_t>(index)];
  const uint8_t kind = unit.evolveKind;
  if (kind != kEvolveMember && kind != kPartialMember) chain = {};
  if (kind == kEvolveNone || kind == kMergeStart || kind == kMergeTarget) return;
  if (chain.blocked) {
    closeLinkedUnit(index, false);
    return;
  }
  if (unit.withdrawn != 0) {
    chain.blocked = true;
    return;
  }
  if (chain.count != 0) {
    // A member due on turn 5 and held back moves to 6 and sets count to 6; the next is then due no
    // earlier than 6, and the one after no earlier than 7.
    unit.arrivalTurn = static_cast<uint8_t>(std::max<int>(unit.arrivalTurn, chain.count));
    ++chain.count;
  }
  UnitRecord* previous = recordAt(units(), chain.previous);
  if (unit.arrivalTurn == gameState().turn && previous != nullptr) {
    if (evolutionDelayed(index, unit, *previous)) {
      ++unit.arrivalTurn;
      chain.count = unit.arrivalTurn;
    } else {
      takeOverFrom(index, chain.previous, kind == kPartialStart || kind == kPartialMember);
      closeLinkedUnit(chain.previous, true);
    }
  }
  chain.previous = index;
}

template <typename Step>
void forEachUnitOfSideToMove(Step step) {
  const int side = gameState().sideToMove;
  for (size_t index = 0; index < units().size(); ++index) {
    if (units()[index].side == side) step(static_cast<int>(index));
  }
}

}  // namespace

// The links are rebuilt last because both walks can change group positions.
void runUnitLinksAtTurnStart() {
  MergeRun run;
  forEachUnitOfSideToMove([&](int index) { runWithdrawalOrMerge(index, run); });
  EvolveChain chain;
  forEachUnitOfSideToMove([&](int index) { runEvolution(index, chain); });
  rebuildFormationLinks(false);
}

// Looks forward from the unit, past other sides, further merge starts and closed members, and
// stops at a unit that belongs to no chain or opens a new one. With two live merge starts and a
// target in a row, both starts therefore get the target.
int nextLinkedUnit(int unitIndex) {
  const UnitRecord* unit = recordAt(units(), unitIndex);
  if (unit == nullptr || !isLinkKind(unit->evolveKind)) return -1;
  if (unit->arrivalTurn == kLinkClosedTurn || unit->linkActive == 0) return -1;
  for (size_t index = static_cast<size_t>(unitIndex) + 1; index < units().size(); ++index) {
    const UnitRecord& next = units()[index];
    // A chain or run lies within its side's units.
    if (next.side != unit->side) continue;
    const uint8_t kind = next.evolveKind;
    if (kind == kEvolveNone || kind == kEvolveStart || kind == kPartialStart) return -1;
    if (kind == kMergeStart || next.arrivalTurn == kLinkClosedTurn) continue;
    return static_cast<int>(index);
  }
  return -1;
}

bool isUnitLinkOpen(int unitIndex) {
  const UnitRecord* unit = recordAt(units(), unitIndex);
  if (unit == nullptr || unit->evolveKind == kEvolveNone) return false;
  return unit->arrivalTurn == kLinkClosedTurn || unit->linkActive == 0;
}

bool isFirstUnitOfLinkKind3(int unitIndex) {
  const UnitRecord* unit = recordAt(units(), unitIndex);
  if (unit == nullptr || unit->evolveKind != kMergeStart) return false;
  for (int index = unitIndex - 1; index >= 0; --index) {
    const UnitRecord& before = units()[static_cast<size_t>(index)];
    if (before.side == unit->side) return before.evolveKind != kMergeStart;
  }
  return true;
}

void closeLinkedUnit(int unitIndex, bool dropFromFormation) {
  UnitRecord* unit = recordAt(units(), unitIndex);
  if (unit == nullptr) return;
  unit->arrivalTurn = kLinkClosedTurn;
  unit->linkActive = 0;
  unit->onMap = 0;
  if (dropFromFormation) unit->groupPosition = kGroupPositionTakenOut;
}

void takeOverFrom(int newIndex, int oldIndex, bool partial) {
  UnitRecord* unit = recordAt(units(), newIndex);
  const UnitRecord* old = recordAt(units(), oldIndex);
  // A unit already live is left untouched, so it cannot take over twice.
  if (unit == nullptr || old == nullptr || unit->linkActive != 0) return;
  unit->groupPosition = old->groupPosition;
  unit->column = old->column;
  unit->row = old->row;
  unit->linkActive = 1;
  unit->arrivalTurn = 0;
  unit->onMap = 1;
  unit->attachedToHq = old->attachedToHq;
  if (unit->unitType == kUnitTypeHeadquarters) {
    unit->supplySourceIndex = old->supplySourceIndex;
    unit->hqTraced = old->hqTraced;
    unit->hqFullSupply = old->hqFullSupply;
  }
  if (!hexHasControlAndTerrain(old->column, old->row)) setUnitStateFromHex(newIndex);
  if (partial) {
    takeOverSteps(newIndex, *unit, oldIndex, *old);
  } else if (unit->atSea != 0) {
    takeOverAtSea(newIndex, *unit);
  } else {
    // A full replacement on land starts fresh, with full supply and points, and keeps its own
    // steps; only the partial kinds inherit the old unit's wear.
    unit->carriedSupply = unit->supplyMax;
    unit->operationPoints = unit->unitOps;
    unit->extraOperationPoints = unit->hqExtraOps;
    checkUnitSupplyAtHex(newIndex, unit->column, unit->row);
  }
}

}  // namespace vostrel
