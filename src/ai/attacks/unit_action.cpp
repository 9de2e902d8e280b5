#include "ai/attacks/unit_action.h"

#include <algorithm>

#include "ai/ai_work_marks.h"
#include "ai/attacks/attack_decision.h"
#include "ai/attacks/attacker_moves.h"
#include "ai/attacks/support_fire.h"
#include "ai/driver/computer_turn_driver.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "rules/battles/battle_attackers.h"
#include "rules/battles/battle_commit.h"
#include "rules/battles/battle_setup.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/map_view_services.h"
#include "rules/map/marks/combat_hex_mark.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/selection/stack_selection_actions.h"
#include "rules/orders/order_pipeline.h"
#include "rules/screen_services.h"
#include "rules/units/values/unit_quality.h"

namespace vostrel {

namespace {

// The operation's strong-point rule that drops an attack whose strong point fell.
constexpr uint8_t kReevaluateOnStrongPointLoss = 0;
// Failures in a row on one target, counted from 0, after which it is abandoned.
constexpr uint8_t kFailuresBeforeAbandon = 5;

AttackMatrixEntry& plannedEntry() { return aiAttackState().entry; }

bool isStrongPointPlan() { return (plannedEntry().flags & kEntryStrongPointTarget) != 0; }

// The listed attackers that exist, in slot order.
template <typename Visit>
void forEachPlannedAttacker(Visit visit) {
  for (const int16_t index : plannedEntry().attackers) {
    if (UnitRecord* unit = unitRecordAt(index)) visit(index, *unit);
  }
}

void finishPlannedAttack() {
  markCombatHex(-1, -1, false);
  mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawDirtyHexes);
  mapView().requestAllPanelsRedraw();
  takeBattleChangedFlag(1);
  screenServices().redrawScreenControls(true);
}

void clearPlannedAttack() { plannedEntry() = AttackMatrixEntry{}; }

int16_t dropPlannedAttack() {
  finishPlannedAttack();
  clearPlannedAttack();
  return 0;
}

// After the battle: fire at a defender that got away, one step a call.
int16_t stepPursuitFire(AiAttackState& state) {
  const int16_t target = pickPursuitTarget();
  const UnitRecord* unit = unitRecordAt(target);
  if (unit == nullptr) {
    state.attackStage = kAttackFinished;
    return 0;
  }
  if (stepSupportFire(unit->column, unit->row) == 1) {
    state.attackStage = kPursuitFireUnderWay;
    state.moveIssued = 1;
    return 1;
  }
  state.attackStage = kAttackFinished;
  return 0;
}

bool plannedTargetHasDefence(const AttackMatrixEntry& entry) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, entry.targetColumn, entry.targetRow);
  return cell != nullptr && (topUnit(*cell) != kNoIndex || strongPoint(*cell) != kNoIndex);
}

// Preparation of every call: 1 when the plan is dropped or the fire support
// took this call; `answer` then holds the result.
bool preparePlannedAttack(const BattleRecord& battle, int16_t& answer) {
  AiAttackState& state = aiAttackState();
  setupComputerBattle(plannedEntry().targetColumn, plannedEntry().targetRow, state.attackingCountry);
  const AiOperationRecord* operation = currentOperationRecord();
  if (isStrongPointPlan() && battle.strongPoint == kNoIndex && operation != nullptr &&
      operation->strongPointRule == kReevaluateOnStrongPointLoss) {
    answer = dropPlannedAttack();
    return true;
  }
  if ((plannedEntry().flags & kEntryBattleFought) != 0) {
    clearPlannedAttack();
    answer = 0;
    return true;
  }
  if (!plannedTargetHasDefence(plannedEntry())) {
    answer = dropPlannedAttack();
    return true;
  }
  if (stepSupportFire(plannedEntry().targetColumn, plannedEntry().targetRow) == 1) {
    state.moveIssued = 1;
    answer = 1;
    return true;
  }
  return false;
}

void commitEveryAttacker() {
  forEachPlannedAttacker([](int16_t index, UnitRecord&) {
    aiUnitMarks(index).fAiLeave = 1;
    commitUnitToBattle(index);
  });
  aiAttackState().moveIssued = 1;
}

// A strong point is best attacked by a unit of step quality first: while
// none of those stands next to it, only they move.
bool onlyQualityAttackersMove(const BattleRecord& battle) {
  if (!isStrongPointPlan() || battle.strongPoint == kNoIndex) return false;
  bool anyQuality = false;
  bool qualityAdjacent = false;
  forEachPlannedAttacker([&](int16_t index, UnitRecord& unit) {
    if (unitStepQualityModifier(index, -1) <= 0) return;
    anyQuality = true;
    if (hexDistance(plannedEntry().targetColumn, plannedEntry().targetRow, unit.column, unit.row) == 1) qualityAdjacent = true;
  });
  return anyQuality && !qualityAdjacent;
}

