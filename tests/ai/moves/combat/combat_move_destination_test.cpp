#include "ai/moves/combat/combat_move_destination.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/moves/combat/combat_move_fixture.h"
#include "data/game_database.h"
#include "data/records/ai/ai_operation_record.h"
#include "data/records/map/hex_cell.h"
#include "rules/map/movement/move_animation.h"

namespace vostrel::test {
namespace combat_move_destination_test {
namespace {

constexpr uint8_t kAssault = 0;
constexpr uint8_t kProbe = 1;
constexpr uint8_t kDefend = 2;
constexpr uint8_t kAlliedCountry = 2;

using Target = std::pair<int, int>;
constexpr Target kNoTarget{0, 0};

class CombatMoveDestinationValue : public CombatMoveTest {
protected:
  // The supply marks of the side's turn start, country 0's (the units' own).
  static void markSupplied(int column, int row) { setHexField(cell(column, row), supplyLevelField(0), kSupplyFull); }
};

// Every unit below is the lead of its own sub-group unless told otherwise,
// and a lead always counts as near itself: 20 of each value come from that.

TEST_F(CombatMoveDestinationValue, DefendLosesTwoHundredATurnFromTheThirdTurnButNeverFallsBelowOne) {
  struct Case {
    const char* name;
    int operationPoints;
    AiAreaHexFlags flags;
    int32_t value;
  };
  // (1, 7) lies 6 operation points from (1, 1). A key hex with no garrison
  // asked for: 1 + 200 - 6 beyond reach + 1000 unheld + 200 + 20 empty + 20.
  const std::vector<Case> cases = {
      {"two turns away", 3, kKeyDefensiveHex, 1435},
      {"three turns away loses 400", 2, kKeyDefensiveHex, 1035},
      {"six turns away loses 1000", 1, kKeyDefensiveHex, 435},
      {"a plain hex stops at 1", 2, 0, 1},  // 1 + 200 - 6 + 20 - 400
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buildUnits({{.column = 1, .row = 1}});
    setOperationPoints(0, c.operationPoints);
    makeCurrent(operationOf(kDefend, {{c.flags, 1, 7}}), {{0}});
    EXPECT_EQ(valueOf(0, 1, 7), c.value);
  }
}

TEST_F(CombatMoveDestinationValue, AKeyHexShortOfItsGarrisonGainsAHundredAndAGarrisonedOneIgnoresItsNeighbours) {
  struct Case {
    int finishedSteps;
    bool enemyNext;
    int32_t value;
  };
  // 1 + 200 reachable + (20 - f) x 10 + (20 - f) + 20, with 100 while short
  // of 4 steps; an enemy on the key hex next door adds 2 + 50 while short.
  const std::vector<Case> cases = {{3, false, 508}, {3, true, 560}, {4, false, 397}, {4, true, 397}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.finishedSteps << " steps, enemy " << c.enemyNext);
    std::vector<SmallMapUnit> units = {{.column = 4, .row = 1}, {.column = 4, .row = 4, .steps = c.finishedSteps}};
    if (c.enemyNext) units.push_back({.side = 2, .country = kAlliedCountry, .column = 4, .row = 5});
    buildUnits(units);
    AiOperationRecord operation = operationOf(kDefend, {{kKeyDefensiveHex, 4, 4}, {kKeyDefensiveHex, 4, 5}});
    operation.keyHexSteps = 4;
    makeCurrent(operation, {{0}});
    aiUnitMarks(1).aiFinished = 1;
    EXPECT_EQ(valueOf(0, 4, 4), c.value);
  }
}

TEST_F(CombatMoveDestinationValue, StepsAlreadySentBeyondReachCostTwentyEach) {
  struct Case {
    const char* name;
    int operationPoints;
    int32_t loss;
  };
  for (const Case& c : {Case{"beyond reach", 3, 60}, Case{"within reach", 12, 0}}) {
    SCOPED_TRACE(c.name);
    buildUnits({{.column = 1, .row = 1, .steps = 3}, {.column = 2, .row = 1}});
    setOperationPoints(0, c.operationPoints);
    setOperationPoints(1, c.operationPoints);
    makeCurrent(operationOf(kDefend, {{kKeyDefensiveHex, 1, 7}}), {{0, 1}});
    const int32_t before = valueOf(1, 1, 7);

    EXPECT_EQ(chooseCombatMoveDestination(0), FOLLOW_UP_NONE);
    EXPECT_EQ(orderedTarget(0), Target(1, 7));
    EXPECT_EQ(plannedSteps(1, 7), 3);
    moveAnimation() = MoveAnimation{};
    EXPECT_EQ(valueOf(1, 1, 7), before - c.loss);
  }
}

TEST_F(CombatMoveDestinationValue, AnExitPositionBeatsEveryHexAndAnotherExitHexIsWorthNothing) {
  struct Case {
    const char* name;
    bool omaActive;
    Target target;
    MoveFollowUp followUp;
  };
  const std::vector<Case> cases = {{"exit position", true, {5, 5}, FOLLOW_UP_EXIT},
                                   {"no OMA in force", false, {3, 3}, FOLLOW_UP_NONE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buildUnits({{.column = 1, .row = 1}});
    AiOperationRecord operation =
        operationOf(kDefend, {{kKeyDefensiveHex, 3, 3}, {kExitUnitsHere, 5, 5}, {kExitUnitsHere, 2, 5}});
    makeCurrent(operation, {{0}});
    OmaRecord& oma = gameDatabase().omas[1][0];
    oma.active = c.omaActive ? 1 : 0;
    oma.positionColumn[0] = 5;
    oma.positionRow[0] = 5;

    EXPECT_EQ(valueOf(0, 2, 5), 0);
    EXPECT_EQ(valueOf(0, 5, 5), c.omaActive ? 30000 : 0);
    EXPECT_EQ(chooseCombatMoveDestination(0), c.followUp);
    EXPECT_EQ(orderedTarget(0), c.target);
  }
}

TEST_F(CombatMoveDestinationValue, AssaultClosesOnTheObjectiveAndSendsNonLeadsToGarrisonKeyHexes) {
  // Unit 0 leads the sub-group of unit 1, which has not moved yet. The
  // enemy holds the objective (4, 7); the key hex (4, 4) wants 2 steps.
  buildUnits({{.column = 1, .row = 1}, {.column = 1, .row = 2}});
  AiOperationRecord operation = operationOf(kAssault, {{0, 4, 2}, {kKeyDefensiveHex, 4, 4}, {0, 4, 7}});
  operation.keyHexSteps = 2;
  makeCurrent(operation, {{0, 1}});
  ObjectiveRecord objective;
  objective.column = 4;
  objective.row = 7;
  gameDatabase().objectives = {objective};
  setHexField(cell(4, 7), kControl, 2);

  struct Case {
    int unit;
    int column;
    int row;
    int32_t value;
  };
  const std::vector<Case> cases = {
      {1, 4, 2, 951},   // 1 + 1000 - 10 x 5
      {1, 4, 4, 2971},  // 1 + 2000 + 1000 - 10 x 3
      {1, 4, 7, 1},     // the objective itself
      {0, 4, 2, 971},   // the lead is near itself
      {0, 4, 4, 991},   // and garrisons nothing
      {0, 4, 7, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.unit << " to " << c.column << "," << c.row);
    EXPECT_EQ(valueOf(c.unit, c.column, c.row), c.value);
  }
}

TEST_F(CombatMoveDestinationValue, AProbeShunsAHexWithAFinishedFriendDoublyFromFourSteps) {
  for (const int steps : {3, 4}) {
    SCOPED_TRACE(steps);
    buildUnits({{.column = 4, .row = 1}, {.column = 6, .row = 6, .steps = steps}});
    makeCurrent(operationOf(kProbe, {{0, 2, 6}, {0, 6, 6}}), {{0}});
    aiUnitMarks(1).aiFinished = 1;
    // 20 a step, again from 4 steps, and 10 for the finished unit.
    EXPECT_EQ(valueOf(0, 2, 6) - valueOf(0, 6, 6), steps == 4 ? 170 : 70);
  }
}

TEST_F(CombatMoveDestinationValue, HexesTheUnitMayNotTakeAreWorthNothing) {
  struct Case {
    const char* name;
    uint8_t activity;
    std::function<void()> arrange;
    bool valued;
  };
  const std::vector<Case> cases = {
      {"an area hex", kAssault, [] {}, true},
      {"outside the area", kAssault, [] { setHexField(cell(3, 4), kAiWorkMark, 0); }, false},
      {"no-go", kAssault, [] { cell(3, 4).words[kAiMarkWord] = kNoGoArea; }, false},
      {"full", kAssault, [] { gameDatabase().sideRules.axisRules.stackLimit = 1; }, false},
      {"beyond reach of an assault", kAssault, [] { setOperationPoints(0, 2); }, false},
      {"beyond reach of a defence", kDefend, [] { setOperationPoints(0, 2); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buildUnits({{.column = 3, .row = 1}, {.column = 3, .row = 4}});
    makeCurrent(operationOf(c.activity, {{0, 3, 4}}), {{0}});
    c.arrange();
    EXPECT_EQ(valueOf(0, 3, 4) > 0, c.valued);
  }
}

TEST_F(CombatMoveDestinationValue, WithoutReachIntoTheAreaTheUnitHeadsForTheCheapestAreaHex) {
  struct Case {
    int operationPoints;
    Target target;
  };
  for (const Case& c : {Case{5, {1, 7}}, Case{4, kNoTarget}}) {
    SCOPED_TRACE(c.operationPoints);
    buildUnits({{.column = 1, .row = 1}});
    setOperationPoints(0, c.operationPoints);
    makeCurrent(operationOf(kAssault, {{0, 1, 7}}), {{0}});
    EXPECT_EQ(chooseCombatMoveDestination(0), FOLLOW_UP_NONE);
    EXPECT_EQ(orderedTarget(0), c.target);
    EXPECT_EQ(plannedSteps(1, 7), 0);  // no best hex: nothing planned
  }
}

TEST_F(CombatMoveDestinationValue, StayingIsValuedLikeGoingAndATieKeepsTheUnitWhereItStands) {
  struct Case {
    const char* name;
    uint8_t activity;
    AiAreaHexFlags elsewhere;  // the flags of the other area hex (3, 5)
    Target target;
  };
  // Both hexes are plain area hexes of the same worth unless the other is
  // of a class; the unit stands on (3, 3).
  const std::vector<Case> cases = {
      {"an assault's tie stays", kAssault, 0, kNoTarget},
      {"a probe's tie stays", kProbe, 0, kNoTarget},
      {"a defence's tie stays", kDefend, 0, kNoTarget},
      {"a better hex is taken", kAssault, AiAreaHexFlags{1}, {3, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buildUnits({{.column = 3, .row = 3, .steps = 4}});
    makeCurrent(operationOf(c.activity, {{0, 3, 3}, {c.elsewhere, 3, 5}}), {{0}});
    // The cycle marks the unit finished before it chooses: its own steps and
    // mark must not count against its own hex nor beside it.
    aiUnitMarks(0).aiFinished = 1;
    EXPECT_EQ(valueOf(0, 3, 3) > 0, true);
    if (c.elsewhere == 0) {
      EXPECT_EQ(valueOf(0, 3, 3), valueOf(0, 3, 5));
    }
    EXPECT_EQ(chooseCombatMoveDestination(0), FOLLOW_UP_NONE);
    EXPECT_EQ(orderedTarget(0), c.target);
    EXPECT_EQ(isMoveAnimationRunning(), c.target == kNoTarget ? 0 : 1);
    EXPECT_EQ(aiUnitMarks(0).aiFinished, 1);
    moveAnimation() = MoveAnimation{};
  }
}

TEST_F(CombatMoveDestinationValue, AUnitInSupplyIsNeverSentWhereItWouldBeOutOfSupply) {
  struct Case {
    const char* name;
    bool ownSupplied;    // (3, 3), where the unit stands
    bool betterSupplied; // (3, 5), of a better class
    Target target;
  };
  // Out of supply, the rescue would take it back at its next turn and the
  // choice would send it out again, turn after turn.
  const std::vector<Case> cases = {
      {"a supplied unit stays rather than leave supply", true, false, kNoTarget},
      {"a supplied unit takes a better supplied hex", true, true, {3, 5}},
      {"a unit out of supply already goes anywhere", false, false, {3, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buildUnits({{.column = 3, .row = 3, .steps = 4}});
    if (c.ownSupplied) markSupplied(3, 3);
    if (c.betterSupplied) markSupplied(3, 5);
    makeCurrent(operationOf(kAssault, {{0, 3, 3}, {AiAreaHexFlags{1}, 3, 5}}), {{0}});
    EXPECT_EQ(chooseCombatMoveDestination(0), FOLLOW_UP_NONE);
    EXPECT_EQ(orderedTarget(0), c.target);
    moveAnimation() = MoveAnimation{};
  }
}

TEST_F(CombatMoveDestinationValue, BeyondReachASuppliedUnitHeadsForASuppliedAreaHexFirst) {
  struct Case {
    const char* name;
    bool fartherSupplied;  // (1, 7); the nearer area hex (1, 6) is not
    Target target;
  };
  const std::vector<Case> cases = {
      {"the farther hex keeps it in supply", true, {1, 7}},
      {"neither does: the nearer", false, {1, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buildUnits({{.column = 1, .row = 0}});
    markSupplied(1, 0);
    if (c.fartherSupplied) markSupplied(1, 7);
    setOperationPoints(0, 5);  // both area hexes lie beyond this turn's move
    makeCurrent(operationOf(kAssault, {{0, 1, 6}, {0, 1, 7}}), {{0}});
    EXPECT_EQ(chooseCombatMoveDestination(0), FOLLOW_UP_NONE);
    EXPECT_EQ(orderedTarget(0), c.target);
    moveAnimation() = MoveAnimation{};
  }
}

TEST_F(CombatMoveDestinationValue, AUnitOutsideItsAreaStillHeadsForIt) {
  buildUnits({{.column = 3, .row = 1}});
  makeCurrent(operationOf(kAssault, {{0, 3, 4}}), {{0}});
  EXPECT_EQ(valueOf(0, 3, 1), 0);  // its own hex lies outside the area
  EXPECT_EQ(chooseCombatMoveDestination(0), FOLLOW_UP_NONE);
  EXPECT_EQ(orderedTarget(0), Target(3, 4));
}

TEST_F(CombatMoveDestinationValue, WithoutOperationOrUnitNothingIsChosen) {
  buildUnits({{.column = 1, .row = 1}});
  EXPECT_EQ(chooseCombatMoveDestination(0), FOLLOW_UP_NONE);
  makeCurrent(operationOf(kAssault, {{0, 1, 4}}), {{0}});
  EXPECT_EQ(chooseCombatMoveDestination(-1), FOLLOW_UP_NONE);
  EXPECT_EQ(chooseCombatMoveDestination(50), FOLLOW_UP_NONE);
  EXPECT_EQ(orderedTarget(0), kNoTarget);
}

}  // namespace
}  // namespace combat_move_destination_test
}  // namespace vostrel::test
