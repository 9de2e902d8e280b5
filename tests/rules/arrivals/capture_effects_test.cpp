/*
 * Exercises what captured points bring about: replacements for a country, units released to an
 * OMA, and deactivated units of a side set free. The tests put thresholds straight into the shared
 * game database, call the rule and read the records back. For an OMA, addOmaCollapsePoints only
 * banks the points and checkOmaCollapse spends them afterwards, so the order matters; a side's
 * points take effect within the one call.
 */
#include "rules/arrivals/capture_effects.h"

#include <gtest/gtest.h>

#include "rules/arrivals/arrivals_fixture.h"

using namespace vostrel;
using vostrel::test::ArrivalsTest;

namespace {

class CaptureEffectsTest : public ArrivalsTest {
protected:
  static constexpr int kOma = 6;

  // An Axis unit off the map held back for OMA record `oma`.
  static int addHeldUnit(int oma) {
    const int index = addUnit(kSideAxis, 0, 0, 0);
    unit(index).onMap = 0;
    // A held unit stores the OMA record number plus 2, so record 6 becomes 8. That keeps it apart
    // from 0, a free unit, and 1, a deactivated one. A unit already waiting at an OMA uses
    // omaIndex instead, which is the record number plus 1.
    unit(index).alertStatus = static_cast<uint8_t>(oma + 2);
    // Activation must bring this to 0, so a non-zero start makes the change visible.
    unit(index).arrivalTurn = 101;
    return index;
  }

