/*
 * Tests the questions asked about hexes when a unit is to move: whether a hex has room under the
 * stack limit and what stands there, how far the current operation's area is and which objective
 * to go for, whether a sub-group's lead is done and near, and which area hex is cheapest to reach.
 * Each test builds a small map and then adjusts marks, rules and the current operation on top of
 * it. Output structs are filled with odd values first: a refused room query leaves them alone,
 * while the area summary is reset even when it fails.
 */
#include "ai/moves/area_queries.h"

#include <gtest/gtest.h>

#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/phases/ai_phase_fixture.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "data/records/ai/ai_operation_record.h"
#include "data/records/forces/unit_record.h"
#include "data/records/map/hex_cell.h"

namespace vostrel::test {
namespace area_queries_test {
namespace {

constexpr uint8_t kAxisCountry = 0;
constexpr uint8_t kOtherAxisCountry = 1;

bool sameCounts(const HexRoomCounts& a, const HexRoomCounts& b) {
  return a.units == b.units && a.combatUnits == b.combatUnits && a.finishedUnits == b.finishedUnits &&
         a.finishedSteps == b.finishedSteps && a.finishedCombatUnits == b.finishedCombatUnits;
}

// No map here holds 77 units or steps in a hex, so a count still at 77 was not written.
constexpr HexRoomCounts kUntouched{77, 77, 77, 77, 77};

class AreaQueriesTest : public AiPhaseTest {
protected:
  static void setAxisStackLimit(uint8_t limit) { gameDatabase().sideRules.axisRules.stackLimit = limit; }

