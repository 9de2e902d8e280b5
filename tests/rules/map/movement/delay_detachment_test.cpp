/*
 * Checks placing and removing a delay detachment, which is stored in a hex's marker fields: level,
 * detachment flag, side and country. Minefields use the same level field, so placement needs a hex
 * without a marker, and removal takes whichever marker it finds. Both routines report through
 * their result whether they changed the hex.
 */
#include "rules/map/movement/delay_detachment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/map/derived_state_fixture.h"
#include "rules/map/geometry/object_indexes.h"

using namespace vostrel;
using vostrel::test::DerivedStateTest;

namespace delay_detachment_test {

namespace {

using DelayDetachmentTest = DerivedStateTest;

constexpr int kAxisUnit = kit::kSmallUnitCorpsCombat;  // country 0
constexpr int kAlliedPioneers = kit::kSmallAlliedUnitOffset + kit::kSmallUnitSupport;  // country 3

}  // namespace

TEST_F(DelayDetachmentTest, TheDetachmentCarriesTheUnitsSideCountryAndDuration) {
  struct Case {
    std::string name;
    int unit;
    uint8_t detachDuration;
    uint16_t level;
    uint16_t markerSide;
    uint16_t country;
  };
  // A detachDuration of 0 gives level 2 and a value of 1 gives level 1. The marker side is the
  // unit's side less one, so side 2 is stored as 1.
  const std::vector<Case> cases = {
      {"side 1, two turns", kAxisUnit, 0, 2, 0, 0},
      {"side 2, one turn", kAlliedPioneers, 1, 1, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases use hex (3, 3), and the first detachment would block the second without a
    // rebuild.
    kit::buildSmallScenario();
    gameDatabase().sideRules.axisRules.detachDuration = c.detachDuration;
    gameDatabase().sideRules.alliedRules.detachDuration = c.detachDuration;
    EXPECT_TRUE(placeDelayDetachment(3, 3, c.unit));
    const HexCell& hex = cell(3, 3);
    EXPECT_EQ(hexField(hex, kMarkerLevel), c.level);
    EXPECT_EQ(hexField(hex, kMarkerIsDetachment), 1);
    EXPECT_EQ(hexField(hex, kMarkerSide), c.markerSide);
    EXPECT_EQ(hexField(hex, kMarkerCountry), c.country);
  }
}

TEST_F(DelayDetachmentTest, AHexWithAMarkerOrAStrongPointTakesNoDetachment) {
  // The bunker is found through the strong point index kept in the hex, so that index is filled
  // first.
  recomputeHexStrongPointIndex(false);
  EXPECT_FALSE(placeDelayDetachment(8, 4, kAxisUnit));  // the bunker's hex

  setHexField(cell(3, 3), kMarkerLevel, 3);  // a minefield
  EXPECT_FALSE(placeDelayDetachment(3, 3, kAxisUnit));
  EXPECT_EQ(hexField(cell(3, 3), kMarkerIsDetachment), 0);
}

TEST_F(DelayDetachmentTest, HostileArgumentsPlaceNothing) {
  setStrongPoint(cell(3, 3), 900);  // a stale index names no strong point
  unit(kAlliedPioneers).side = 7;
  EXPECT_FALSE(placeDelayDetachment(250, 3, kAxisUnit));
  EXPECT_FALSE(placeDelayDetachment(3, 3, 900));
  EXPECT_FALSE(placeDelayDetachment(3, 3, kAlliedPioneers));
  // The same hex accepts a valid unit, so the refusals above came from their arguments, and
  // neither they nor the stale index block it.
  EXPECT_TRUE(placeDelayDetachment(3, 3, kAxisUnit));
}

TEST_F(DelayDetachmentTest, RemovalClearsAnyMarker) {
  EXPECT_FALSE(removeDelayDetachment(3, 3));
  EXPECT_FALSE(removeDelayDetachment(250, 3));

  setHexField(cell(3, 3), kMarkerLevel, 2);
  setHexField(cell(3, 3), kMarkerIsDetachment, 1);
  EXPECT_TRUE(removeDelayDetachment(3, 3));
  EXPECT_EQ(hexField(cell(3, 3), kMarkerLevel), 0);
  EXPECT_EQ(hexField(cell(3, 3), kMarkerIsDetachment), 0);

  // The detachment flag is still 0 here; a marker level above 0 is enough for removal to succeed.
  setHexField(cell(3, 3), kMarkerLevel, 1);  // a minefield goes as well
  EXPECT_TRUE(removeDelayDetachment(3, 3));
  EXPECT_EQ(hexField(cell(3, 3), kMarkerLevel), 0);
}

}  // namespace delay_detachment_test
