/*
 * Checks how units out of supply are sent to a supplied hex. A test builds a small map, marks
 * supplied hexes, calls stepRedRescue, which returns 1 when it has ordered a move and 0 when there
 * is none to order, and then runs the move animation to its end before reading where the unit
 * stands. The last test asks findNearestSuppliedHex directly, after a move search.
 */
#include "ai/assets/replacements/red_rescue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/phases/ai_phase_fixture.h"
#include "data/game_database.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/movement/move_cost_grid.h"
#include "rules/map/movement/move_search.h"

namespace vostrel::test {
namespace {

// Unit 0 of side 1, country 0, stands at (1, 1) with 12 operation points,
// out of supply: not supplied this turn and carrying nothing.
class RedRescueTest : public AiPhaseTest {
protected:
  // Unit 0 always goes in first, so the others are numbered from 1. They count as supplied, which
  // leaves unit 0 as the one to rescue unless a test clears another unit's flag.
  void buildWith(std::vector<SmallMapUnit> others = {}) {
    std::vector<SmallMapUnit> units{{.column = 1, .row = 1}};
    units.insert(units.end(), others.begin(), others.end());
    build({.units = std::move(units)});
    for (UnitRecord& record : gameDatabase().units) record.suppliedThisTurn = 1;
    unit(0).suppliedThisTurn = 0;
    unit(0).carriedSupply = 0;
  }

  static void supply(int column, int row) { setHexField(cell(column, row), supplyLevelField(0), 3); }

  // An order only starts the move, so positions are read after this. The cap of 10000 calls turns
  // an animation that never goes idle into a failed position check instead of a hang.
  static void walkTheMove() {
    for (int call = 0; call < 10000 && stepMoveAnimation() != kAnimIdle; ++call) {
    }
  }