int16_t fightPlannedBattle() {
  setExecutingAiOrder();
  resolveBattle(1);
  forEachPlannedAttacker([](int16_t, UnitRecord& unit) { unit.aiAttackMark = 0; });
  plannedEntry().flags |= kEntryBattleFought;
  stopOrPauseAfterBattle();
  markCombatHex(plannedEntry().targetColumn, plannedEntry().targetRow, false);
  mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawDirtyHexes);
  return 1;
}

// No attacker could be moved: the same target failing again and again is
// given up for the turn.
void rememberFailedTarget() {
  AiAttackState& state = aiAttackState();
  if (state.failedColumn == plannedEntry().targetColumn && state.failedRow == plannedEntry().targetRow) {
    if (state.failureCount >= kFailuresBeforeAbandon) {
      if (HexCell* cell = hexAt(gameDatabase().hexMap, plannedEntry().targetColumn, plannedEntry().targetRow)) {
        setHexField(*cell, kAiMark23, 1);
      }
    }
    state.failureCount = static_cast<uint8_t>(std::min(state.failureCount + 1, 255));
    return;
  }
  state.failedColumn = plannedEntry().targetColumn;
  state.failedRow = plannedEntry().targetRow;
  state.failureCount = 0;
}

int16_t moveNextAttacker(bool onlyQualityAttackers) {
  AiAttackState& state = aiAttackState();
  state.moveIssued = 0;
  if ((plannedEntry().flags & kEntryCommitAll) != 0) return dropPlannedAttack();
  const int slot = chooseAttackerToMove(plannedEntry(), onlyQualityAttackers);
  if (slot < 0) {
    rememberFailedTarget();
    return dropPlannedAttack();
  }
  const auto index = static_cast<size_t>(slot);
  const int16_t unit = plannedEntry().attackers[index];
  aiUnitMarks(unit).fAiLeave = 1;
  aiUnitMarks(unit).attackMoveMark = 1;
  selectUnitForMove(unit, plannedEntry().fromColumn[index], plannedEntry().fromRow[index]);
  state.moveIssued = 1;
  return 1;
}

}  // namespace

AiAttackState& aiAttackState() {
  static AiAttackState state;
  return state;
}

void forgetPlannedAttack() { aiAttackState() = AiAttackState{}; }

void beginPlannedAttack(const AttackMatrixEntry& entry, int16_t moveOnly) {
  AiAttackState& state = aiAttackState();
  state.supportFireStep = kSupportFireStart;
  state.entry = entry;
  state.moveOnly = moveOnly;
  const HexCell* target = hexAt(gameDatabase().hexMap, entry.targetColumn, entry.targetRow);
  for (size_t slot = 0; slot < state.defenders.size(); ++slot) {
    state.defenders[slot] = target != nullptr ? unitSlot(*target, static_cast<int>(slot)) : kNoIndex;
  }
  state.attackStage = moveOnly != 0 ? kAttackFinished : kAttackUnderWay;
  state.targetStrongPoint = target != nullptr ? strongPoint(*target) : kNoIndex;
  state.attackingCountry = entry.attackingCountry;
  state.pursuitTarget = -1;
  forEachPlannedAttacker([moveOnly](int16_t index, UnitRecord&) {
    AiUnitMarks& marks = aiUnitMarks(index);
    marks.aiAccept = 0;
    marks.fAiLeave = moveOnly == 0 ? 1 : 0;
  });
}

// Every caller passes moveOnly 0; a plan to be moved without a battle is not
// carried out and ends at once.
int16_t stepAiUnitAction(int16_t moveOnly) {
  AiAttackState& state = aiAttackState();
  const BattleRecord& battle = currentBattleRecord(0);
  if (isMoveAnimationRunning() != 0) return 1;
  if (moveOnly != 0 || state.moveOnly != 0) return dropPlannedAttack();
  const bool resolved = bitsOf(battle.stateFlags, kResolved) != 0;
  if ((resolved || state.attackStage == kPursuitFireUnderWay) && state.attackStage != kAttackFinished) {
    return stepPursuitFire(state);
  }
  if (wasBridgeBlown() != 0) return dropPlannedAttack();

  int16_t answer = 0;
  if (preparePlannedAttack(battle, answer)) return answer;
  if ((plannedEntry().flags & kEntryCommitAll) != 0) commitEveryAttacker();

  bool onlyQualityAttackers = false;
  if (state.moveIssued == 1) {
    state.moveIssued = 0;
    setupComputerBattle(plannedEntry().targetColumn, plannedEntry().targetRow, state.attackingCountry);
    BattleRecord& evaluated = currentBattleRecord(0);
    onlyQualityAttackers = onlyQualityAttackersMove(evaluated);
    if (!onlyQualityAttackers) {
      int16_t giveUp = 0;
      if (decideAiAttack(evaluated, giveUp) == 1) return fightPlannedBattle();
      // A battle given up is a failure like one that no attacker can reach:
      // otherwise the same attack is chosen again and the phase never ends.
      if (giveUp != 0) {
        rememberFailedTarget();
        return dropPlannedAttack();
      }
    }
  }
  return moveNextAttacker(onlyQualityAttackers);
}

int16_t isPlannedBattleFought() { return (plannedEntry().flags & kEntryBattleFought) != 0 ? 1 : 0; }

}  // namespace vostrel
