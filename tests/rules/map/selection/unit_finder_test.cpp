/*
 * Checks the sort keys given to units and the search that steps through units by those keys. The
 * tests start from three units on separate hexes of a small map. The finder's state is reset
 * around each test, because what one call picks changes the answer of the next.
 */
#include <gtest/gtest.h>

#include "data/game_database.h"
#include "rules/map/selection/unit_finder.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {
namespace {

class UnitFinderTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetUnitFinder();
    SmallMapLayout layout;
    layout.units = {{.column = 1, .row = 1}, {.column = 2, .row = 2}, {.column = 3, .row = 3}};
    buildSmallMap(layout);
    gameState().currentCountry = 0;
  }
  void TearDown() override {
    resetUnitFinder();
    resetGameGlobals();
  }
};

TEST_F(UnitFinderTest, OrderKeys) {
  FormationRecord formation;
  gameDatabase().formations = {FormationRecord{}, formation};
  UnitRecord& unit = gameDatabase().units[0];
  unit.formationIndex = 1;
  unit.subFormation = 2;
  // The slot's first index matches the unit's subFormation, 2. Unit 2 is left unattached and keeps
  // its plain key of 12.
  gameDatabase().formations[1].entrySlots[2][3] = 0;
  EXPECT_EQ(unitOrderKey(0), 197550);
  EXPECT_EQ(unitOrderKey(2), 12);
}

TEST_F(UnitFinderTest, WrapsAroundAndClearsThePickedMarks) {
  // Lone units: keys 10, 11, 12, taken from the highest down.
  EXPECT_EQ(findNextUnit(true, false, 9), 2);
  EXPECT_EQ(findNextUnit(true, false, 9), 1);
  EXPECT_EQ(findNextUnit(true, false, 9), 0);
  EXPECT_EQ(gameDatabase().units[1].pickedMark, 1);
  EXPECT_EQ(findNextUnit(true, false, 9), 2);
  EXPECT_EQ(gameDatabase().units[1].pickedMark, 0);
  // After the wrap only unit 2 has been picked again, so going down would give unit 1; the second
  // flag gives unit 0, the lowest key.
  EXPECT_EQ(findNextUnit(true, true, 9), 0);
}

}  // namespace
}  // namespace vostrel::test
