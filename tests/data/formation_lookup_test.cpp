/*
 * Exercises lookups that turn a formation's unique id into its list index and then find an area
 * record by that index, a slot and an option. The fixture fills the global lists with two
 * formations, and the tests add areas in a chosen order because list order decides the fallback.
 * The last test covers the movement grid, which lives in the same kind of global state.
 */
#include "data/formation_lookup.h"

#include <gtest/gtest.h>

#include "data/game_database.h"
#include "data/movement_cost_grid.h"

using namespace vostrel;

namespace {

class FormationLookupTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetGameGlobals();
    // Id 5 lands at index 0 and id 9 at index 1, so a lookup that confused id with index would
    // fail. The headquarters values are 50 and 90.
    for (uint16_t id : {5, 9}) {
      FormationRecord formation;
      formation.uniqueId = id;
      formation.hqUnit = static_cast<int16_t>(id * 10);
      gameDatabase().formations.push_back(formation);
    }
  }
  void TearDown() override { resetGameGlobals(); }

  static void addArea(uint16_t formationId, uint8_t slot, uint8_t option) {
    FormationAreaRecord area;
    area.formationId = formationId;
    area.areaSlot = slot;
    area.forceOption = option;
    gameGlobals().formationAreas.push_back(area);
  }
};

TEST_F(FormationLookupTest, FindsAFormationByItsUniqueId) {
  int16_t formation = 0;
  int16_t hq = 0;
  EXPECT_TRUE(findFormationByKey(9, formation, hq));
  EXPECT_EQ(formation, 1);
  EXPECT_EQ(hq, 90);
  EXPECT_FALSE(findFormationByKey(7, formation, hq));
  EXPECT_EQ(formation, -1);
  EXPECT_EQ(hq, -1);
}

TEST_F(FormationLookupTest, AreaLookupPrefersTheExactOptionAndFallsBackToTheLastOptionZero) {
  addArea(9, 2, 0);  // 0
  addArea(5, 2, 3);  // 1: another formation
  addArea(9, 2, 0);  // 2: the last option-0 record
  addArea(9, 2, 3);  // 3: exact
  addArea(9, 1, 4);  // 4: another slot

  struct Case {
    int formation, slot, option;
    bool allowDefault;
    int16_t expected;
  };
  // Formation 1 means id 9 here. Option 4 in slot 2 has no record, so with the default allowed the
  // answer is area 2, the later of the two option-0 records, and without it -1. Indexes 2 and -1
  // name no formation.
  const Case cases[] = {
      {1, 2, 3, false, 3}, {1, 2, 4, true, 2}, {1, 2, 4, false, -1}, {1, 1, 4, false, 4},
      {0, 2, 3, true, 1},  {0, 1, 0, true, -1}, {2, 2, 3, true, -1},  {-1, 2, 3, true, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(findFormationArea(c.formation, c.slot, c.option, c.allowDefault), c.expected)
        << c.formation << " " << c.slot << " " << c.option << " " << c.allowDefault;
  }
}

TEST_F(FormationLookupTest, ResizingTheMoveGridDiscardsItsContents) {
  resizeMoveGrid(3, 2);
  // The marked cell lies inside both the old and the new grid, so a resize that kept old cells
  // would show 40 afterwards.
  movementCostGrid()[2][1].reachCost = 40;
  resizeMoveGrid(4, 5);
  ASSERT_EQ(movementCostGrid().size(), 4u);
  ASSERT_EQ(movementCostGrid()[3].size(), 5u);
  EXPECT_EQ(movementCostGrid()[2][1].reachCost, 0);
  EXPECT_EQ(movementCostGrid()[2][1].stepCost[0], -1);
}

}  // namespace
