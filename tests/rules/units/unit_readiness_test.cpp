/*
 * Checks the small changes to a unit record when it acts, draws supply or loses its entrenchment.
 * The recording panels count the button updates that marking a unit sets off.
 */
#include "rules/units/unit_readiness.h"

#include <gtest/gtest.h>

#include "support/recording_game_services.h"

using namespace vostrel;
using namespace vostrel::test;

// Bits are added to those already set: 1 with 8 gives 9, and adding 0 keeps 9. The last argument
// decides whether entrenchment class 2 survives or drops to 0.
TEST(UnitReadinessTest, MarkingAUnitActedAddsTheBitsAndMayKeepItsEntrenchment) {
  RecordingGamePanels panels;
  UnitRecord unit;
  unit.canAct = 2;
  unit.actionBits = 1;
  unit.entrenchClass = 2;

  markUnitActed(unit, 8, true);

  EXPECT_EQ(unit.actionBits, 9);
  EXPECT_EQ(unit.canAct, 0);
  EXPECT_EQ(unit.actedMark, 1);
  EXPECT_EQ(unit.entrenchClass, 2);
  EXPECT_EQ(panels.mainButtonsRecounts, 1);
  EXPECT_EQ(panels.assetButtonStaleMarks, 1);

  markUnitActed(unit, 0, false);

  EXPECT_EQ(unit.actionBits, 9);
  EXPECT_EQ(unit.entrenchClass, 0);
  EXPECT_EQ(panels.mainButtonsRecounts, 2);
}

TEST(UnitReadinessTest, ASupplyPointIsDrawnOnlyWhileTheUnitCarriesOne) {
  UnitRecord unit;
  unit.carriedSupply = 1;

  useUnitSupplyPoint(unit);
  EXPECT_EQ(unit.carriedSupply, 0);
  EXPECT_EQ(unit.drewSupply, 1);

  // Resetting the mark shows that a call without carried supply does not set it again.
  unit.drewSupply = 0;
  useUnitSupplyPoint(unit);
  EXPECT_EQ(unit.carriedSupply, 0);
  EXPECT_EQ(unit.drewSupply, 0);
}

TEST(UnitReadinessTest, ClearingTheClassTellsWhetherTheUnitWasEntrenched) {
  UnitRecord unit;
  unit.entrenchClass = 1;
  EXPECT_TRUE(clearUnitClass(unit));
  EXPECT_EQ(unit.entrenchClass, 0);
  EXPECT_FALSE(clearUnitClass(unit));
}
