#include "game/turns/unit_exits.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "data/game_database.h"
#include "rules/map/movement/stack_move_fixture.h"

namespace vostrel::test {
namespace {

constexpr int kSlot = 4;

// Axis units 0 and 1 stand on position 0 of the Axis OMA in slot 4 at (3, 3)
// in turn 1; unit 0 is marked to exit and has two steps (top step index 1).
// Unit 2, at (5, 5), stands on no OMA position.
class UnitExitsTest : public StackMoveTest {
protected:
  void SetUp() override {
    StackMoveTest::SetUp();
    buildMap({{.side = 1, .column = 3, .row = 3},
              {.side = 1, .column = 3, .row = 3},
              {.side = 1, .column = 5, .row = 5}});
    OmaRecord& record = oma();
    record.active = 1;
    record.positionColumn[0] = 3;
    record.positionRow[0] = 3;
    UnitRecord& exiting = unit(0);
    exiting.holdPosition = 1;
    exiting.topStepIndex = 1;
    exiting.moveTargetColumn = 4;
    exiting.moveTargetRow = 4;
    exiting.reserved26 = 1;
  }

  static OmaRecord& oma() { return gameDatabase().omas[1][kSlot]; }

  // Axis units off the map, bound to the OMA and due next turn.
  static void addUnitsDueAtOma(int count) {
    UnitRecord due;
    due.side = 1;
    due.omaIndex = kSlot + 1;
    for (int added = 0; added < count; ++added) gameDatabase().units.push_back(due);
  }

  // Makes the OMA exit-only for the formation of unit 0.
  static void makeExitOnly(uint8_t limit) {
    FormationRecord formation;
    formation.commandPatch = 7;
    gameDatabase().formations.push_back(formation);
    unit(0).formationIndex = static_cast<int16_t>(gameDatabase().formations.size() - 1);
    oma().omaType = 3;
    oma().exitFormation = 7;
    oma().maxExitSteps = limit;
  }

  static bool leftTheMap(const UnitRecord& record) {
    return record.column == 0 && record.row == 0 && record.onMap == 0 && record.moveTargetColumn == 0 &&
           record.moveTargetRow == 0 && record.reserved26 == 0;
  }
};

TEST_F(UnitExitsTest, AUnitLeavesToComeBackThroughAnOmaWithRoom) {
  addUnitsDueAtOma(11);
  processUnitExits();

  EXPECT_TRUE(leftTheMap(unit(0)));
  EXPECT_EQ(unit(0).holdPosition, 0);
  EXPECT_EQ(unit(0).omaIndex, kSlot + 1);
  EXPECT_EQ(unit(0).arrivalStatus, 0);
  EXPECT_EQ(unit(0).arrivalTurn, 0);
  EXPECT_EQ(unit(1).column, 3) << "not marked";
}

TEST_F(UnitExitsTest, AUnitWithdrawsThroughAnOmaWithoutRoom) {
  addUnitsDueAtOma(12);
  processUnitExits();

  EXPECT_TRUE(leftTheMap(unit(0)));
  EXPECT_EQ(unit(0).holdPosition, 0);
  EXPECT_EQ(unit(0).omaIndex, 0);
  EXPECT_EQ(unit(0).arrivalStatus, kSlot + 11);
  EXPECT_EQ(unit(0).arrivalTurn, 2);
}

// The first unit out takes the last place among the arrivals; the next one
// finds the OMA full.
TEST_F(UnitExitsTest, UnitsLeaveInListOrder) {
  addUnitsDueAtOma(11);
  unit(1).holdPosition = 1;
  processUnitExits();

  EXPECT_EQ(unit(0).omaIndex, kSlot + 1);
  EXPECT_EQ(unit(1).omaIndex, 0);
  EXPECT_EQ(unit(1).arrivalStatus, kSlot + 11);
}

TEST_F(UnitExitsTest, AUnitOnNoOmaPositionKeepsItsMarkAndStays) {
  struct Case {
    const char* name;
    int unitIndex;
    uint8_t side;
  };
  const Case cases[] = {
      {"off every position", 2, 1},
      {"of no side", 0, 0},
      {"of a side outside the tables", 0, 9},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SetUp();
    UnitRecord& marked = unit(test.unitIndex);
    marked.holdPosition = 1;
    marked.side = test.side;
    const UnitRecord before = marked;
    processUnitExits();
    EXPECT_EQ(unit(test.unitIndex), before);
  }
}

TEST_F(UnitExitsTest, AnExitOnlyOmaCountsTheStepsInTheWindowOfTheTurn) {
  using Counts = std::array<uint8_t, 3>;
  struct Case {
    const char* name;
    uint8_t limit;
    Counts starts;
    Counts stops;
    Counts countsBefore;
    bool leaves;
    Counts countsAfter;
  };
  const Case cases[] = {
      {"the only window", 0, {1, 0, 0}, {3, 0, 0}, {0, 0, 0}, true, {2, 0, 0}},
      {"the first window that holds the turn", 0, {2, 1, 1}, {4, 1, 5}, {1, 1, 1}, true, {1, 3, 1}},
      {"capped at the limit", 5, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}, true, {0, 5, 0}},
      {"outside every window", 0, {2, 4, 6}, {3, 5, 7}, {1, 0, 0}, true, {1, 0, 0}},
      // The OMA takes no more exits, so the unit does not stand on one of its positions.
      {"the limit reached", 4, {1, 0, 0}, {2, 0, 0}, {2, 2, 0}, false, {2, 2, 0}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SetUp();
    makeExitOnly(test.limit);
    oma().scheduleStart = test.starts;
    oma().scheduleStop = test.stops;
    oma().omaBytes2 = test.countsBefore;

    processUnitExits();

    EXPECT_EQ(leftTheMap(unit(0)), test.leaves);
    EXPECT_EQ(unit(0).holdPosition, test.leaves ? 0 : 1);
    EXPECT_EQ(oma().omaBytes2, test.countsAfter);
  }
}

TEST_F(UnitExitsTest, AWindowCountStaysWithinItsByte) {
  makeExitOnly(0);
  oma().scheduleStart = {1, 0, 0};
  oma().scheduleStop = {1, 0, 0};
  oma().omaBytes2 = {253, 0, 0};
  processUnitExits();
  EXPECT_EQ(oma().omaBytes2[0], 255);
}

}  // namespace
}  // namespace vostrel::test