  // Makes an operation of side 1 with these area hexes the current one.
  static void setCurrentArea(const std::vector<AiAreaHex>& hexes) {
    // The operation is defendOperation with only its area replaced. The current operation is held
    // as an index, so the record has to be added before it can be made current.
    AiOperationRecord operation = defendOperation();
    operation.areaHexes = hexes;
    aiPhaseState().currentOperation = static_cast<int16_t>(addOperation(operation));
  }
};

// ---- room in a hex ----

struct StackCase {
  int unitsInHex;
  bool room;
};

TEST_F(AreaQueriesTest, StackLimitOfFourLeavesRoomBesideThreeButNotFour) {
  for (const StackCase c : {StackCase{3, true}, StackCase{4, false}}) {
    SCOPED_TRACE(c.unitsInHex);
    AiPhaseMap map;
    // Unit 0 does the asking from (1, 1), away from the tested hex, so that each unit in (4, 4)
    // counts against the limit.
    map.units.push_back({.country = kAxisCountry, .column = 1, .row = 1});
    for (int i = 0; i < c.unitsInHex; ++i) map.units.push_back({.country = kAxisCountry, .column = 4, .row = 4});
    build(map);
    setAxisStackLimit(4);

    HexRoomCounts counts = kUntouched;
    EXPECT_EQ(hexHasRoomForUnit(0, 4, 4, &counts), c.room);
    HexRoomCounts countryCounts = kUntouched;
    EXPECT_EQ(hexHasRoomForCountry(kAxisCountry, 4, 4, &countryCounts), c.room);
    // The counts are written only when there is room: with 3 units of 4 they say 3, with 4 of 4
    // they keep their 77.
    if (c.room) {
      EXPECT_EQ(counts.units, 3);
      EXPECT_EQ(countryCounts.units, 3);
    } else {
      EXPECT_TRUE(sameCounts(counts, kUntouched));
      EXPECT_TRUE(sameCounts(countryCounts, kUntouched));
    }
    // The counts are optional; leaving them out must not change the answer.
    EXPECT_EQ(hexHasRoomForUnit(0, 4, 4, nullptr), c.room);
  }
}

TEST_F(AreaQueriesTest, CountsSplitCombatAndFinishedUnitsWithTheirSteps) {
  build({.units = {{.country = kAxisCountry, .column = 1, .row = 1},
                   {.country = kAxisCountry, .unitType = kUnitTypeCombat, .column = 4, .row = 4, .steps = 3},
                   {.country = kAxisCountry, .unitType = kUnitTypeSupport, .column = 4, .row = 4, .steps = 2},
                   {.country = kAxisCountry, .unitType = kUnitTypeCombat, .column = 4, .row = 4, .steps = 4}}});
  setAxisStackLimit(4);
  aiUnitMarks(1).aiFinished = 1;     // a combat unit of 3 steps done for the turn
  aiUnitMarks(2).cardCommitted = 1;  // a support unit of 2 steps taken by a card

  HexRoomCounts counts = kUntouched;
  ASSERT_TRUE(hexHasRoomForUnit(0, 4, 4, &counts));
  // Of the three units, 1 and 3 are combat units. Units 1 and 2 count as finished, one by its own
  // mark and one by its card, with 3 + 2 = 5 steps; only unit 1 is both combat and finished.
  EXPECT_TRUE(sameCounts(counts, HexRoomCounts{3, 2, 2, 5, 1}));

  HexCombatSteps steps{};
  ASSERT_TRUE(countHexCombatSteps(0, 4, 4, &steps));
  // The support unit's 2 steps are left out here: 3 + 4 = 7 in all, of which unit 1's 3 are
  // finished.
  EXPECT_EQ(steps.combatSteps, 7);
  EXPECT_EQ(steps.finishedCombatSteps, 3);
}

struct ForeignCase {
  bool major;
  bool room;
};

TEST_F(AreaQueriesTest, AForeignUnitBlocksTheHexUnlessOneCountryMixes) {
  for (const ForeignCase c : {ForeignCase{false, false}, ForeignCase{true, true}}) {
    SCOPED_TRACE(c.major);
    build({.units = {{.country = kAxisCountry, .column = 1, .row = 1},
                     {.country = kOtherAxisCountry, .column = 4, .row = 4, .steps = 2}}});
    setAxisStackLimit(4);
    // Only the occupying country's byte differs between the cases. When it is clear, the foreign
    // unit shuts the hex although just 1 of 4 places is taken; when it is set, the two countries
    // may stack.
    gameDatabase().countries[kOtherAxisCountry].majorCountry = c.major ? 1 : 0;

    HexRoomCounts counts = kUntouched;
    EXPECT_EQ(hexHasRoomForUnit(0, 4, 4, &counts), c.room);
    EXPECT_TRUE(sameCounts(counts, c.room ? HexRoomCounts{1, 1, 0, 0, 0} : kUntouched));
    HexRoomCounts countryCounts = kUntouched;
    EXPECT_EQ(hexHasRoomForCountry(kAxisCountry, 4, 4, &countryCounts), c.room);
    EXPECT_TRUE(sameCounts(countryCounts, c.room ? HexRoomCounts{1, 1, 0, 0, 0} : kUntouched));
    // A refused hex leaves the steps unwritten too, which the 55 shows.
    HexCombatSteps steps{55, 55};
    EXPECT_EQ(countHexCombatSteps(0, 4, 4, &steps), c.room);
    EXPECT_EQ(steps.combatSteps, c.room ? 2 : 55);
    EXPECT_EQ(steps.finishedCombatSteps, c.room ? 0 : 55);
  }
}

TEST_F(AreaQueriesTest, OwnHexLeavesTheUnitOutOfRoomCountsButNotOutOfCombatSteps) {
  build({.units = {{.country = kAxisCountry, .column = 2, .row = 2, .steps = 2},
                   {.country = kAxisCountry, .column = 2, .row = 2, .steps = 3}}});
  setAxisStackLimit(2);
  aiUnitMarks(0).aiFinished = 1;

  HexRoomCounts counts = kUntouched;
  // Column and row -1 stand for the unit's own hex. Unit 0 does not count against itself, so 1 of
  // 2 places is taken, and its finished mark does not show in the counts.
  ASSERT_TRUE(hexHasRoomForUnit(0, -1, -1, &counts));
  EXPECT_TRUE(sameCounts(counts, HexRoomCounts{1, 1, 0, 0, 0}));

  HexCombatSteps steps{};
  ASSERT_TRUE(countHexCombatSteps(0, 2, 2, &steps));
  // Here unit 0 does count, both in the total, 2 + 3 = 5, and with its 2 finished steps.
  EXPECT_EQ(steps.combatSteps, 5);
  EXPECT_EQ(steps.finishedCombatSteps, 2);
  // Another unit finds both there: with a limit of 2 there is no room left.
  EXPECT_FALSE(hexHasRoomForCountry(kAxisCountry, 2, 2, nullptr));
}

TEST_F(AreaQueriesTest, HostileIndexesAndHexesOffTheMapGiveNoRoom) {
  build({.units = {{.country = kAxisCountry, .column = 1, .row = 1}}});
  HexRoomCounts counts = kUntouched;
  EXPECT_FALSE(hexHasRoomForUnit(-5, 2, 2, &counts));
  EXPECT_FALSE(hexHasRoomForUnit(99, 2, 2, &counts));
  EXPECT_FALSE(hexHasRoomForUnit(0, 40, 2, &counts));
  EXPECT_FALSE(hexHasRoomForCountry(9, 2, 2, &counts));  // a country byte naming none has no side to stack for
  // The same struct went through all four refused calls, so a write by any of them would show
  // here.
  EXPECT_TRUE(sameCounts(counts, kUntouched));
  EXPECT_FALSE(countHexCombatSteps(99, 2, 2, nullptr));
  // A slot naming no unit record holds nothing.
  setUnitSlot(cell(3, 3), 0, 500);
  EXPECT_TRUE(hexHasRoomForUnit(0, 3, 3, &counts));
  // Index 500 is past the single unit built, so the hex passes for empty. The query succeeded, so
  // the counts are written this time, at their defaults.
  EXPECT_TRUE(sameCounts(counts, HexRoomCounts{}));
}

// ---- the operation's area ----

TEST_F(AreaQueriesTest, AreaSummaryGivesTheNearestDistanceAndTheAverages) {
  struct Case {
    int column;
    int row;
    int distance;
  };
  // The nearest area hex decides, not the first one listed: (2, 4) comes second and lies 0 or 3
  // hexes from the unit, while (2, 5) would give 1 or 4.
  for (const Case c : {Case{2, 4, 0}, Case{2, 1, 3}}) {
    SCOPED_TRACE(c.row);
    build({.units = {{.column = c.column, .row = c.row}}});
    setCurrentArea({{0, 2, 5}, {0, 2, 4}, {0, 7, 7}});
    OperationAreaSummary summary;
    ASSERT_TRUE(summarizeOperationArea(0, &summary));
    EXPECT_EQ(summary.nearestAreaDistance, c.distance);
    EXPECT_EQ(summary.averageColumn, 3);  // (2 + 2 + 7) / 3
    EXPECT_EQ(summary.averageRow, 5);     // (5 + 4 + 7) / 3
    EXPECT_EQ(summary.targetObjective, -1);
  }
}

TEST_F(AreaQueriesTest, AreaSummaryWithoutAreaHexesOrOperation) {
  build({.units = {{.column = 2, .row = 2}}});
  // The ones show that a failing call still resets the summary instead of leaving old values
  // behind.
  OperationAreaSummary summary{1, 1, 1, 1};
  EXPECT_FALSE(summarizeOperationArea(0, &summary));
  EXPECT_EQ(summary.nearestAreaDistance, 10000);
  EXPECT_EQ(summary.averageColumn, 0);
  EXPECT_EQ(summary.targetObjective, -1);

  // An operation without area hexes is no failure. The averages must come out as 0 with no hexes
  // to divide by, and 10000 remains as the distance when no area hex was found.
  setCurrentArea({});
  summary = {1, 1, 1, 1};
  ASSERT_TRUE(summarizeOperationArea(0, &summary));
  EXPECT_EQ(summary.nearestAreaDistance, 10000);
  EXPECT_EQ(summary.averageColumn, 0);
  EXPECT_EQ(summary.averageRow, 0);
  EXPECT_FALSE(summarizeOperationArea(42, &summary));
}

struct ObjectiveSpot {
  int row;  // in column 2, as the unit at (2, 1): the distance is row - 1
  uint16_t control;
  bool inArea;
  uint16_t flags;
};

// The target is the index of the expected choice in the objectives, or -1 for none.
struct TargetCase {
  const char* name;
  std::vector<ObjectiveSpot> objectives;
  int target;
};

TEST_F(AreaQueriesTest, TargetIsTheEnemyHeldAreaObjectiveWithTheLowestDistanceAndPenalty) {
  // The lowest sum of distance and class penalty wins; the penalties are 0 for key, 1 for primary,
  // 5 for secondary, 10 for tertiary and 15 for no class. The tie is 5 + 1 against 1 + 5. In the
  // first case controls 3 and 4 are passed over although they are nearer, as only control 2 counts
  // as enemy held.
  const std::vector<TargetCase> cases = {
      {"captured this turn", {{3, 3, true, 0}, {4, 4, true, 0}, {6, 2, true, 0}}, 2},
      {"outside the area", {{2, 2, false, kKeyDefensiveHex}}, -1},
      {"own side's", {{2, 1, true, kKeyDefensiveHex}}, -1},
      {"key beats no class", {{2, 2, true, 0}, {7, 2, true, kKeyDefensiveHex}}, 1},  // 1+15 vs 6+0
      // 2+10, 1+5, 4+1
      {"primary beats secondary and tertiary",
       {{3, 2, true, kHexClassTertiary}, {2, 2, true, kHexClassSecondary}, {5, 2, true, kHexClassPrimary}},
       2},
      {"tertiary beats no class", {{2, 2, true, 0}, {4, 2, true, kHexClassTertiary}}, 1},  // 1+15 vs 3+10
      {"a tie keeps the first", {{6, 2, true, kHexClassPrimary}, {2, 2, true, kHexClassSecondary}}, 0},
  };
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(c.name);
    build({.units = {{.column = 2, .row = 1}}});
    // This list does not decide which objectives lie in the area: that is read from the work mark
    // set on each cell below, so the two need not agree.
    setCurrentArea({{0, 2, 1}});
    for (const ObjectiveSpot& spot : c.objectives) {
      ObjectiveRecord objective;
      objective.column = 2;
      objective.row = static_cast<uint8_t>(spot.row);
      gameDatabase().objectives.push_back(objective);
      HexCell& hex = cell(2, spot.row);
      setHexField(hex, kControl, spot.control);
      setHexField(hex, kAiWorkMark, spot.inArea ? 1 : 0);
      // This replaces the whole word, not a single field in it.
      hex.words[kAiMarkWord] = spot.flags;
    }
    OperationAreaSummary summary;
    ASSERT_TRUE(summarizeOperationArea(0, &summary));
    EXPECT_EQ(summary.targetObjective, c.target);
  }
}

TEST_F(AreaQueriesTest, AnObjectiveOffTheMapIsNoTarget) {
  build({.units = {{.column = 2, .row = 1}}});
  setCurrentArea({{0, 2, 1}});
  ObjectiveRecord objective;
  // A record may name a hex that the map does not have. It is passed over, and the summary as a
  // whole still succeeds.
  objective.column = 200;
  objective.row = 200;
  gameDatabase().objectives.push_back(objective);
  OperationAreaSummary summary;
  ASSERT_TRUE(summarizeOperationArea(0, &summary));
  EXPECT_EQ(summary.targetObjective, -1);
}

// ---- the sub-group lead ----

TEST_F(AreaQueriesTest, GroupMembersWaitForTheirLeadToFinish) {
  build({.units = {{.column = 2, .row = 2}, {.column = 2, .row = 3}, {.column = 5, .row = 5}}});
  // Unit 0, listed first, is the lead of unit 1. The entry range of 2 is how far from the lead a
  // member's hex may lie.
  const int formation = addFormation(-1, 1, {0, 1});
  gameDatabase().formations[static_cast<size_t>(formation)].entryRange[0] = 2;

  EXPECT_TRUE(isNearFinishedGroupLead(0, 7, 7));   // the lead itself
  EXPECT_FALSE(isNearFinishedGroupLead(1, 2, 3));  // the lead has not moved yet

  aiUnitMarks(0).aiFinished = 1;
  // The distance runs from the lead's hex (2, 2) to the hex asked about, not to where unit 1
  // stands, which is (2, 3) in both calls.
  EXPECT_TRUE(isNearFinishedGroupLead(1, 2, 4));   // 2 from the lead
  EXPECT_FALSE(isNearFinishedGroupLead(1, 2, 5));  // 3 from the lead

  EXPECT_FALSE(isNearFinishedGroupLead(2, 5, 5));  // no formation
  // Index 17 is past the formations built here and is treated like having none.
  unit(2).formationIndex = 17;
  EXPECT_FALSE(isNearFinishedGroupLead(2, 5, 5));
  EXPECT_FALSE(isNearFinishedGroupLead(-1, 5, 5));
}

// ---- the fallback destination ----

TEST_F(AreaQueriesTest, FallbackIsTheCheapestAreaHexToReach) {
  struct Case {
    const char* name;
    int operationPoints;
    std::vector<AiAreaHex> area;
    int column;
    int row;
  };
  // An expected column and row of 0 mean that nothing was chosen. With 4 points that happens even
  // for the unit's own hex. With 12 the cheapest hex wins wherever it is listed, as (2, 4) does
  // over the earlier (2, 7).
  const std::vector<Case> cases = {
      {"too few operation points", 4, {{0, 2, 2}}, 0, 0},
      {"own hex", 12, {{0, 6, 6}, {0, 2, 2}, {0, 2, 4}}, 2, 2},
      {"nearest by cost", 12, {{0, 2, 7}, {0, 2, 4}, {0, 6, 6}}, 2, 4},
      {"no area hexes", 12, {}, 0, 0},
      {"hexes the search never reached are skipped", 12, {{0, 30, 30}, {0, 2, 4}}, 2, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build({.units = {{.column = 2, .row = 2}}});
    unit(0).operationPoints = static_cast<uint8_t>(c.operationPoints);
    // The extra points are cleared so that the case's own number alone decides.
    unit(0).extraOperationPoints = 0;
    setCurrentArea(c.area);
    const AreaHexChoice choice = nearestAreaHexByCost(0);
    EXPECT_EQ(choice.column, c.column);
    EXPECT_EQ(choice.row, c.row);
  }
}

TEST_F(AreaQueriesTest, FallbackWithoutOperationOrUnitIsNone) {
  build({.units = {{.column = 2, .row = 2}}});
  // No operation has been made current yet, and index 31 further down names no unit; both give the
  // same 0, 0 as a search that finds nothing.
  AreaHexChoice choice = nearestAreaHexByCost(0);
  EXPECT_EQ(choice.column, 0);
  EXPECT_EQ(choice.row, 0);
  choice = nearestAreaHexByCost(31);
  EXPECT_EQ(choice.column, 0);
  EXPECT_EQ(choice.row, 0);
}

}  // namespace
}  // namespace area_queries_test
}  // namespace vostrel::test
