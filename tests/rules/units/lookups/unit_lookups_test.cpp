/*
 * Checks two lookups on the unit list: the number of a country's units on the map, and whether a
 * unit is free to move. Four identical units are set up, so each test spoils single fields.
 */
#include "rules/units/lookups/unit_lookups.h"

#include <gtest/gtest.h>

#include "rules/map/derived_state_fixture.h"

namespace vostrel::test {
namespace {

class UnitLookupsTest : public DerivedStateTest {
protected:
  void SetUp() override {
    DerivedStateTest::SetUp();
    std::vector<UnitRecord>& units = gameDatabase().units;
    units.assign(4, UnitRecord{});
    for (UnitRecord& record : units) {
      record.country = 2;
      record.onMap = 1;
      record.column = 3;
      record.row = 4;
    }
  }
};

TEST_F(UnitLookupsTest, CountsOnlyPlacedUnitsOnTheMapOfTheCountry) {
  EXPECT_EQ(countUnitsOfCountryOnMap(2), 4);
  // Unit 0 fails by its flag, unit 1 by its zero column and unit 2 by its country, leaving unit 3.
  unit(0).onMap = 0;
  unit(1).column = 0;
  unit(2).country = 3;
  EXPECT_EQ(countUnitsOfCountryOnMap(2), 1);
  EXPECT_EQ(countUnitsOfCountryOnMap(3), 1);
  EXPECT_EQ(countUnitsOfCountryOnMap(0), 0);
}

TEST_F(UnitLookupsTest, OnlyAPinnedUnitOrNoUnitIsHeld) {
  EXPECT_TRUE(isUnitFreeToMove(0));
  unit(0).pinned = 1;
  EXPECT_FALSE(isUnitFreeToMove(0));
  EXPECT_FALSE(isUnitFreeToMove(-1));
  EXPECT_FALSE(isUnitFreeToMove(4));
}

}  // namespace
}  // namespace vostrel::test
