/*
 * Checks how moveFormationUnitsOutOfArea brings units of a corps back into its area of operations.
 * Each test places a unit, links the areas for a force option and runs one pass for side 1: with
 * false for the combat unit, with true for the headquarters. The unit's hex then shows whether it
 * was left alone or moved, and to which hex of the area.
 */
#include "rules/formations/areas/area_return.h"

#include <gtest/gtest.h>

#include "rules/formations/areas/formation_area_links.h"
#include "rules/formations/hq_rules_fixture.h"
#include "rules/map/hex_state/hex_stacks.h"

namespace vostrel::test {
namespace {

// I Corps is held to slot 1 of the force option its side plays: the historic
// area (2, 3) (3, 3) (3, 4) or the variant's (1, 3) (1, 4) (2, 4) (3, 4).
class AreaReturnTest : public HqRulesTest {
protected:
  // The option must be set before linking, which picks the areas by it. The current slot counts
  // from 0, so 0 is the records' slot 1.
  static void holdCorpsToItsArea(int16_t forceOption) {
    gameState().axisForceOption = forceOption;
    linkFormationAreas();
    formation(kAxisCorps).currentAreaSlot = 0;
  }
  // The hex stacks are derived from the unit positions, so they are rebuilt after each change.
  static void placeUnit(int index, uint8_t column, uint8_t row) {
    unit(index).column = column;
    unit(index).row = row;
    rebuildHexStacks(false, false, false);
  }
  static bool at(int index, int column, int row) { return unit(index).column == column && unit(index).row == row; }
};

TEST_F(AreaReturnTest, AUnitOutsideItsAreaComesBackUnlessItsTransportStillReachesIt) {
  struct Case {
    uint8_t transportMode;
    uint8_t operationPoints;
    bool stays;
  };
  // A road step costs trucks 12 points.
  const Case cases[] = {{1, 30, true}, {1, 10, false}, {0, 10, false}};
  // A unit sent back has changed hex and lost its transport, so each case sets position, mode and
  // points anew. From (4, 4), 30 points pay for the 12 of a road step and the unit stays; 10 do
  // not, and it goes to (3, 4).
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "transport " << int{c.transportMode} << " points " << int{c.operationPoints});
    placeUnit(kCorpsCombat, 4, 4);
    holdCorpsToItsArea(0);
    unit(kCorpsCombat).transportMode = c.transportMode;
    unit(kCorpsCombat).operationPoints = c.operationPoints;

    moveFormationUnitsOutOfArea(1, false);

    EXPECT_EQ(at(kCorpsCombat, 4, 4), c.stays);
    if (c.stays) {
      EXPECT_EQ(unit(kCorpsCombat).transportMode, 1);
      continue;
    }
    EXPECT_TRUE(at(kCorpsCombat, 3, 4)) << int{unit(kCorpsCombat).column} << "," << int{unit(kCorpsCombat).row};
    EXPECT_EQ(unit(kCorpsCombat).transportMode, 0);
    EXPECT_EQ(sharedTextBuffer(), "end of moveFormationUnitsOutOfArea\n");
  }
  // The pass must leave no area marked on the map.
  EXPECT_EQ(markedAreaIndex(), -1);
}

TEST_F(AreaReturnTest, AHeadquartersIsRedeployedOnlyWhenOutsideTheAreaOfItsForceOption) {
  struct Case {
    int16_t forceOption;
    int column;
    int row;
    uint8_t hqMoved;
  };
  // (2, 3) belongs to the historic area but not to the variant's, so the same position stays under
  // option 0 and is redeployed to (1, 4) under option 1.
  for (const Case& c : {Case{0, 2, 3, 0}, Case{1, 1, 4, 1}}) {
    SCOPED_TRACE(c.forceOption);
    placeUnit(kCorpsHq, 2, 3);
    formation(kAxisCorps).hqMoved = 0;
    holdCorpsToItsArea(c.forceOption);
    moveFormationUnitsOutOfArea(1, true);
    EXPECT_TRUE(at(kCorpsHq, c.column, c.row)) << int{unit(kCorpsHq).column} << "," << int{unit(kCorpsHq).row};
    EXPECT_EQ(formation(kAxisCorps).hqMoved, c.hqMoved);
    EXPECT_EQ(unit(kCorpsCombat).column, 4);  // the headquarters pass moves no other unit
  }
}

TEST_F(AreaReturnTest, EqualHexesGoToTheFirstInColumnThenRowOrder) {
  // Both hexes lie one hex from the area's centre (1, 4), off the road.
  gameGlobals().formationAreas[kCorpsVariantArea].hexes = {{2, 3}, {1, 5}};
  placeUnit(kCorpsHq, 2, 6);
  holdCorpsToItsArea(1);
  // Redeployment does not depend on points left: the headquarters moves with 0 and ends with its
  // full allowance.
  unit(kCorpsHq).operationPoints = 0;

  moveFormationUnitsOutOfArea(1, true);

  EXPECT_TRUE(at(kCorpsHq, 1, 5)) << int{unit(kCorpsHq).column} << "," << int{unit(kCorpsHq).row};
  EXPECT_EQ(unit(kCorpsHq).operationPoints, unit(kCorpsHq).unitOps);
  EXPECT_EQ(formation(kAxisCorps).hqMoved, 1);
}

TEST_F(AreaReturnTest, NoHexInsideTheAreaLeavesTheUnitWhereItIs) {
  placeUnit(kCorpsCombat, 4, 4);
  holdCorpsToItsArea(0);
  for (const AreaHex& hex : gameGlobals().formationAreas[kCorpsHistoricArea].hexes) {
    // No supply for the unit's country rules a hex out as a destination; with all three hexes
    // ruled out, the unit stays outside its area.
    setHexField(cell(hex.column, hex.row), supplyLevelField(unit(kCorpsCombat).country), 0);
  }
  moveFormationUnitsOutOfArea(1, false);
  EXPECT_TRUE(at(kCorpsCombat, 4, 4));
}

}  // namespace
}  // namespace vostrel::test
