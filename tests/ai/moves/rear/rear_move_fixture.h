#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/moves/pending_move.h"
#include "ai/phases/action_cycle.h"
#include "ai/phases/ai_phase_fixture.h"
#include "data/game_database.h"
#include "data/records/ai/ai_operation_record.h"
#include "data/records/forces/unit_record.h"
#include "data/records/map/hex_cell.h"

namespace vostrel::test {

// The 8 x 8 map of AiPhaseTest, side 1 to move and holding every hex, with
// no enemy in sight (enemy distance 255 everywhere) unless a test says so.
class RearMoveTest : public AiPhaseTest {
protected:
  static constexpr uint8_t kAssault = 0;
  static constexpr uint8_t kProbe = 1;
  static constexpr uint8_t kDefend = 2;

  void SetUp() override {
    AiPhaseTest::SetUp();
    resetPendingMove();
  }
  void TearDown() override {
    resetPendingMove();
    AiPhaseTest::TearDown();
  }

  static void buildUnits(const std::vector<SmallMapUnit>& units) {
    build({.units = units});
    setEnemyDistanceEverywhere(255);
    for (UnitRecord& record : gameDatabase().units) record.suppliedThisTurn = 1;
  }

  // Side 1's operation of that activity over these area hexes, made current
  // with a formation of the listed units; the formation's index.
  static int makeCurrent(uint8_t activity, const std::vector<AiAreaHex>& area, std::initializer_list<int> members) {
    AiOperationRecord operation;
    operation.activityLevel = activity;
    operation.areaHexes = area;
    const int formation = addFormation(addOperation(operation), 1, members);
    makeFormationOperationCurrent(formation);
    return formation;
  }

  static void setEnemyDistance(int column, int row, int distance) {
    setHexField(cell(column, row), kNearestEnemyDistance, static_cast<uint16_t>(distance));
  }

  static void setEnemyDistanceEverywhere(int distance) {
    for (auto& column : gameDatabase().hexMap) {
      for (HexCell& hex : column) setHexField(hex, kNearestEnemyDistance, static_cast<uint16_t>(distance));
    }
  }

  static void finish(int unit) { aiUnitMarks(unit).aiFinished = 1; }

  // Where the unit's last ordered move goes, (0, 0) when none was ordered.
  static bool movedTo(int index, int column, int row) {
    return unit(index).moveTargetColumn == column && unit(index).moveTargetRow == row;
  }
};

}  // namespace vostrel::test