  static int countHeldFor(int oma) {
    int held = 0;
    for (const UnitRecord& record : gameDatabase().units) held += record.alertStatus == oma + 2 ? 1 : 0;
    return held;
  }
};

TEST_F(CaptureEffectsTest, CapturePointsBuyReplacementsOnce) {
  CountryRecord& country = gameDatabase().countries[0];
  country.pointsPerInfReplacement = 10;
  country.pointsPerArmReplacement = 20;
  country.infantryPool = 3;
  country.mechanizedPool = 0;
  // What is due follows from the running total: 25 / 10 = 2 infantry and 25 / 20 = 1 mechanized.
  // Only the part not yet received goes into the pools, so infantry rises from 3 to 5.
  addCapturePointsToCountry(0, 25);
  EXPECT_EQ(country.capturePointsAccumulated, 25);
  EXPECT_EQ(country.infReplacementsReceived, 2);
  EXPECT_EQ(country.infantryPool, 5);
  EXPECT_EQ(country.mechReplacementsReceived, 1);
  EXPECT_EQ(country.mechanizedPool, 1);
  // 4 more points make 29: nothing new is due.
  addCapturePointsToCountry(0, 4);
  EXPECT_EQ(country.infReplacementsReceived, 2);
  EXPECT_EQ(country.infantryPool, 5);
  addCapturePointsToCountry(0, 1);
  EXPECT_EQ(country.infReplacementsReceived, 3);
  EXPECT_EQ(country.infantryPool, 6);
}

TEST_F(CaptureEffectsTest, CapturePointsStopAt255AndPoolsAt200) {
  CountryRecord& country = gameDatabase().countries[0];
  country.pointsPerInfReplacement = 1;
  country.capturePointsAccumulated = 250;
  country.infReplacementsReceived = 250;
  country.infantryPool = 198;
  // 250 + 10 is held at 255, which makes 5 more replacements due. The pool stops at 200 on the way
  // from 198, yet all 5 count as received.
  addCapturePointsToCountry(0, 10);
  EXPECT_EQ(country.capturePointsAccumulated, 255);
  EXPECT_EQ(country.infReplacementsReceived, 255);
  EXPECT_EQ(country.infantryPool, 200);
  // At the top no further capture hands out the same points again.
  addCapturePointsToCountry(0, 10);
  EXPECT_EQ(country.infReplacementsReceived, 255);
  // One past the last country number; nothing is expected beyond the call returning.
  addCapturePointsToCountry(kCountryCount, 10);
}

TEST_F(CaptureEffectsTest, ActivationStopsOnceTheOmaHasTwelveArrivals) {
  axisOma(kOma).active = 1;
  // Ten waiting units leave two places under the limit of twelve, so the first two held units move
  // up and the third stays held.
  for (int waiting = 0; waiting < 10; ++waiting) addUnitAtOma(kOma);
  const int first = addHeldUnit(kOma);
  const int second = addHeldUnit(kOma);
  const int third = addHeldUnit(kOma);
  activateOmaUnits(kSideAxis, kOma, 0, true);
  EXPECT_EQ(unit(first).alertStatus, 0);
  EXPECT_EQ(unit(first).omaIndex, kOma + 1);
  EXPECT_EQ(unit(first).arrivalTurn, 0);
  EXPECT_EQ(unit(second).alertStatus, 0);
  EXPECT_EQ(unit(third).alertStatus, kOma + 2);
  EXPECT_EQ(axisOma(kOma).omaBytes, (std::array<uint8_t, 3>{0, 2, 1}));
}

TEST_F(CaptureEffectsTest, AnOmaWithoutHeldUnitsCollapsesAndAnInactiveOneDoesNothing) {
  axisOma(kOma).active = 1;
  activateOmaUnits(kSideAxis, kOma, 1, false);
  EXPECT_EQ(axisOma(kOma).omaBytes[0], 1);
  const int held = addHeldUnit(3);
  // Record 3 was not made active, so its held unit keeps 3 + 2 = 5 and the record's bytes stay 0.
  activateOmaUnits(kSideAxis, 3, 1, true);
  EXPECT_EQ(unit(held).alertStatus, 5);
  EXPECT_EQ(axisOma(3).omaBytes, (std::array<uint8_t, 3>{0, 0, 0}));
}

TEST_F(CaptureEffectsTest, CollapsePointsActivateTheUnitsTheyPayFor) {
  struct Case {
    const char* what;
    uint8_t pointsPerUnit;
    uint8_t pointsForAll;
    int16_t points;
    int heldLeft;
    uint8_t activated;
  };
  // One activation is already counted in each case. 25 / 10 = 2 due, less that 1, frees one unit
  // and leaves 2 held; 9 / 10 buys none. Reaching the limit of 25 frees all three whatever the
  // unit price, so the count ends at 1 + 3 = 4.
  const Case cases[] = {
      {"25 points at 10 a unit, 1 already activated", 10, 0, 25, 2, 2},
      {"9 points at 10 a unit", 10, 0, 9, 3, 1},
      {"the all-units limit", 10, 25, 25, 0, 4},
      {"no rule", 0, 0, 25, 3, 1},
  };
  for (const Case& test : cases) {
    gameDatabase().units.clear();
    OmaRecord& oma = axisOma(kOma);
    // The reference is to the live record, so this wipes the points and counts of the case before.
    oma = OmaRecord{};
    oma.active = 1;
    oma.pointsPerUnit = test.pointsPerUnit;
    oma.pointsForAllUnits = test.pointsForAll;
    oma.omaBytes[1] = 1;
    for (int held = 0; held < 3; ++held) addHeldUnit(kOma);
    // This call takes the record number plus 1, whereas activateOmaUnits takes the record number
    // itself.
    addOmaCollapsePoints(kSideAxis, kOma + 1, test.points);
    EXPECT_EQ(oma.omaWord, test.points) << test.what;
    checkOmaCollapse(kSideAxis);
    EXPECT_EQ(countHeldFor(kOma), test.heldLeft) << test.what;
    EXPECT_EQ(oma.omaBytes[1], test.activated) << test.what;
  }
}

TEST_F(CaptureEffectsTest, SidePointsReleaseTheNearestDeactivatedUnits) {
  SideRecord& rules = gameDatabase().sideRules.axisRules;
  rules.pointsPerUnitReinforcement = 5;
  rules.pointsForAllUnits = 50;
  const int far = addUnit(kSideAxis, 0, 1, 7);
  const int near = addUnit(kSideAxis, 0, 2, 3);
  const int tied = addUnit(kSideAxis, 0, 2, 1);
  const int enemy = addUnit(kSideAllied, 2, 2, 2);
  for (const int index : {far, near, tied, enemy}) unit(index).alertStatus = 1;
  // 5 points at 5 a unit free one unit. Near and tied both lie one hex from (2, 2), and the lower
  // index wins; the enemy on that very hex is passed over.
  addSideCollapsePoints(kSideAxis, 5, 2, 2);
  EXPECT_EQ(gameDatabase().sideRules.weather.axisDeactivationPoints, 5);
  EXPECT_EQ(unit(near).alertStatus, 0);
  EXPECT_EQ(unit(tied).alertStatus, 1);
  EXPECT_EQ(unit(far).alertStatus, 1);
  EXPECT_EQ(unit(enemy).alertStatus, 1);
  EXPECT_FALSE(isDeactivatedUnitOf(static_cast<int16_t>(near), kSideAxis));
  EXPECT_TRUE(isDeactivatedUnitOf(static_cast<int16_t>(tied), kSideAxis));
  EXPECT_FALSE(isDeactivatedUnitOf(static_cast<int16_t>(enemy), kSideAxis));
  // Reaching the all-units limit frees every deactivated unit of the side.
  addSideCollapsePoints(kSideAxis, 45, 2, 2);
  EXPECT_EQ(unit(tied).alertStatus, 0);
  EXPECT_EQ(unit(far).alertStatus, 0);
  EXPECT_EQ(unit(enemy).alertStatus, 1);
}

TEST_F(CaptureEffectsTest, OnceTheAllUnitsLimitIsReachedCapturesAddNothing) {
  SideRecord& rules = gameDatabase().sideRules.axisRules;
  rules.pointsPerUnitReinforcement = 5;
  rules.pointsForAllUnits = 20;
  // The total already equals the limit, so the next 10 points are neither added nor spent.
  gameDatabase().sideRules.weather.axisDeactivationPoints = 20;
  const int deactivated = addUnit(kSideAxis, 0, 2, 3);
  unit(deactivated).alertStatus = 1;
  addSideCollapsePoints(kSideAxis, 10, 2, 2);
  EXPECT_EQ(gameDatabase().sideRules.weather.axisDeactivationPoints, 20);
  EXPECT_EQ(unit(deactivated).alertStatus, 1);
}

}  // namespace