  static std::pair<int, int> hexOf(int index) { return {unit(index).column, unit(index).row}; }
};

TEST_F(RedRescueTest, AUnitGoesToTheCheapestSuppliedHexAndIsTakenOnce) {
  buildWith();
  // (1, 3) is nearer but costs 6 to enter; (4, 1) is reached for 3.
  supply(1, 3);
  supply(4, 1);
  // Terrain 2 is made dear but kept open to movement, so that (1, 3) loses on its price and not
  // because it is barred.
  gameDatabase().terrainTypes[2].moveCostGood.fill(6);
  gameDatabase().terrainTypes[2].moveIllegalGood.fill(0);
  setHexField(cell(1, 3), kTerrain, 2);
  // The costs and the hex's terrain were changed after the map was built, so the grid must be
  // worked out anew before the search.
  setMoveGridStale();

  EXPECT_EQ(stepRedRescue(), 1);
  walkTheMove();
  EXPECT_EQ(hexOf(0), (std::pair{4, 1}));
  // Still out of supply this turn, but it is not sent again.
  EXPECT_EQ(stepRedRescue(), 0);
  EXPECT_EQ(hexOf(0), (std::pair{4, 1}));
  EXPECT_EQ(aiUnitMarks(0).fAiLeave, 0) << "the units are free for the next phase";
}

// Reach is limited by distance, not by points: at 1 point a hex the unit's 12 would cover the six
// hexes to (7, 1), yet it is sent no farther than five.
TEST_F(RedRescueTest, WhichUnitsAndHexesTheRescueTakes) {
  struct Case {
    const char* name;
    std::pair<int, int> supplied;
    std::function<void()> change;
    bool moves;
  };
  const std::vector<Case> cases{
      {"five hexes away", {6, 1}, [] {}, true},
      {"six hexes away", {7, 1}, [] {}, false},
      {"supply of another country",
       {3, 1},
       [] {
         // The loop has already supplied this hex for country 0, so that level is taken away and
         // only country 1's remains.
         setHexField(cell(3, 1), supplyLevelField(0), 0);
         setHexField(cell(3, 1), supplyLevelField(1), 3);
       },
       false},
      {"limited supply is supply", {3, 1}, [] { setHexField(cell(3, 1), supplyLevelField(0), 1); }, true},
      {"shut to the search", {3, 1}, [] { setHexField(cell(3, 1), kRouteExcluded, 1); }, false},
      {"held by nobody", {3, 1}, [] { setHexField(cell(3, 1), kControl, 0); }, false},
      {"the unit was supplied", {3, 1}, [] { unit(0).suppliedThisTurn = 1; }, false},
      {"the unit carries supply", {3, 1}, [] { unit(0).carriedSupply = 1; }, false},
      {"no operation points left", {3, 1}, [] { unit(0).operationPoints = 0; }, false},
      {"a unit of the other side", {3, 1}, [] { unit(0).side = 2; }, false},
      {"a withdrawn unit", {3, 1}, [] { unit(0).withdrawn = 1; }, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    buildWith();
    // Supply comes before the change, because some changes overwrite what it sets on the hex.
    supply(test.supplied.first, test.supplied.second);
    test.change();
    EXPECT_EQ(stepRedRescue(), test.moves ? 1 : 0);
    walkTheMove();
    EXPECT_EQ(hexOf(0), (test.moves ? test.supplied : std::pair{1, 1}));
  }
}

TEST_F(RedRescueTest, AFullStackIsNoRefuge) {
  // The limit is read from the rules, so the test holds whatever its value.
  const int limit = sideStackLimit(1);
  std::vector<SmallMapUnit> stack(static_cast<size_t>(limit), SmallMapUnit{.column = 3, .row = 1});
  buildWith(stack);
  supply(3, 1);
  EXPECT_EQ(stepRedRescue(), 0);
  EXPECT_EQ(hexOf(0), (std::pair{1, 1}));

  // With one unit fewer there is a single place left, and the rescued unit may fill it.
  buildWith(std::vector<SmallMapUnit>(static_cast<size_t>(limit - 1), SmallMapUnit{.column = 3, .row = 1}));
  supply(3, 1);
  EXPECT_EQ(stepRedRescue(), 1);
  walkTheMove();
  EXPECT_EQ(hexOf(0), (std::pair{3, 1}));
}

TEST_F(RedRescueTest, AUnitAlreadyOnASuppliedHexIsNotOrderedToMove) {
  buildWith({{.column = 1, .row = 5}});
  // buildWith marked this unit as supplied; without clearing that, there would be nobody to send.
  unit(1).suppliedThisTurn = 0;
  supply(1, 1);
  supply(1, 6);
  EXPECT_EQ(stepRedRescue(), 1);  // unit 0 stays; unit 1 is sent
  walkTheMove();
  EXPECT_EQ(hexOf(0), (std::pair{1, 1}));
  EXPECT_EQ(hexOf(1), (std::pair{1, 6}));
  EXPECT_EQ(stepRedRescue(), 0);
}

TEST_F(RedRescueTest, TheNearestSuppliedHexIsTheCheapestTheFirstOnTies) {
  buildWith();
  supply(3, 1);
  supply(1, 3);  // as cheap, and column 1 is looked at before column 3
  // findNearestSuppliedHex is not told which unit is moving: it relies on the costs of the latest
  // search, so this call must come first.
  searchUnitMoveRange(0, false, 0, false);
  int16_t column = 1;
  int16_t row = 1;
  EXPECT_EQ(findNearestSuppliedHex(column, row, 5, 0), 1);
  EXPECT_EQ(column, 1);
  EXPECT_EQ(row, 3);

  // The found hex was written over the start, so both are set back. When nothing lies within the
  // radius, here 1, they must stay as passed in.
  column = 1;
  row = 1;
  EXPECT_EQ(findNearestSuppliedHex(column, row, 1, 0), 0) << "both lie 2 hexes away";
  EXPECT_EQ(column, 1);
  EXPECT_EQ(row, 1);
}

}  // namespace
}  // namespace vostrel::test
