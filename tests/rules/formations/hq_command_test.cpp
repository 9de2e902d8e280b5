/*
 * Follows the command rules of headquarters through a turn's steps. noteHqMoves records whether a
 * headquarters moved, markUnitsInHqCommand works out the formation's range and flags units within
 * it, and attachUnitsToHqs turns range and supply into attachedToHq. The other tests check how
 * areas of operations bear on this and when a headquarters is withdrawn. The steps share the unit
 * and formation records, so the tests set these up before the first call.
 */
#include "rules/formations/headquarters/hq_command.h"

#include <gtest/gtest.h>

#include "rules/formations/areas/area_return.h"
#include "rules/formations/areas/formation_area_links.h"
#include "rules/formations/headquarters/empty_formation_hqs.h"
#include "rules/formations/headquarters/hq_moves.h"
#include "rules/formations/hq_rules_fixture.h"

namespace vostrel::test {
namespace {

using HqCommandTest = HqRulesTest;

TEST_F(HqCommandTest, AMovedHeadquartersKeepsItsMobileShareOfTheRange) {
  struct Case {
    uint8_t moved;
    int range;
    uint8_t reduced;
  };
  // A moved headquarters has 8 x 5 / 10 = 4 hexes left, an unmoved one its full 8. The unmoved
  // case runs second, so the moved and reduced flags must also be reset.
  for (const Case& c : {Case{1, 4, 1}, Case{0, 8, 0}}) {
    SCOPED_TRACE(int{c.moved});
    unit(kCorpsHq).hqPower = 8;
    unit(kCorpsHq).hqMobilePower = 5;
    unit(kCorpsHq).movedThisTurn = c.moved;
    noteHqMoves(1);
    markUnitsInHqCommand(1);
    EXPECT_EQ(formation(kAxisCorps).hqMoved, c.moved);
    EXPECT_EQ(formation(kAxisCorps).hqRange, c.range);
    EXPECT_EQ(formation(kAxisCorps).hqRangeReduced, c.reduced);
    EXPECT_EQ(formation(kAxisCorps).hqColumn, 2);
    EXPECT_EQ(formation(kAxisCorps).hqRow, 3);
    EXPECT_EQ(unit(kCorpsHq).hqRangeActive, 1);
  }
}

TEST_F(HqCommandTest, UnitsInRangeOnSuppliedHexesAreAttached) {
  unit(kCorpsHq).hqPower = 2;
  unit(kDivisionHq).hqPower = 2;
  // The artillery (2, 5) is two hexes from its headquarters, the combat unit
  // (5, 5) three, but two from the division's headquarters.
  unit(kCorpsCombat).column = 5;
  unit(kCorpsCombat).row = 5;
  setHexField(cell(2, 5), supplyLevelField(0), 0);
  markUnitsInHqCommand(1);
  EXPECT_EQ(unit(kCorpsArtillery).hqRangeActive, 1);
  // This step looks at the unit's own headquarters, which is one hex too far away; the division's
  // range does not count until attachment.
  EXPECT_EQ(unit(kCorpsCombat).hqRangeActive, 0);

  attachUnitsToHqs(1);
  // Here 2 means in range on a supplied hex, 1 in range without supply and 0 not attached.
  EXPECT_EQ(unit(kCorpsHq).attachedToHq, 2);
  EXPECT_EQ(unit(kCorpsArtillery).attachedToHq, 1);  // in range, but not supplied there
  EXPECT_EQ(unit(kDivisionCombat).attachedToHq, 2);
  // The corps' combat unit stands in its division's range: attached through it.
  EXPECT_EQ(unit(kCorpsCombat).attachedToHq, 2);
  EXPECT_EQ(unit(kCorpsCombat).inHqRange, 1);
}

TEST_F(HqCommandTest, UnitsEmbarkedOnALaneAreAttachedWhileTheirHeadquartersDrawsNoRange) {
  // With no range from either headquarters, an attachment can come from the arrival status alone:
  // 5 gives it, 11 does not.
  unit(kCorpsHq).hqPower = 0;
  unit(kDivisionHq).hqPower = 0;
  unit(kCorpsCombat).arrivalStatus = 5;
  unit(kCorpsArtillery).arrivalStatus = 11;
  attachUnitsToHqs(1);
  EXPECT_EQ(unit(kCorpsCombat).attachedToHq, 2);
  EXPECT_EQ(unit(kCorpsArtillery).attachedToHq, 0);
  EXPECT_EQ(formation(kAxisCorps).hqRange, 0);
}

TEST_F(HqCommandTest, ASuppressedAreaSilencesItsHeadquartersUnlessAreasAreOff) {
  struct Case {
    int16_t areasOfOps;
    int range;
    uint8_t hqAttached;
  };
  gameGlobals().formationAreas[kCorpsHistoricArea].suppressed = 1;
  linkFormationAreas();
  // Holds the corps to the suppressed area; the suppression acts through the slot in use.
  formation(kAxisCorps).currentAreaSlot = 0;
  unit(kCorpsHq).hqPower = 3;
  for (const Case& c : {Case{0, 0, 0}, Case{12, 3, 2}}) {
    SCOPED_TRACE(c.areasOfOps);
    gameState().sideOptions[1][kOptionAreasOfOps] = c.areasOfOps;
    // The second pass must raise the range from 0 back to 3, so attaching works it out anew each
    // time.
    attachUnitsToHqs(1);
    EXPECT_EQ(formation(kAxisCorps).hqRange, c.range);
    EXPECT_EQ(unit(kCorpsHq).attachedToHq, c.hqAttached);
  }
}

TEST_F(HqCommandTest, WithoutAreasOfOpsNobodyIsMovedAndEveryHeadquartersCommands) {
  gameState().sideOptions[1][kOptionAreasOfOps] = 12;
  linkFormationAreas();
  formation(kAxisCorps).currentAreaSlot = 0;
  unit(kCorpsHq).hqPower = 3;
  unit(kDivisionHq).hqPower = 3;
  unit(kCorpsCombat).operationPoints = 0;

  // The combat unit at (4, 4) stands outside the corps' area, so it would be a unit to move if
  // areas applied; both calls must leave it there.
  moveFormationUnitsOutOfArea(1, true);
  attachUnitsToHqs(1);
  moveFormationUnitsOutOfArea(1, false);

  EXPECT_EQ(unit(kCorpsCombat).column, 4);
  EXPECT_EQ(unit(kCorpsCombat).row, 4);
  EXPECT_EQ(unit(kCorpsHq).attachedToHq, 2);
  EXPECT_EQ(unit(kDivisionHq).attachedToHq, 2);
  EXPECT_EQ(formation(kDivision).hqRange, 3);
}

TEST_F(HqCommandTest, AHeadquartersWithOnlyWithdrawnUnitsIsWithdrawn) {
  // This is the division's sole unit besides its headquarters, whereas the corps still has units
  // in play.
  unit(kDivisionCombat).withdrawn = 1;
  withdrawHqsOfEmptyFormations(1);
  EXPECT_NE(unit(kDivisionHq).withdrawn, 0);
  EXPECT_EQ(unit(kCorpsHq).withdrawn, 0);
}

}  // namespace
}  // namespace vostrel::test
