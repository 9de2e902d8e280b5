/*
 * Checks how the computer player's operations tell units waiting off the map at an OMA where to
 * go. issueOmaOrders follows the instruction that a formation's operation holds for that OMA and
 * writes an order into the waiting unit; enterUnitsAtOmas later carries out an order to enter.
 * Orders 1 to 12 name another OMA, while 13, 14 and 15 stand for entries 0, 1 and 2. Where the
 * instruction leaves the entry open, chooseOmaEntry weighs the three by enemy distance, nearness
 * to the operation's area and room. Units already ordered to an entry use up its room, so one
 * order can change the next choice.
 */
#include "ai/phases/oma_orders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "ai/phases/ai_phase_fixture.h"
#include "data/game_database.h"
#include "rules/arrivals/oma_entry.h"
#include "rules/arrivals/unit_arrival_fields.h"

namespace vostrel::test {
namespace {

// Side 1's OMA record 4, active, enters by road at (4, 3), (2, 2) and
// (6, 2); columns 2 and 6 lie alike from (4, 4), the centre of the
// operation's area, (4, 3) nearer. Every entry has the enemy 10 hexes away
// until a test says otherwise; side 1 stacks 4 units a hex.
class OmaOrdersTest : public AiPhaseTest {
protected:
  // An index into the side's records. Units store it plus one, so this OMA is 5 in a unit's
  // omaIndex, and 0 there means no OMA.
  static constexpr int kOma = 4;
  // Leaves the entry to chooseOmaEntry, whereas instructions 3 to 14 name an OMA outright.
  static constexpr uint8_t kReinforceMap = 2;

  void SetUp() override {
    AiPhaseTest::SetUp();
    prepare({});
  }

  // Rebuilds the map with `units` on it; the waiting units come after them.
  void prepare(std::vector<SmallMapUnit> units) {
    build({.units = std::move(units)});
    gameDatabase().omas = {};
    // Side 1 takes its stacking limit from axisRules. Some tests lower it to 1, so that a single
    // unit fills an entry.
    gameDatabase().sideRules.axisRules.stackLimit = 4;
    OmaRecord& record = oma();
    record.active = 1;
    // The index into these three arrays is the entry number in the case names, and 13 plus that
    // index is the order that picks it: (6, 2) is entry 2, order 15.
    record.positionColumn = {4, 2, 6};
    record.positionRow = {3, 2, 2};
    record.positionArrival = {1, 1, 1};
    for (int position = 0; position < 3; ++position) {
      HexCell& hex = entryCell(position);
      setHexField(hex, kMinorRoad, 1);
      // The choice reads this field as it stands, so a test can bring the enemy nearer without
      // placing a unit.
      setHexField(hex, kNearestEnemyDistance, 10);
    }
    // Emptied so that the operation below is number 0 again, however often a test rebuilds.
    gameGlobals().aiSideBlocks[1].operations.clear();
    AiOperationRecord operation = defendOperation();
    // Rows 3 and 5 average to 4, which puts the centre on (4, 4), one hex from entry 0.
    operation.areaHexes = {{.column = 4, .row = 3}, {.column = 4, .row = 5}};
    operation.omaInstructions[kOma] = kReinforceMap;
    operationNumber = addOperation(operation);
    // No members are listed, because the waiting units come later and carry the formation's index
    // themselves.
    formation = addFormation(operationNumber, 1, {});
  }

  static OmaRecord& oma() { return gameDatabase().omas[1][kOma]; }
  static HexCell& entryCell(int position) {
    return cell(oma().positionColumn[static_cast<size_t>(position)], oma().positionRow[static_cast<size_t>(position)]);
  }
  static void setEntryEnemyDistance(int position, int distance) {
    setHexField(entryCell(position), kNearestEnemyDistance, static_cast<uint16_t>(distance));
  }
  AiOperationRecord& operation() {
    return gameGlobals().aiSideBlocks[1].operations[static_cast<size_t>(operationNumber)];
  }

  // A unit of the formation waiting off the map at OMA record `record`; its index.
  int addWaitingUnit(uint8_t type = kUnitTypeCombat, int record = kOma, uint8_t order = 0) {
    UnitRecord waiting;
    waiting.side = 1;
    waiting.unitType = type;
    waiting.formationIndex = static_cast<int16_t>(formation);
    waiting.omaIndex = static_cast<uint8_t>(record + 1);
    omaEntryChoice(waiting) = order;
    gameDatabase().units.push_back(waiting);
    return static_cast<int>(gameDatabase().units.size()) - 1;
  }

