#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ai/selection/operation_selection.h"
#include "data/game_database.h"
#include "data/records/map/hex_cell.h"
#include "kit/demo_battle/demo_battle.h"
#include "rules/dice.h"
#include "rules/units/steps/unit_step_values.h"

// The demo's plans and forces as the rules read them: a division's
// operations lie where its units may go, a division that loses its own
// objective turns on it, and a unit fights whole at its full strength.

namespace vostrel::test {
namespace demo_plan_reach_test {
namespace {

constexpr uint8_t kAssault = 0;

class DemoPlanReachTest : public ::testing::Test {
protected:
  void TearDown() override {
    resetGameGlobals();
    resetDice();
  }

  // Runs check on the battle and on its cut scenario, each built afresh.
  static void forEachScenario(const std::function<void()>& check) {
    for (const bool cut : {false, true}) {
      SCOPED_TRACE(cut ? "cut" : "battle");
      if (cut) {
        kit::buildDemoScenarioCut();
      } else {
        kit::buildDemoBattle();
      }
      check();
    }
  }

  static bool holds(const FormationAreaRecord& area, int column, int row) {
    return std::any_of(area.hexes.begin(), area.hexes.end(),
                       [&](const AreaHex& hex) { return hex.column == column && hex.row == row; });
  }

  static bool operationHolds(const AiOperationRecord& operation, int column, int row) {
    return std::any_of(operation.areaHexes.begin(), operation.areaHexes.end(),
                       [&](const AiAreaHex& hex) { return hex.column == column && hex.row == row; });
  }

  static const ObjectiveRecord* objectiveAt(int16_t index) { return recordAt(gameDatabase().objectives, index); }
};

// A division's units may not leave its area of operations, so an operation
// that sends them beyond it could never be carried out there.
TEST_F(DemoPlanReachTest, EveryOperationOfADivisionLiesInsideItsAreaOfOperations) {
  forEachScenario([] {
    const std::vector<FormationAreaRecord>& areas = gameGlobals().formationAreas;
    ASSERT_FALSE(areas.empty());
    for (const FormationAreaRecord& area : areas) {
      const FormationRecord* formation = recordAt(gameDatabase().formations, area.formationIndex);
      ASSERT_NE(formation, nullptr);
      SCOPED_TRACE(formation->name);
      for (const AiOperationRecord& operation : gameGlobals().aiSideBlocks[formation->side].operations) {
        if (operation.formationIndex != area.formationIndex) continue;
        for (const AiAreaHex& hex : operation.areaHexes) {
          EXPECT_TRUE(holds(area, hex.column, hex.row))
              << operation.operationName << " " << int{hex.column} << "," << int{hex.row};
        }
      }
      for (const int16_t objective : {area.enemyObjectives[0], area.friendlyObjectives[0]}) {
        if (objective < 0) continue;  // left out of the cut
        const ObjectiveRecord* place = objectiveAt(objective);
        ASSERT_NE(place, nullptr);
        EXPECT_TRUE(holds(area, place->column, place->row)) << place->name;
      }
    }
  });
}

// The enemy takes the objective a division holds for its side: at the next
// selection the division takes up an assault on it, in an area that holds it.
TEST_F(DemoPlanReachTest, ADivisionThatLosesItsObjectiveAttacksToRetakeIt) {
  forEachScenario([] {
    for (const FormationAreaRecord& area : gameGlobals().formationAreas) {
      const FormationRecord& formation = gameDatabase().formations[static_cast<size_t>(area.formationIndex)];
      const ObjectiveRecord* objective = objectiveAt(area.friendlyObjectives[0]);
      if (objective == nullptr) continue;
      SCOPED_TRACE(formation.name + " losing " + objective->name);
      const int16_t side = formation.side;
      HexCell* cell = hexAt(gameDatabase().hexMap, objective->column, objective->row);
      ASSERT_NE(cell, nullptr);
      const uint16_t heldBefore = hexField(*cell, kControl);
      setHexField(*cell, kControl, side == kSideAxis ? kControlSide2 : kControlSide1);
      GameState& state = gameState();
      state.turn = 6;
      state.sideToMove = side;
      diceGenerator().diceNeedsSeed = false;
      seedDice(17);
      selectOperations();

      const std::vector<AiOperationRecord>& operations = gameGlobals().aiSideBlocks[side].operations;
      const AiOperationRecord* chosen = recordAt(operations, formation.aiOperationIndex);
      ASSERT_NE(chosen, nullptr);
      SCOPED_TRACE(chosen->operationName);
      EXPECT_EQ(chosen->activityLevel, kAssault);
      const int16_t objectiveIndex = area.friendlyObjectives[0];
      EXPECT_NE(std::find(chosen->enemyObjectives.begin(), chosen->enemyObjectives.end(), objectiveIndex),
                chosen->enemyObjectives.end());
      EXPECT_TRUE(operationHolds(*chosen, objective->column, objective->row));
      setHexField(*cell, kControl, heldBefore);
    }
  });
}

// The rules read a unit's values at its highest step still present, and a
// strong point's the same way: whole, it fights at its full strength, and
// each step it loses takes its strength down.
TEST_F(DemoPlanReachTest, AWholeUnitFightsAtItsFullStrengthAndEachLossLowersIt) {
  kit::buildDemoBattle();
  for (const UnitRecord& original : gameDatabase().units) {
    SCOPED_TRACE(original.name);
    UnitRecord unit = original;
    const StepValues whole = unitStepValues(unit, true, 0);
    EXPECT_EQ(whole.attack, *std::max_element(original.stepAttack.begin(), original.stepAttack.end()));
    EXPECT_EQ(whole.defence, *std::max_element(original.stepDefence.begin(), original.stepDefence.end()));
    int strength = whole.attack + whole.defence;
    for (int losses = 1; losses <= original.topStepIndex; ++losses) {
      UnitRecord hit = original;
      const StepValues after = unitStepValues(hit, true, losses);
      EXPECT_LT(after.attack + after.defence, strength) << losses << " steps lost";
      strength = after.attack + after.defence;
    }
  }
  for (const StrongPointRecord& strongPoint : gameDatabase().strongPoints) {
    SCOPED_TRACE(strongPoint.name);
    EXPECT_EQ(strongPoint.stepDefence[strongPoint.topStepIndex],
              *std::max_element(strongPoint.stepDefence.begin(), strongPoint.stepDefence.end()));
  }
}

}  // namespace
}  // namespace demo_plan_reach_test
}  // namespace vostrel::test
