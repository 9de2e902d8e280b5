/*
 * Tests the cycle that gives a formation's units their combat moves over repeated calls of
 * combatMove: 0 means that the call did some work, 1 that the formation is done. Between calls the
 * state lies in the units' finished marks and in pendingMove, which keeps the last lead, whether
 * the key hex holders are chosen, and a unit whose exit move awaits its follow-up. A started move
 * sits in the shared moveAnimation, so a test resets it or walks the move before it calls again.
 */
#include "ai/moves/combat/combat_move_cycle.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/moves/combat/combat_move_fixture.h"
#include "ai/moves/pending_move.h"
#include "data/game_database.h"
#include "data/records/ai/ai_operation_record.h"
#include "rules/map/movement/move_animation.h"

namespace vostrel::test {
namespace combat_move_cycle_test {
namespace {

constexpr uint8_t kAssault = 0;
constexpr uint8_t kProbe = 1;
constexpr uint8_t kDefend = 2;

class CombatMoveCycleTest : public CombatMoveTest {
protected:
  // One call that must move a unit; the unit it took.
  static int nextMover() {
    // combatMove does not tell which unit it took, so the finished marks are compared before and
    // after. The unit whose mark has newly been set is the mover; -1 means that no mark changed.
    std::vector<uint8_t> before;
    for (size_t index = 0; index < gameDatabase().units.size(); ++index) {
      before.push_back(aiUnitMarks(static_cast<int>(index)).aiFinished);
    }
    EXPECT_EQ(combatMove(), 0);
    moveAnimation() = MoveAnimation{};  // every move ends where it started
    for (size_t index = 0; index < before.size(); ++index) {
      if (before[index] == 0 && aiUnitMarks(static_cast<int>(index)).aiFinished != 0) return static_cast<int>(index);
    }
    return -1;
  }

