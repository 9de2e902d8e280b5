#include <gtest/gtest.h>

#include <optional>

#include "ai/ai_work_marks.h"
#include "ai/attacks/attack_choice.h"
#include "ai/attacks/attack_choice_fixture.h"
#include "ai/attacks/unit_action.h"
#include "ai/matrices/attack_matrix.h"
#include "ai/phases/action_cycle.h"
#include "data/game_database.h"

namespace vostrel::test {
namespace attack_choice_remaining_test {
namespace {

constexpr int kEnemy = 0;
constexpr int kAttacker = 1;
constexpr int kTargetColumn = 4;
constexpr int kTargetRow = 3;

// An enemy step at (4, 3) and a four-step attacker of the side to move, at
// 4:1, two hexes south of it or next to it; optionally a unit of the given type
// stacked with the attacker. The attacker's formation has an operation with
// the end-of-turn rule given.
class RemainingAttackTest : public AttackChoiceTest {
protected:
  struct Setting {
    int attackerRow = 5;
    std::optional<uint8_t> stackedType;
    uint8_t endRule = 1;
    uint8_t activityLevel = 0;
  };

  int operation = -1;

  void SetUp() override { arrange({}); }

  void arrange(const Setting& setting) {
    AiPhaseMap map{.units = {{.side = 2, .country = 2, .column = kTargetColumn, .row = kTargetRow},
                             {.column = kTargetColumn, .row = setting.attackerRow, .steps = 4}}};
    if (setting.stackedType) {
      map.units.push_back({.unitType = *setting.stackedType, .column = kTargetColumn, .row = setting.attackerRow});
    }
    buildChoiceMap(map);
    gameDatabase().terrainTypes[1].crtGood = 1;
    gameState().currentCountry = 0;
    for (UnitRecord& record : gameDatabase().units) record.canAct = 2;
    unit(kAttacker).stepAttack.fill(4);
    unit(kAttacker).suppliedThisTurn = 1;
    AiOperationRecord plan;
    plan.closeCombatEndRule = setting.endRule;
    plan.activityLevel = setting.activityLevel;
    plan.specialAttackUnits = 3;
    plan.areaHexes = {{.flags = kHexClassPrimary, .column = kTargetColumn, .row = kTargetRow}};
    operation = addOperation(plan);
    const int formation = addFormation(operation, 1, {kAttacker});
    if (setting.stackedType) unit(2).formationIndex = static_cast<int16_t>(formation);
    makeFormationOperationCurrent(formation);
    markOperationArea();
  }

