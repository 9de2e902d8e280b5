#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/moves/area_queries.h"
#include "ai/moves/combat/combat_move_destination.h"
#include "ai/moves/pending_move.h"
#include "ai/phases/action_cycle.h"
#include "ai/phases/ai_phase_fixture.h"
#include "data/game_database.h"
#include "data/records/ai/ai_operation_record.h"
#include "data/records/map/hex_cell.h"
#include "rules/map/movement/move_animation.h"

namespace vostrel::test {

// The 8 x 8 map of the phase tests (one operation point a hex) with no enemy
// near any hex and four units allowed to a hex.
class CombatMoveTest : public AiPhaseTest {
protected:
  void TearDown() override {
    resetPendingMove();
    AiPhaseTest::TearDown();
  }

  static void buildUnits(std::vector<SmallMapUnit> units) {
    build({.units = std::move(units)});
    gameDatabase().sideRules.axisRules.stackLimit = 4;
    gameDatabase().sideRules.alliedRules.stackLimit = 4;
    for (auto& column : gameDatabase().hexMap) {
      for (HexCell& hex : column) setHexField(hex, kNearestEnemyDistance, 255);
    }
    resetPendingMove();
  }

  static AiOperationRecord operationOf(uint8_t activity, std::vector<AiAreaHex> area) {
    AiOperationRecord operation;
    operation.activityLevel = activity;
    operation.areaHexes = std::move(area);
    return operation;
  }

  // A formation of side 1 following `operation`, made current; sub-group g
  // holds groups[g] in slot order, each with a range of 3. Its index.
  static int makeCurrent(const AiOperationRecord& operation, const std::vector<std::vector<int>>& groups) {
    const int formation = addFormation(addOperation(operation), 1, {});
    FormationRecord& record = gameDatabase().formations[static_cast<size_t>(formation)];
    for (size_t group = 0; group < groups.size(); ++group) {
      record.entryRange[group] = 3;
      for (size_t slot = 0; slot < groups[group].size(); ++slot) {
        const int member = groups[group][slot];
        record.entrySlots[group][slot] = static_cast<int16_t>(member);
        unit(member).formationIndex = static_cast<int16_t>(formation);
        unit(member).subFormation = static_cast<uint8_t>(group);
      }
    }
    makeFormationOperationCurrent(formation);
    return formation;
  }

  static void setOperationPoints(int index, int points) {
    unit(index).operationPoints = static_cast<uint8_t>(points);
    unit(index).unitOps = static_cast<uint8_t>(points);
    unit(index).extraOperationPoints = 0;
  }

  static int32_t valueOf(int index, int column, int row) {
    return combatMoveHexValue(prepareCombatMove(index), column, row).value;
  }

  // Where the unit was last ordered to; (0, 0) when no move was ordered.
  static std::pair<int, int> orderedTarget(int index) { return {unit(index).moveTargetColumn, unit(index).moveTargetRow}; }

  static uint16_t plannedSteps(int column, int row) { return cell(column, row).words[kAiWord28]; }

  static void walkTheMove() {
    for (int call = 0; call < 10000 && stepMoveAnimation() != kAnimIdle; ++call) {
    }
  }
};

}  // namespace vostrel::test
