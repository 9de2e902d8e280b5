/*
 * Checks three entrenchment queries by running each over a table of small changes to one unit's
 * situation. The fixture places and selects the unit, each test sets the fields that make the
 * unchanged first row pass, and expectCases applies a row's change, asks the query and puts the
 * records back. Unit, hex, terrain flag and selection are all global state, so a row that changes
 * anything beyond these four would leak into the rows after it.
 */
#include <gtest/gtest.h>

#include "data/game_database.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/movement/stack_entrenchment.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {
namespace {

// One combat unit of side 1 on its own clear hex (2, 2), able to act.
class StackEntrenchmentTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The selection is global and outlives a test, so it is emptied before the map is built as
    // well as afterwards.
    resetSelectedStack();
    SmallMapLayout layout;
    layout.units = {{.side = 1, .country = 0, .column = 2, .row = 2}};
    buildSmallMap(layout);
    selectedStack().selected = 1;
    unit().canAct = 1;
  }
  void TearDown() override {
    resetSelectedStack();
    resetGameGlobals();
  }
  static UnitRecord& unit() { return gameDatabase().units[0]; }
  static HexCell& hex() { return *hexAt(gameDatabase().hexMap, 2, 2); }
};

// A change to the unit or its hex and the answer expected after it.
struct Case {
  const char* name;
  // A plain function pointer takes only lambdas without captures, so rows that change the
  // selection or the terrain go through the global accessors.
  void (*change)(UnitRecord&, HexCell&);
  int expected;
};

void expectCases(const Case* begin, const Case* end, int (*test)(int)) {
  for (const Case* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->name);
    // Copies, not references: the change writes into these same records, and the copy is what
    // brings them back.
    const UnitRecord unitBefore = gameDatabase().units[0];
    const HexCell hexBefore = *hexAt(gameDatabase().hexMap, 2, 2);
    const uint8_t noHedgehogBefore = gameDatabase().terrainTypes[1].noHedgehog;
    const StackMoveRecord selectionBefore = selectedStack();
    c->change(gameDatabase().units[0], *hexAt(gameDatabase().hexMap, 2, 2));
    // EXPECT rather than ASSERT, so that a failing row still reaches the restoring lines and the
    // remaining rows run.
    EXPECT_EQ(test(0), c->expected);
    gameDatabase().units[0] = unitBefore;
    *hexAt(gameDatabase().hexMap, 2, 2) = hexBefore;
    gameDatabase().terrainTypes[1].noHedgehog = noHedgehogBefore;
    selectedStack() = selectionBefore;
  }
}

// The answer is 1 when allowed, 0 when nothing is selected or the unit cannot detach at all, and 2
// when only its present state or hex forbids it.
TEST_F(StackEntrenchmentTest, DelayDetachment) {
  unit().canDetach = 1;
  const Case cases[] = {
      {"a detaching unit on its own free hex", [](UnitRecord&, HexCell&) {}, 1},
      {"nothing selected", [](UnitRecord&, HexCell&) { selectedStack().selected = 0; }, 0},
      {"a unit that cannot detach", [](UnitRecord& u, HexCell&) { u.canDetach = 0; }, 0},
      {"a unit that cannot act", [](UnitRecord& u, HexCell&) { u.canAct = 0; }, 2},
      {"an enemy hex", [](UnitRecord&, HexCell& h) { setHexField(h, kControl, 2); }, 2},
      {"a hex taken this turn", [](UnitRecord&, HexCell& h) { setHexField(h, kControl, 4); }, 2},
      {"a strong point on the hex", [](UnitRecord&, HexCell& h) { setStrongPoint(h, 0); }, 2},
      {"a marker on the hex", [](UnitRecord&, HexCell& h) { setHexField(h, kMarkerLevel, 1); }, 2},
      {"an unplaced unit", [](UnitRecord& u, HexCell&) { u.column = 0; u.row = 0; }, 2},
  };
  expectCases(std::begin(cases), std::end(cases), canEntrenchHere);
}

// Here 0 means no restriction, 1 a unit that can never dig in, and 4 an obstacle in its present
// state or hex.
TEST_F(StackEntrenchmentTest, DigIn) {
  const Case cases[] = {
      {"a combat unit on its own hex", [](UnitRecord&, HexCell&) {}, 0},
      {"a headquarters", [](UnitRecord& u, HexCell&) { u.unitType = kUnitTypeHeadquarters; }, 1},
      {"a unit that never entrenches", [](UnitRecord& u, HexCell&) { u.entrenchRule = 1; }, 1},
      {"never wins over an enemy hex",
       [](UnitRecord& u, HexCell& h) {
         // Two reasons at once: the rule alone gives 1 and the enemy hex alone gives 4, so the
         // expected 1 fixes which of them wins.
         u.entrenchRule = 1;
         setHexField(h, kControl, 2);
       },
       1},
      {"an enemy hex", [](UnitRecord&, HexCell& h) { setHexField(h, kControl, 2); }, 4},
      {"a unit that cannot act", [](UnitRecord& u, HexCell&) { u.canAct = 0; }, 4},
      {"already dug in", [](UnitRecord& u, HexCell&) { u.entrenchClass = 1; }, 4},
      {"in a fort", [](UnitRecord& u, HexCell&) { u.entrenchClass = 2; }, 4},
  };
  expectCases(std::begin(cases), std::end(cases), entrenchRestriction);
}

TEST_F(StackEntrenchmentTest, Hedgehog) {
  unit().canHedgehog = 1;
  // A hedgehog needs exactly class 1: the rows with 0 and 2 both answer 4.
  unit().entrenchClass = 1;
  const Case cases[] = {
      {"a dug-in unit on its own clear hex", [](UnitRecord&, HexCell&) {}, 0},
      {"a unit that cannot form one", [](UnitRecord& u, HexCell&) { u.canHedgehog = 0; }, 1},
      {"a headquarters", [](UnitRecord& u, HexCell&) { u.unitType = kUnitTypeHeadquarters; }, 1},
      {"a unit that never entrenches", [](UnitRecord& u, HexCell&) { u.entrenchRule = 1; }, 1},
      {"not dug in", [](UnitRecord& u, HexCell&) { u.entrenchClass = 0; }, 4},
      {"in a fort", [](UnitRecord& u, HexCell&) { u.entrenchClass = 2; }, 4},
      {"an enemy hex", [](UnitRecord&, HexCell& h) { setHexField(h, kControl, 2); }, 4},
      {"terrain without hedgehogs", [](UnitRecord&, HexCell&) { gameDatabase().terrainTypes[1].noHedgehog = 1; }, 4},
      {"a unit that cannot act", [](UnitRecord& u, HexCell&) { u.canAct = 0; }, 4},
  };
  expectCases(std::begin(cases), std::end(cases), hedgehogRestriction);
}

}  // namespace
}  // namespace vostrel::test
