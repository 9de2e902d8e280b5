/*
 * Checks that units take over the side of their country, and that the country and side lookups
 * answer 0, false or null for arguments outside their tables.
 */
#include "rules/map/hex_state/country_sides.h"

#include <gtest/gtest.h>

#include "rules/map/derived_state_fixture.h"

using namespace vostrel;
using vostrel::test::DerivedStateTest;

namespace {

using CountrySidesTest = DerivedStateTest;

}  // namespace

TEST_F(CountrySidesTest, UnitsTakeTheirCountrysSide) {
  // Three different starts: a side that contradicts the country, no side at all, and a country
  // that is not in the table, which must leave the unit with side 0.
  unit(0).side = kSideAllied;
  unit(kit::kSmallAlliedUnitOffset).side = 0;
  unit(1).country = kNoCountry;
  copyCountrySideToUnits();
  EXPECT_EQ(unit(0).side, kSideAxis);
  EXPECT_EQ(unit(kit::kSmallAlliedUnitOffset).side, kSideAllied);
  EXPECT_EQ(unit(1).side, 0);
}

TEST_F(CountrySidesTest, LookupsOutsideTheTablesNameNothing) {
  gameDatabase().countries[2].majorCountry = 1;
  EXPECT_EQ(countrySide(2), kSideAllied);
  EXPECT_EQ(countrySide(kNoCountry), 0);
  EXPECT_EQ(countrySide(-1), 0);
  EXPECT_TRUE(isMajorCountry(2));
  EXPECT_FALSE(isMajorCountry(1));
  EXPECT_FALSE(isMajorCountry(kCountryCount));
  EXPECT_EQ(sideRecord(kSideAxis), &gameDatabase().sideRules.axisRules);
  EXPECT_EQ(sideRecord(0), nullptr);
  EXPECT_EQ(opposingSide(kSideAxis), kSideAllied);
  EXPECT_EQ(opposingSide(kSideAllied), kSideAxis);
  EXPECT_EQ(opposingSide(3), 0);
}