  static bool finished(int index) { return aiUnitMarks(index).aiFinished != 0; }
};

TEST_F(CombatMoveCycleTest, UnitsUnderFiveOperationPointsStayAndTheFormationIsDoneAtOnce) {
  for (const int points : {4, 5}) {
    SCOPED_TRACE(points);
    buildUnits({{.column = 1, .row = 1}, {.column = 2, .row = 1}});
    setOperationPoints(0, points);
    setOperationPoints(1, points);
    makeCurrent(operationOf(kAssault, {}), {{0, 1}});
    // With 4 points the very first call reports the formation done and leaves both units unmarked;
    // with 5 each unit gets a call of its own.
    if (points == 4) {
      EXPECT_EQ(combatMove(), 1);
      EXPECT_FALSE(finished(0));
      EXPECT_FALSE(finished(1));
    } else {
      EXPECT_EQ(nextMover(), 0);
      EXPECT_EQ(nextMover(), 1);
      EXPECT_EQ(combatMove(), 1);
    }
  }
}

TEST_F(CombatMoveCycleTest, AnAttackCandidateInsideTheAreaStaysAndOutsideLosesItsMarkAndMoves) {
  for (const bool inside : {true, false}) {
    SCOPED_TRACE(inside);
    buildUnits({{.column = 3, .row = 3}});
    std::vector<AiAreaHex> area = {{0, 3, 6}};
    // Only this entry puts the unit's own hex into the area; (3, 6) is there in both cases as a
    // place to go.
    if (inside) area.push_back({0, 3, 3});
    makeCurrent(operationOf(kAssault, area), {{0}});
    aiUnitMarks(0).aiAttackCandidate = 1;
    if (inside) {
      EXPECT_EQ(combatMove(), 1);
      EXPECT_EQ(aiUnitMarks(0).aiAttackCandidate, 1);
      EXPECT_FALSE(finished(0));
    } else {
      EXPECT_EQ(nextMover(), 0);
      EXPECT_EQ(aiUnitMarks(0).aiAttackCandidate, 0);
      EXPECT_EQ(orderedTarget(0), std::make_pair(3, 6));
    }
  }
}

TEST_F(CombatMoveCycleTest, EachLeadMovesBeforeItsSubGroupAndFewerOperationPointsGoFirst) {
  // Sub-group 0: lead 0 (12 points), 1 (10), 2 (6); sub-group 1: lead 3 (8), 4 (5).
  buildUnits({{.column = 1, .row = 1}, {.column = 2, .row = 1}, {.column = 3, .row = 1}, {.column = 4, .row = 1},
              {.column = 5, .row = 1}});
  const int points[] = {12, 10, 6, 8, 5};
  for (int index = 0; index < 5; ++index) setOperationPoints(index, points[index]);
  makeCurrent(operationOf(kAssault, {}), {{0, 1, 2}, {3, 4}});

  std::vector<int> order;
  for (int call = 0; call < 5; ++call) order.push_back(nextMover());
  // Lead 3 with 8 points goes before lead 0 with 12, and unit 4 follows its lead before the other
  // sub-group starts. There unit 2 with 6 points goes before unit 1 with 10.
  EXPECT_EQ(order, (std::vector<int>{3, 4, 0, 2, 1}));
  EXPECT_EQ(pendingMove().lastGroupLead, 0);
  EXPECT_EQ(combatMove(), 1);
}

TEST_F(CombatMoveCycleTest, ANonLeadWithAHundredPointsOutsideTheLastLeadsSubGroupNeverMoves) {
  for (const int points : {99, 100}) {
    SCOPED_TRACE(points);
    // Lead 1 of unit 2's sub-group has too few points to move.
    buildUnits({{.column = 1, .row = 1}, {.column = 2, .row = 1}, {.column = 3, .row = 1}});
    setOperationPoints(1, 4);
    // As its own lead cannot move, unit 2 is outside the sub-group of the last lead, unit 0. It
    // still gets its turn with 99 points, but not with 100.
    setOperationPoints(2, points);
    makeCurrent(operationOf(kAssault, {}), {{0}, {1, 2}});
    EXPECT_EQ(nextMover(), 0);
    if (points == 99) {
      EXPECT_EQ(nextMover(), 2);
    }
    EXPECT_EQ(combatMove(), 1);
    EXPECT_EQ(finished(2), points == 99);
  }
}

TEST_F(CombatMoveCycleTest, TheFirstDefenderOnAVitalHexHoldsItUnlessAFinishedCombatUnitIsThere) {
  struct Case {
    const char* name;
    uint8_t activity;
    AiAreaHexFlags flags;
    bool finishedThere;
    bool firstHolds;
  };
  const std::vector<Case> cases = {
      {"vital hex", kDefend, kVitalDefensiveHex, false, true},
      {"key hex", kDefend, kKeyDefensiveHex, false, true},
      {"a finished combat unit is there", kDefend, kVitalDefensiveHex, true, false},
      {"plain hex", kDefend, kHexClassPrimary, false, false},
      {"probing operations hold nothing", kProbe, kVitalDefensiveHex, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Units 0 and 1 of two formations with operations alike; unit 2 of a third.
    buildUnits({{.column = 4, .row = 4}, {.column = 4, .row = 4}, {.column = 4, .row = 4}});
    for (int index = 0; index < 3; ++index) {
      addFormation(addOperation(operationOf(index == 2 ? kAssault : c.activity, {{c.flags, 4, 4}})), 1, {index});
    }
    // Unit 2 is there to be the finished combat unit on the hex; its mark is what separates the
    // third case from the first.
    aiUnitMarks(2).aiFinished = c.finishedThere ? 1 : 0;
    holdKeyHexes();
    // The flag is set even where no unit holds, so it tells that the choice was made, not how it
    // came out.
    EXPECT_EQ(pendingMove().keyHexHoldersChosen, 1);
    EXPECT_EQ(finished(0), c.firstHolds);
    EXPECT_FALSE(finished(1));
  }
}

TEST_F(CombatMoveCycleTest, TheHoldersAreChosenByTheFirstCallAfterEachRearming) {
  // Unit 0 stands on its formation's vital hex, unit 1 beside it.
  buildUnits({{.column = 4, .row = 4}, {.column = 4, .row = 5}});
  makeCurrent(operationOf(kDefend, {{kVitalDefensiveHex, 4, 4}, {0, 4, 6}}), {{0, 1}});
  // One call does both things: it settles unit 0 as the holder, finished without any move order,
  // and goes on to move unit 1.
  EXPECT_EQ(combatMove(), 0);
  moveAnimation() = MoveAnimation{};
  EXPECT_TRUE(finished(0));  // held where it stands
  EXPECT_EQ(orderedTarget(0), std::make_pair(0, 0));
  EXPECT_TRUE(finished(1));
  EXPECT_NE(orderedTarget(1), std::make_pair(0, 0));
  EXPECT_EQ(combatMove(), 1);

  aiUnitMarks(0).aiFinished = 0;
  EXPECT_EQ(nextMover(), 0);  // the holders stay chosen until rearmed
  // Clearing the mark alone made unit 0 an ordinary mover above. After rearming, the next call
  // makes it a holder again and, with unit 1 finished already, has nobody left to move.
  aiUnitMarks(0).aiFinished = 0;
  rearmKeyHexHolders();
  EXPECT_EQ(combatMove(), 1);
  EXPECT_TRUE(finished(0));
}

TEST_F(CombatMoveCycleTest, AUnitSentToAnExitHoldsItsPositionAtTheNextCallOnlyWhenItStandsOnIt) {
  struct Case {
    const char* name;
    bool walks;
    bool omaStays;
    uint8_t holds;
  };
  const std::vector<Case> cases = {
      {"reached the exit", true, true, 1},
      {"stopped short", false, true, 0},
      {"the OMA closed meanwhile", true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buildUnits({{.column = 1, .row = 1}});
    makeCurrent(operationOf(kAssault, {{kExitUnitsHere, 1, 4}}), {{0}});
    OmaRecord& oma = gameDatabase().omas[1][0];
    oma.active = 1;
    oma.positionColumn[0] = 1;
    oma.positionRow[0] = 4;

    EXPECT_EQ(combatMove(), 0);
    EXPECT_EQ(orderedTarget(0), std::make_pair(1, 4));
    // The first call only orders the move and notes the unit; the hold has to wait until it is
    // known where the unit ended up.
    EXPECT_EQ(pendingMove().pendingUnit, 0);
    EXPECT_EQ(unit(0).holdPosition, 0);
    if (c.walks) {
      walkTheMove();
      ASSERT_EQ(unit(0).row, 4);
    } else {
      moveAnimation() = MoveAnimation{};
    }
    // This changes between the two calls, so the follow-up must look at the OMA again and not rely
    // on what held when the move was ordered.
    oma.active = c.omaStays ? 1 : 0;

    // The follow-up uses up a whole call and clears the pending unit whether or not the hold was
    // granted; otherwise the next call could not report the formation done.
    EXPECT_EQ(combatMove(), 0);  // the follow-up only
    EXPECT_EQ(unit(0).holdPosition, c.holds);
    EXPECT_EQ(pendingMove().pendingUnit, -1);
    EXPECT_EQ(combatMove(), 1);
  }
}

TEST_F(CombatMoveCycleTest, ALeadOfAnotherFormationIsForgotten) {
  buildUnits({{.column = 1, .row = 1}, {.column = 2, .row = 1}});
  addFormation(addOperation(operationOf(kAssault, {})), 1, {1});
  makeCurrent(operationOf(kAssault, {}), {{0}});
  // Unit 1 belongs to the formation added first, not to the current one, so it is dropped as last
  // lead and unit 0 takes its place by moving.
  pendingMove().lastGroupLead = 1;
  EXPECT_EQ(nextMover(), 0);
  EXPECT_EQ(pendingMove().lastGroupLead, 0);
  // Unit 0 has finished by now, so no new lead replaces the bad index and it falls back to -1.
  pendingMove().lastGroupLead = 300;  // names no unit
  EXPECT_EQ(combatMove(), 1);
  EXPECT_EQ(pendingMove().lastGroupLead, -1);
}

}  // namespace
}  // namespace combat_move_cycle_test
}  // namespace vostrel::test