  static bool attackPlannedOnTarget() {
    const AiAttackState& state = aiAttackState();
    return state.attackStage == kAttackUnderWay && state.entry.targetColumn == kTargetColumn &&
           state.entry.targetRow == kTargetRow;
  }
};

TEST_F(RemainingAttackTest, TheOperationsEndOfTurnRuleDecidesWhetherAUnitAttacks) {
  struct Case {
    uint8_t endRule;
    int attackerRow;
    int16_t started;
  };
  const Case cases[] = {{0, 4, 1}, {1, 4, 1}, {1, 5, 1}, {0, 5, 0}, {2, 4, 0}};
  for (const Case& test : cases) {
    arrange({.attackerRow = test.attackerRow, .endRule = test.endRule});
    EXPECT_EQ(chooseRemainingAttack(), test.started) << int{test.endRule} << " " << test.attackerRow;
    EXPECT_EQ(attackPlannedOnTarget(), test.started == 1);
  }
}

TEST_F(RemainingAttackTest, NoAttackRuleBuildsNothing) {
  arrange({.attackerRow = 4, .endRule = 2});
  attackMatrix() = {entryAt(6, 6, 8, {kAttacker})};
  EXPECT_EQ(chooseRemainingAttack(), 0);
  EXPECT_TRUE(attackMatrix().empty());
  EXPECT_EQ(aiUnitMarks(kAttacker).attackPermission, 2);
}

TEST_F(RemainingAttackTest, AUnitThatMayNotActOrHasNoOperationDoesNotAttack) {
  unit(kAttacker).canAct = 1;
  EXPECT_EQ(chooseRemainingAttack(), 0);
  arrange({});
  gameDatabase().formations[0].aiOperationIndex = -1;
  EXPECT_EQ(chooseRemainingAttack(), 0);
  arrange({});
  gameDatabase().formations[0].aiOperationIndex = 7;  // names no operation
  EXPECT_EQ(chooseRemainingAttack(), 0);
  arrange({});
  EXPECT_EQ(chooseRemainingAttack(), 1);
}

// Alone or not, such a unit still attacks from its own hex.
TEST_F(RemainingAttackTest, AUnitStackedWithAHeadquartersOrGunAttacksOnlyFromWhereItStands) {
  for (const uint8_t type : {kUnitTypeHeadquarters, kUnitTypeArtillery}) {
    arrange({.attackerRow = 5, .stackedType = type});
    EXPECT_EQ(chooseRemainingAttack(), 0) << int{type};
    arrange({.attackerRow = 4, .stackedType = type});
    EXPECT_EQ(chooseRemainingAttack(), 1) << int{type};
    EXPECT_EQ(aiAttackState().entry.attackers[0], kAttacker);
    EXPECT_EQ(aiAttackState().entry.fromRow[0], 4);
  }
  arrange({.attackerRow = 5, .stackedType = kUnitTypeSupport});
  EXPECT_EQ(chooseRemainingAttack(), 1);
}

TEST_F(RemainingAttackTest, AnAbandonedTargetLeavesTheMatrix) {
  setHexField(cell(kTargetColumn, kTargetRow), kAiMark23, 1);
  EXPECT_EQ(chooseRemainingAttack(), 0);
  EXPECT_TRUE(attackMatrix().empty());
}

TEST_F(RemainingAttackTest, AfterTheChoiceEveryUnitMayMoveAndAttackAgain) {
  arrange({.attackerRow = 4, .stackedType = kUnitTypeHeadquarters});
  EXPECT_EQ(chooseRemainingAttack(), 1);
  EXPECT_EQ(aiUnitMarks(kAttacker).attackPermission, 1);
  EXPECT_EQ(aiUnitMarks(2).attackPermission, 1);
}

TEST_F(RemainingAttackTest, TheActingOperationAttacksUnlessItDefends) {
  arrange({.activityLevel = 2});
  attackMatrix() = {entryAt(6, 6, 8, {kAttacker})};
  EXPECT_EQ(chooseOperationAttack(static_cast<int16_t>(operation)), 0);
  EXPECT_EQ(attackMatrix().size(), 1u);  // not even built

  arrange({.activityLevel = 1});
  EXPECT_EQ(chooseOperationAttack(static_cast<int16_t>(operation)), 1);
  EXPECT_TRUE(attackPlannedOnTarget());
  EXPECT_EQ(attackActivityLevel(), 1);
  EXPECT_EQ(specialAttackUnitsRule(), 3);
  EXPECT_EQ(attackMatrixState().regionStructured, 0);
  EXPECT_EQ(attackMatrixState().regionOperation, operation);
  EXPECT_EQ(aiUnitMarks(kAttacker).attackPermission, 1);

  EXPECT_EQ(chooseOperationAttack(42), 0) << "a number naming no operation";
}

TEST_F(RemainingAttackTest, AnEntryWithoutAttackIsNotStarted) {
  AttackMatrixEntry entry = entryAt(kTargetColumn, kTargetRow, 8, {kAttacker});
  entry.flags = kEntryNoAttack;
  attackMatrix() = {entry};
  EXPECT_EQ(startAttackMatrixEntry(0), 0);
  EXPECT_EQ(startAttackMatrixEntry(1), 0);
  EXPECT_EQ(startAttackMatrixEntry(-1), 0);
  EXPECT_FALSE(attackPlannedOnTarget());
  attackMatrix()[0].flags = 0;
  EXPECT_EQ(startAttackMatrixEntry(0), 1);
  EXPECT_TRUE(attackPlannedOnTarget());
  EXPECT_EQ(chooseInitialAttackMode(), 0);
}

}  // namespace
}  // namespace attack_choice_remaining_test
}  // namespace vostrel::test