  static uint8_t orderOf(int index) { return omaEntryChoice(unit(index)); }
  // Goes past the checks of issueOmaOrders and asks for the choice directly. When no entry will
  // do, the unit keeps the order it had, so tests that expect a refusal start it at 7, which is
  // neither 0 nor an entry.
  int16_t chooseFor(int index) {
    chooseOmaEntry(index, kOma, static_cast<int16_t>(operationNumber));
    return orderOf(index);
  }

  int operationNumber = -1;
  int formation = -1;
};

// An instruction from 3 to 14 becomes the order two lower: 5 gives 3 and 14 gives 12. With 0, 1,
// 15 or 200 nothing is written, and the starting order 7 shows through.
TEST_F(OmaOrdersTest, EachInstructionGivesItsOrder) {
  struct Case {
    const char* name;
    uint8_t instruction;
    uint8_t order;
  };
  const std::vector<Case> cases{
      {"-", 0, 7},
      {"Unused", 1, 7},
      {"Move to #1", 3, 1},
      {"Move to #3", 5, 3},
      {"Move to #12", 14, 12},
      {"beyond the list", 15, 7},
      {"beyond the list", 200, 7},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    prepare({});
    const int waiting = addWaitingUnit(kUnitTypeCombat, kOma, 7);
    operation().omaInstructions[kOma] = test.instruction;
    issueOmaOrders();
    EXPECT_EQ(orderOf(waiting), test.order);
  }
}

// Instruction 5 gives order 3, while a unit passed over keeps its initial 0. Alert states 1 and 14
// are ordered but 2 and 13 are not, which pins both edges of the held-back range. An omaIndex of
// 13 lies one past the twelve OMAs.
TEST_F(OmaOrdersTest, OnlyTheFormationsWaitingUnitsOfTheSideToMoveAreOrdered) {
  struct Case {
    const char* name;
    std::function<void(UnitRecord&)> change;
    bool ordered;
  };
  const std::vector<Case> cases{
      {"waiting", [](UnitRecord&) {}, true},
      {"a support unit", [](UnitRecord& u) { u.unitType = kUnitTypeSupport; }, true},
      {"alert state 1", [](UnitRecord& u) { u.alertStatus = 1; }, true},
      {"alert state 14", [](UnitRecord& u) { u.alertStatus = 14; }, true},
      {"held back, state 2", [](UnitRecord& u) { u.alertStatus = 2; }, false},
      {"held back, state 13", [](UnitRecord& u) { u.alertStatus = 13; }, false},
      {"still on its way", [](UnitRecord& u) { u.arrivalTurn = 2; }, false},
      {"at no OMA", [](UnitRecord& u) { u.omaIndex = 0; }, false},
      {"at an OMA beyond the list", [](UnitRecord& u) { u.omaIndex = 13; }, false},
      {"another formation", [](UnitRecord& u) { u.formationIndex = 5; }, false},
      {"the other side", [](UnitRecord& u) { u.side = 2; }, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    prepare({});
    operation().omaInstructions[kOma] = 5;
    const int waiting = addWaitingUnit();
    test.change(unit(waiting));
    issueOmaOrders();
    EXPECT_EQ(orderOf(waiting), test.ordered ? 3 : 0);
  }
  // A formation of the other side or without an operation gives no orders.
  for (const std::function<void()>& change : std::vector<std::function<void()>>{
           [] { gameDatabase().formations[0].side = 2; },
           [] { gameDatabase().formations[0].aiOperationIndex = -1; },
           [] { gameDatabase().formations[0].aiOperationIndex = 9; },
       }) {
    prepare({});
    operation().omaInstructions[kOma] = 5;
    const int waiting = addWaitingUnit();
    // The change has to follow prepare, which makes formation 0 anew. Operation index 9 lies past
    // the single operation in the plan and is treated like -1.
    change();
    issueOmaOrders();
    EXPECT_EQ(orderOf(waiting), 0);
  }
}

// Enemy distance is compared first, then nearness to the area, and a tie that remains goes to the
// higher entry. With all three at 10, entry 0 wins on nearness and gives 13. With entry 0 at 9,
// entries 1 and 2 tie on both counts, so entry 2 gives 15.
TEST_F(OmaOrdersTest, TheEntryFarthestFromTheEnemyAndNearestTheAreaIsChosen) {
  struct Case {
    const char* name;
    std::function<void()> change;
    uint8_t order;
  };
  const std::vector<Case> cases{
      {"nearest the area", [] {}, 13},
      {"the enemy a hex nearer outweighs the nearer area", [] { setEntryEnemyDistance(0, 9); }, 15},
      {"a tie goes to entry 2", [] { setEntryEnemyDistance(0, 0); }, 15},
      {"then to entry 1",
       [] {
         setEntryEnemyDistance(0, 0);
         setEntryEnemyDistance(2, 9);
       },
       14},
      {"12 hexes from the enemy count as 10",
       [] {
         // Entry 0 is put out of the running, so entry 1 meets entry 2 alone. Uncapped, 12 against
         // 10 would give 14; counted as 10, it is a tie and entry 2 wins.
         setEntryEnemyDistance(0, 0);
         setEntryEnemyDistance(1, 12);
       },
       15},
      {"an entry in column 0 is never used",
       [] {
         // With a zero column in all three there is nothing to choose from, and order 7 stays.
         oma().positionColumn = {0, 0, 0};
         oma().positionRow = {3, 2, 2};
       },
       7},
      {"nor one in row 0",
       [] {
         // Entry 0 fails by its row and entry 2 by its column, which leaves entry 1.
         oma().positionRow[0] = 0;
         oma().positionColumn[2] = 0;
       },
       14},
      {"an entry the enemy holds", [] { setHexField(entryCell(0), kControl, kControlSide2); }, 15},
      {"an entry without the road its arrivals come by is still one",
       [] { setHexField(entryCell(0), kMinorRoad, 0); },
       13},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    prepare({});
    const int waiting = addWaitingUnit(kUnitTypeCombat, kOma, 7);
    test.change();
    EXPECT_EQ(chooseFor(waiting), test.order);
  }
}

// The enemy has to be beyond the range, not just at it. From row 2 to row 5 is 3 hexes, and range
// 3 refuses the entry; to row 6 is 4, and it passes. Range 0 accepts an enemy one hex away.
TEST_F(OmaOrdersTest, TheTerminateRangeNeedsTheEnemyFartherAway) {
  struct Case {
    uint8_t terminateRange;
    int enemyRow;  // below the entry on (6, 2)
    uint8_t order;
  };
  const std::vector<Case> cases{
      {3, 5, 7},   // 3 hexes away
      {3, 6, 15},  // 4 hexes away
      {0, 3, 15},  // no terminate rule
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.enemyRow);
    // The enemy is a real unit here. The distance field on the entry still holds the 10 written by
    // prepare, so the refusal comes from where the unit stands.
    prepare({{.side = 2, .country = 2, .column = 6, .row = test.enemyRow}});
    oma().terminateRange = test.terminateRange;
    // Zero columns take entries 0 and 1 out, so a refusal of entry 2 is not hidden by another
    // choice.
    oma().positionColumn = {0, 0, 6};
    const int waiting = addWaitingUnit(kUnitTypeCombat, kOma, 7);
    EXPECT_EQ(chooseFor(waiting), test.order);
  }
}

// The enemy on (6, 6) is next to the entry on (7, 6), far inside a terminate range of 8 that would
// refuse a land entry, and no side controls the hex. Order 15 is given all the same.
TEST_F(OmaOrdersTest, ASeaLaneEntryAsksNeitherHoldNorTerminateRange) {
  prepare({{.side = 2, .country = 2, .column = 6, .row = 6}});
  oma().terminateRange = 8;
  oma().positionColumn = {0, 0, 7};
  oma().positionRow = {0, 0, 6};
  setHexField(cell(7, 6), kTerrain, 0);
  setHexField(cell(7, 6), kControl, kControlNone);
  setHexField(cell(7, 6), laneFlagField(3), 1);
  const int waiting = addWaitingUnit();
  EXPECT_EQ(chooseFor(waiting), 15);
}

// The unit being ordered needs room too. With a limit of 4, three standing and itself make 4 and
// fit, as do two standing, one ordered and itself; two and two with itself make 5 and do not.
TEST_F(OmaOrdersTest, UnitsOnTheEntryAndUnitsOrderedToItShareItsRoom) {
  struct Case {
    const char* name;
    int standing;  // units of the side on the entry on (6, 2)
    int ordered;   // units already ordered to it
    uint8_t order;
  };
  const std::vector<Case> cases{
      {"three standing", 3, 0, 15},
      {"four standing", 4, 0, 7},
      {"two standing, one ordered", 2, 1, 15},
      {"two standing, two ordered", 2, 2, 7},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    prepare(std::vector<SmallMapUnit>(static_cast<size_t>(test.standing), SmallMapUnit{.column = 6, .row = 2}));
    oma().positionColumn = {0, 0, 6};
    // Order 15 takes up a place at entry 2 while the unit is still off the map.
    for (int other = 0; other < test.ordered; ++other) addWaitingUnit(kUnitTypeCombat, kOma, 15);
    const int waiting = addWaitingUnit(kUnitTypeCombat, kOma, 7);
    EXPECT_EQ(chooseFor(waiting), test.order);
  }
}

// With room for one, the unit's own earlier order would fill entry 2 if it were counted. The
// choice would then fall to entry 1, at distance 9, and give 14.
TEST_F(OmaOrdersTest, AUnitAlreadyOrderedToTheEntryIsNotCountedTwice) {
  gameDatabase().sideRules.axisRules.stackLimit = 1;
  setEntryEnemyDistance(0, 0);
  setEntryEnemyDistance(1, 9);
  const int waiting = addWaitingUnit(kUnitTypeCombat, kOma, 15);
  EXPECT_EQ(chooseFor(waiting), 15);
}

// The support unit has the lowest index and is still served last. Each entry holds one unit: the
// first combat unit wins the tie at entry 2, the second takes entry 1, and the support unit is
// left with entry 0 even though its enemy distance is 0.
TEST_F(OmaOrdersTest, UnitsOrderedInOnePhaseCountEachOtherCombatUnitsFirst) {
  gameDatabase().sideRules.axisRules.stackLimit = 1;
  setEntryEnemyDistance(0, 0);
  const int support = addWaitingUnit(kUnitTypeSupport);
  const int first = addWaitingUnit();
  const int second = addWaitingUnit();
  issueOmaOrders();
  EXPECT_EQ(orderOf(first), 15);
  EXPECT_EQ(orderOf(second), 14);
  EXPECT_EQ(orderOf(support), 13);
  EXPECT_EQ(countUnitsOrderedToEntry(6, 2), 1);
  EXPECT_EQ(countUnitsOrderedToEntry(2, 2), 1);
  EXPECT_EQ(countUnitsOrderedToEntry(4, 3), 1);
}

// The count is asked for by hex, so a unit's OMA and order must together lead to (6, 2). Order 3
// names an OMA and not an entry, and omaIndex 2 means record 1, whose positions prepare has
// cleared. An arrival turn of 1 keeps a unit out even though it is already turn 1.
TEST_F(OmaOrdersTest, OnlyWaitingUnitsOfTheSideToMoveCountAtAnEntry) {
  struct Case {
    const char* name;
    std::function<void(UnitRecord&)> change;
    int16_t count;
  };
  const std::vector<Case> cases{
      {"ordered to entry 2", [](UnitRecord&) {}, 1},
      {"ordered to entry 1", [](UnitRecord& u) { omaEntryChoice(u) = 14; }, 0},
      {"bound for OMA 3", [](UnitRecord& u) { omaEntryChoice(u) = 3; }, 0},
      {"at another OMA", [](UnitRecord& u) { u.omaIndex = 2; }, 0},
      {"held back", [](UnitRecord& u) { u.alertStatus = 7; }, 0},
      {"on its way", [](UnitRecord& u) { u.arrivalTurn = 1; }, 0},
      {"the other side", [](UnitRecord& u) { u.side = 2; }, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    prepare({});
    const int waiting = addWaitingUnit(kUnitTypeCombat, kOma, 15);
    test.change(unit(waiting));
    EXPECT_EQ(countUnitsOrderedToEntry(6, 2), test.count);
  }
}

// Follows an order all the way onto the map. A missing road does not stop the unit: it still
// enters at (6, 2), only without the transport mark.
TEST_F(OmaOrdersTest, TheOrderBringsTheUnitInAtItsEntryOnTheNextEntryPass) {
  struct Case {
    const char* name;
    bool road;
    uint8_t carried;  // arrives loaded on the trucks its road names
  };
  for (const Case& test : {Case{"by its road", true, 1}, Case{"an entry that lacks its road", false, 0}}) {
    SCOPED_TRACE(test.name);
    prepare({});
    // Puts entry 0 last, so the tie between the others sends the unit to entry 2, the one whose
    // road the second case removes.
    setEntryEnemyDistance(0, 0);
    if (!test.road) setHexField(entryCell(2), kMinorRoad, 0);
    const int waiting = addWaitingUnit();
    issueOmaOrders();
    ASSERT_EQ(orderOf(waiting), 15);
    enterUnitsAtOmas();
    EXPECT_EQ(unit(waiting).onMap, 1);
    EXPECT_EQ(unit(waiting).column, 6);
    EXPECT_EQ(unit(waiting).row, 2);
    // Clearing this also keeps later orders away, since a unit at no OMA is passed over.
    EXPECT_EQ(unit(waiting).omaIndex, 0);
    EXPECT_EQ(unit(waiting).arrivedOnTransport, test.carried);
  }
}

}  // namespace
}  // namespace vostrel::test
