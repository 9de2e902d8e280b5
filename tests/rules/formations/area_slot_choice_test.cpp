/*
 * Exercises chooseCurrentAreaSlots, which gives a formation the eligible area slot of highest
 * priority and records the choice as a bit in usedAreaSlots. The fixture links the areas first,
 * because the choice reaches them through the formation's areaIndexes. chooseOnTurn then sets the
 * turn, runs the choice for side 1 and returns what the Axis corps got. The used bits outlive a
 * call and waive later objective checks, so tests that need a fresh choice clear them.
 */
#include "rules/formations/areas/area_slot_choice.h"

#include <gtest/gtest.h>

#include "rules/formations/area_fixture.h"
#include "rules/formations/areas/formation_area_links.h"
#include "support/stand_ins/recording_game_services.h"

namespace vostrel::test {
namespace {

// Lies beyond the six slot indexes 0 to 5, so it cannot be mistaken for a slot.
constexpr uint8_t kNone = 100;

class AreaSlotChoiceTest : public FormationAreaTest {
protected:
  void SetUp() override {
    FormationAreaTest::SetUp();
    linkFormationAreas();
  }
  // Side 1 loses Eastford: the late area's condition that the enemy holds it fails.
  static void eastfordTaken() { setControl(8, 4, 1); }
  static uint8_t chooseOnTurn(int turn) {
    gameState().turn = static_cast<int16_t>(turn);
    chooseCurrentAreaSlots(1);
    return formation(kAxisCorps).currentAreaSlot;
  }
};

TEST_F(AreaSlotChoiceTest, TheHighestPriorityWithinItsWindowIsChosen) {
  struct Case {
    int turn;
    uint8_t slot;
  };
  // Slot 2 (priority 9) until turn 2, slot 1 (priority 5, conditions held) from turn 3.
  for (const Case& c : {Case{1, 2}, Case{2, 2}, Case{3, 1}, Case{7, 1}}) {
    SCOPED_TRACE(c.turn);
    formation(kAxisCorps).usedAreaSlots = 0;
    EXPECT_EQ(chooseOnTurn(c.turn), c.slot);
    EXPECT_EQ(formation(kAxisCorps).usedAreaSlots, 1 << c.slot);
  }
}

TEST_F(AreaSlotChoiceTest, APassedWindowIsNeverChosenEvenWhenUsedBefore) {
  EXPECT_EQ(chooseOnTurn(2), 2);
  eastfordTaken();
  // Slot 2's window ended with turn 2 and slot 1 fails on Eastford, so slot 0 is left; bits 0 and
  // 2 together give 0b101.
  EXPECT_EQ(chooseOnTurn(3), 0);
  EXPECT_EQ(formation(kAxisCorps).usedAreaSlots, 0b101);
}

TEST_F(AreaSlotChoiceTest, ASlotChosenOnceNeedsNoObjectivesAgain) {
  EXPECT_EQ(chooseOnTurn(3), 1);
  eastfordTaken();
  EXPECT_EQ(chooseOnTurn(4), 1);
  // With its bit gone, slot 1 must meet its conditions again, fails on Eastford and gives way to
  // slot 0.
  formation(kAxisCorps).usedAreaSlots = 0;
  EXPECT_EQ(chooseOnTurn(4), 0);
}

TEST_F(AreaSlotChoiceTest, EqualPriorityKeepsTheLowerSlot) {
  gameState().axisForceOption = 1;
  linkFormationAreas();
  eastfordTaken();
  EXPECT_EQ(chooseOnTurn(4), 0);  // slots 0 and 3 both at priority 2
  gameGlobals().formationAreas[kCorpsVariantArea].priority = 1;
  EXPECT_EQ(chooseOnTurn(4), 3);
}

TEST_F(AreaSlotChoiceTest, AllConditionsMustHoldForTriggerZero) {
  struct Case {
    uint16_t eastford;
    uint16_t bruckstadt;
    uint8_t slot;
  };
  const Case cases[] = {
      {2, 1, 1},
      {1, 1, 0},  // the enemy lost Eastford
      {2, 2, 0},  // the enemy took Bruckstadt
      {4, 1, 0},  // taken this turn: held by neither side yet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.eastford << " " << c.bruckstadt);
    // The first case uses slot 1; without this reset its bit would waive the conditions for the
    // cases after it.
    formation(kAxisCorps).usedAreaSlots = 0;
    setControl(8, 4, c.eastford);
    setControl(4, 4, c.bruckstadt);
    EXPECT_EQ(chooseOnTurn(3), c.slot);
  }
}

// The area asks for Bruckstadt in enemy hands or the hill not in them; with 2 and 1 both fail and
// no slot remains.
TEST_F(AreaSlotChoiceTest, AnyConditionSufficesForTriggerOne) {
  struct Case {
    uint16_t bruckstadt;
    uint16_t hill;
    uint8_t slot;
  };
  // Side 2 to move: its enemy is side 1.
  for (const Case& c : {Case{1, 2, 0}, Case{2, 2, 0}, Case{1, 1, 0}, Case{2, 1, kNone}}) {
    SCOPED_TRACE(testing::Message() << c.bruckstadt << " " << c.hill);
    formation(kAlliedCorps).usedAreaSlots = 0;
    // isObjectiveEnemyHeld gets no side and judges by sideToMove, so passing 2 to the chooser is
    // not enough.
    gameState().sideToMove = 2;
    setControl(4, 4, c.bruckstadt);
    setControl(9, 2, c.hill);
    chooseCurrentAreaSlots(2);
    EXPECT_EQ(formation(kAlliedCorps).currentAreaSlot, c.slot);
  }
}

TEST_F(AreaSlotChoiceTest, TheObjectivesAreAskedOfTheComputerOpponent) {
  ScriptedComputerOpponent opponent;
  eastfordTaken();
  opponent.enemyHeldObjectives = {kEastford};
  EXPECT_EQ(chooseOnTurn(3), 1);
}

TEST_F(AreaSlotChoiceTest, NothingEligibleLeavesNoAreaAndOtherSidesAlone) {
  formation(kAlliedCorps).currentAreaSlot = 3;
  eastfordTaken();
  EXPECT_EQ(chooseOnTurn(7), kNone);
  EXPECT_EQ(formation(kAxisCorps).usedAreaSlots, 0);
  EXPECT_EQ(formation(kAlliedCorps).currentAreaSlot, 3);
  EXPECT_EQ(formation(1).currentAreaSlot, kNone);
}

TEST_F(AreaSlotChoiceTest, IndexesNamingNothingCountAsNone) {
  formation(kAxisCorps).areaIndexes[4] = 99;
  // Index 77 is past the objective list and adds no condition, just as -1 adds none.
  gameGlobals().formationAreas[kCorpsHistoricArea].enemyObjectives = {77, -1, -1};
  eastfordTaken();
  EXPECT_EQ(chooseOnTurn(4), 0);
}

}  // namespace
}  // namespace vostrel::test
