/*
 * Checks which unit the landing call takes next and which beach hex it picks, by calling
 * landingStep and then reading landingState and the fAiLeave marks. An answer of 1 asks for
 * another call, whether a unit was chosen, ordered to sail or given up; 0 means that no candidate
 * is left. A taken or dropped unit carries fAiLeave, which keeps it from being chosen again until
 * the closing 0 clears the marks. Table tests rebuild the coastal scenario for each row, because
 * choice and marks outlive a call.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "ai/ai_work_marks.h"
#include "ai/assets/landing_state.h"
#include "ai/assets/landings/landings.h"
#include "ai/assets/landings/landings_fixture.h"
#include "data/game_database.h"

namespace vostrel::test {
namespace landing_choice_test {
namespace {

using LandingChoiceTest = LandingsTest;

TEST_F(LandingChoiceTest, TheUnitWithTheMostStepsLandsFirstAndEqualOnesInListOrder) {
  struct Case {
    const char* name;
    int firstSteps;
    int secondSteps;
    bool secondFirst;
  };
  const Case cases[] = {
      {"top steps 2 then 3", 3, 4, true},
      {"top steps 3 then 2", 4, 3, false},
      {"equal", 3, 3, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    buildCoastalScenario();
    setSteps(kCoastalLander, test.firstSteps);
    const int second = addCoastalLander(2, 5, test.secondSteps);
    const int expectedFirst = test.secondFirst ? second : kCoastalLander;
    const int expectedNext = test.secondFirst ? kCoastalLander : second;

    EXPECT_EQ(landingStep(), 1);
    EXPECT_EQ(landingState().landingUnit, expectedFirst);
    EXPECT_EQ(aiUnitMarks(expectedFirst).fAiLeave, 1);
    EXPECT_EQ(aiUnitMarks(expectedNext).fAiLeave, 0);

    // Forgets the current choice but leaves the first unit's fAiLeave mark standing, so the next
    // call has to pass it over and take the other one.
    resetLandingState();
    EXPECT_EQ(landingStep(), 1);
    EXPECT_EQ(landingState().landingUnit, expectedNext);
  }
}

TEST_F(LandingChoiceTest, AUnitOnANavalMovementLaneIsNeverTaken) {
  // The naval gun sails the naval lane from the start; here the lander's lane becomes one too.
  coastalLane(kCoastalLandingLane).landingChoice = 6;
  EXPECT_EQ(landingStep(), 0);
  EXPECT_EQ(landingState().landingUnit, -1);
  EXPECT_EQ(unit(kCoastalLander).atSea, 1);
  EXPECT_EQ(unit(kCoastalNavalGun).atSea, 1);

  // The scenario is not rebuilt, so the lane's value is all that differs: with 6 the lander is
  // refused, with 5 it is taken.
  coastalLane(kCoastalLandingLane).landingChoice = 5;
  EXPECT_EQ(landingStep(), 1);
  EXPECT_EQ(landingState().landingUnit, kCoastalLander);
}

TEST_F(LandingChoiceTest, WhoIsNoCandidate) {
  struct Case {
    const char* name;
    void (*change)(UnitRecord&);
  };
  const Case cases[] = {
      {"ashore", [](UnitRecord& u) { u.atSea = 0; }},
      {"not embarked", [](UnitRecord& u) { u.arrivalStatus = 0; }},
      {"withdrawn", [](UnitRecord& u) { u.withdrawn = 1; }},
      {"still to arrive", [](UnitRecord& u) { u.arrivalTurn = 2; }},
      {"other formation", [](UnitRecord& u) { u.formationIndex = 1; }},
      {"other side", [](UnitRecord& u) { u.side = 2; }},
      {"off the map", [](UnitRecord& u) { u.column = 0; }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    buildCoastalScenario();
    test.change(unit(kCoastalLander));
    EXPECT_EQ(landingStep(), 0);
  }
  buildCoastalScenario();
  // The lander is the sole candidate, so once it is marked the call finds nobody, and that same
  // call wipes the mark.
  aiUnitMarks(kCoastalLander).fAiLeave = 1;
  EXPECT_EQ(landingStep(), 0);
  EXPECT_EQ(aiUnitMarks(kCoastalLander).fAiLeave, 0) << "with no unit left the phase marks are cleared";
}

TEST_F(LandingChoiceTest, ASmallUnitLandsWhereItsSideIsCrowdedALargerOneOnAnEmptyBeach) {
  struct Case {
    int steps;
    bool onTheCrowd;
  };
  for (const Case test : {Case{1, true}, Case{2, true}, Case{3, false}, Case{4, false}}) {
    SCOPED_TRACE(test.steps);
    buildCoastalScenario();
    setSteps(kCoastalLander, test.steps);
    // Two steps of the lander's side already stand on row 6 of the beach. A lander of 1 or 2 steps
    // joins them; from 3 steps up another beach hex wins.
    addCoastalUnit(1, kUnitTypeCombat, kCoastalBeachColumn, 6, 2);
    ASSERT_EQ(landingStep(), 1);
    EXPECT_EQ(targetIs(kCoastalBeachColumn, 6), test.onTheCrowd);
    EXPECT_EQ(landingState().targetColumn, kCoastalBeachColumn) << "only the beach is reached from the sea";
  }
}

TEST_F(LandingChoiceTest, AHeadquartersLandsOnItsParkAndAGroupMemberNearItsGroupAshore) {
  // A unit of one step values an empty hex without the enemy's fire at 50.
  setSteps(kCoastalLander, 1);
  for (AiAreaHex& hex : coastalOperation().areaHexes) {
    // (4, 6) lies beside (3, 6) and (3, 7).
    if ((hex.column == 3 && hex.row == 6) || (hex.column == 4 && hex.row == 6)) hex.flags = kHqPark;
  }
  // Has to follow the edit of areaHexes, so that the landing call works with the new flags and not
  // with those marked earlier.
  markOperationArea();
  unit(kCoastalLander).unitType = kUnitTypeHeadquarters;
  ASSERT_EQ(landingStep(), 1);
  EXPECT_TRUE(targetIs(kCoastalBeachColumn, 6));
  EXPECT_EQ(landingState().bestValue, 50 + 100 + 50);

  // The nearest beach hexes lie 2 hexes from (5, 7) and 3 from (6, 7).
  struct GroupCase {
    int memberColumn;
    int16_t bestValue;
  };
  for (const GroupCase test : {GroupCase{5, 50 + 100}, GroupCase{6, 50 + 95}}) {
    SCOPED_TRACE(test.memberColumn);
    buildCoastalScenario();
    setSteps(kCoastalLander, 1);
    // With the member at (5, 7) the best hex is 2 away and totals 150; at (6, 7) it is 3 away and
    // totals 145, so the extra hex costs 5.
    joinCoastalGroup(addCoastalUnit(1, kUnitTypeCombat, test.memberColumn, 7, 1));
    ASSERT_EQ(landingStep(), 1);
    EXPECT_EQ(landingState().bestValue, test.bestValue);
  }
}

TEST_F(LandingChoiceTest, AnInvasionWithOddsLandsBesideTheEnemyTheFirstSuchHexInMapOrder) {
  coastalOperation().invasionOdds = 7;
  ASSERT_EQ(landingStep(), 1);
  // (3, 4) and (3, 5) both lie beside the enemy at (4, 4).
  EXPECT_TRUE(targetIs(kCoastalBeachColumn, 4));
  EXPECT_EQ(landingState().bestValue, 200 + 20 * 200 + 100 + 500);
}

TEST_F(LandingChoiceTest, AUnitWithoutALandingHexIsLeftAtSeaForThePhase) {
  coastalOperation().areaHexes.clear();
  markOperationArea();
  // Answers 1 although nothing was chosen: the lander has been marked and dropped, and the next
  // call finds no one else.
  EXPECT_EQ(landingStep(), 1);
  EXPECT_EQ(landingState().landingUnit, -1);
  EXPECT_EQ(aiUnitMarks(kCoastalLander).fAiLeave, 1);
  EXPECT_EQ(landingStep(), 0);
  EXPECT_EQ(unit(kCoastalLander).atSea, 1);
}

TEST_F(LandingChoiceTest, AUnitWhoseSailingLeftItWhereItStoodIsDroppedForThePhase) {
  ASSERT_EQ(landingStep(), 1);
  // Taken away after the target was chosen, so the sailing order is still given but the lander
  // stays on its hex. The third call finds it there, gives up the choice and marks it.
  unit(kCoastalLander).operationPoints = 0;
  EXPECT_EQ(landingStep(), 1);  // ordered to sail
  walkTheMove();
  ASSERT_EQ(unit(kCoastalLander).column, kCoastalLanderColumn);
  EXPECT_EQ(landingStep(), 1);
  EXPECT_EQ(landingState().landingUnit, -1);
  EXPECT_EQ(aiUnitMarks(kCoastalLander).fAiLeave, 1);
  EXPECT_EQ(landingStep(), 0);
  EXPECT_EQ(unit(kCoastalLander).atSea, 1);
}

TEST_F(LandingChoiceTest, TheOccupantsOfAHexLeaveOutTheAskingUnit) {
  const int combat = addCoastalUnit(1, kUnitTypeCombat, 5, 6, 2);
  const int hq = addCoastalUnit(1, kUnitTypeHeadquarters, 5, 6, 1);
  struct Case {
    int asking;
    int column;
    int row;
    HexOccupants expected;
  };
  // Hex (5, 6) holds 2 combat steps and 1 headquarters step. The lander, standing elsewhere,
  // counts 2 units and 3 steps; the combat unit leaves itself out and counts 1 unit, 1 step and no
  // combat steps. A hex without units gives zeros.
  const Case cases[] = {
      {kCoastalLander, 5, 6, {2, 3, 2}},
      {combat, 5, 6, {1, 1, 0}},
      {hq, 5, 6, {1, 2, 2}},
      {combat, 6, 6, {0, 0, 0}},
      {combat, -1, -1, {0, 0, 0}},
      {combat, 40, 2, {0, 0, 0}},
  };
  for (const Case& test : cases) {
    const HexOccupants found = countHexOccupants(test.asking, test.column, test.row);
    EXPECT_EQ(found.units, test.expected.units) << test.asking << " at " << test.column;
    EXPECT_EQ(found.steps, test.expected.steps) << test.asking << " at " << test.column;
    EXPECT_EQ(found.combatSteps, test.expected.combatSteps) << test.asking << " at " << test.column;
  }
}

}  // namespace
}  // namespace landing_choice_test
}  // namespace vostrel::test
