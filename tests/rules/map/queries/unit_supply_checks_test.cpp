/*
 * Checks how a unit is supplied, how its readiness, ammunition and carried supply follow from
 * that, and how operation points are spent. Each test prepares one unit in the shared game
 * database, calls a function by unit index and reads the record back. Supply can come from
 * entering a supplied hex or from a direct call that can also act as the start of a turn. The
 * fixture's starting values differ from most expected results, so that a missing update shows.
 */
#include "rules/map/queries/unit_supply_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_database.h"
#include "support/games/small_map_builder.h"
#include "support/stand_ins/recording_game_services.h"

using namespace vostrel;
using namespace vostrel::test;

namespace {

// Unit 0: a combat unit of country 2 on (2, 2), in no supply yet.
class UnitSupplyChecksTest : public ::testing::Test {
protected:
  void SetUp() override {
    SmallMapLayout layout;
    layout.units = {{.side = 1, .country = 2, .unitType = kUnitTypeCombat, .column = 2, .row = 2}};
    buildSmallMap(layout);
    UnitRecord& unit = this->unit();
    // Bullets equal to the number used is just enough to count as having ammunition; one fewer
    // lowers the unit's readiness.
    unit.bullets = 2;
    unit.bulletsUsed = 2;
    unit.supplyMax = 3;
    unit.carriedSupply = 1;
    unit.drewSupply = 1;
    unit.turnsOutOfSupply = 4;
  }
  void TearDown() override { resetGameGlobals(); }

  static UnitRecord& unit() { return gameDatabase().units[0]; }
  static void setSupply(int column, int row, int country, uint16_t level) {
    // The hex is dereferenced at once, so it must lie on the map. Supply is stored per country, in
    // a field picked by the country number.
    setHexField(*hexAt(gameDatabase().hexMap, column, row), supplyLevelField(country), level);
  }

  RecordingGamePanels panels;
};

TEST_F(UnitSupplyChecksTest, OperationPointsAreTakenBeforeExtraPoints) {
  struct Case {
    int amount;
    uint8_t points;
    uint8_t extra;
  };
  // With 5 points and 3 extra, an amount of 7 empties the points and takes the other 2 from the
  // extra, leaving 1. An amount of 9 exceeds the total of 8 and stops at zero.
  for (const Case& test : {Case{7, 0, 1}, Case{4, 1, 3}, Case{5, 0, 3}, Case{9, 0, 0}, Case{0, 5, 3}}) {
    unit().operationPoints = 5;
    unit().extraOperationPoints = 3;

    reduceUnitOperationPoints(0, test.amount);

    EXPECT_EQ(unit().operationPoints, test.points) << test.amount;
    EXPECT_EQ(unit().extraOperationPoints, test.extra) << test.amount;
  }
}

TEST_F(UnitSupplyChecksTest, SubtractFloorZeroKeepsWhatTheValueDidNotCover) {
  int amount = 7;
  // The amount is changed in place to what is still owed: 5 covers 5 of 7, leaving 2 to take from
  // somewhere else.
  EXPECT_EQ(subtractFloorZero(5, amount), 0);
  EXPECT_EQ(amount, 2);
  amount = 3;
  EXPECT_EQ(subtractFloorZero(5, amount), 2);
  EXPECT_EQ(amount, 0);
}

TEST_F(UnitSupplyChecksTest, MovingIntoSupplySuppliesTheUnitAtOnce) {
  struct Case {
    std::string name;
    uint16_t level;
    uint8_t replacementAllowed;
  };
  // Any level above 0 supplies the unit, but replacements need the bit worth 2, which levels 2 and
  // 3 have and level 1 lacks.
  const std::vector<Case> cases = {{"full", 3, 1}, {"limited", 1, 0}, {"only the full bit", 2, 1}};
  for (const Case& test : cases) {
    SetUp();
    setSupply(4, 4, 2, test.level);

    // The hex to check is passed in; the unit's own position stays at (2, 2).
    checkUnitSupplyAtHex(0, 4, 4);

    EXPECT_EQ(unit().inSupply, 1) << test.name;
    EXPECT_EQ(unit().suppliedThisTurn, 1) << test.name;
    EXPECT_EQ(unit().replacementAllowed, test.replacementAllowed) << test.name;
    EXPECT_EQ(unit().turnsOutOfSupply, 0) << test.name;
    EXPECT_EQ(unit().canAct, 2) << test.name;
    // Carried supply is filled from 1 to the unit's maximum of 3, and the mark for having drawn on
    // it is cleared.
    EXPECT_EQ(unit().carriedSupply, 3) << test.name;
    EXPECT_EQ(unit().drewSupply, 0) << test.name;
  }
}

TEST_F(UnitSupplyChecksTest, AHexWithoutSupplyForTheUnitsCountryChangesNothing) {
  setSupply(4, 4, 1, 3);  // another country's supply
  const UnitRecord before = unit();

  checkUnitSupplyAtHex(0, 4, 4);

  // Comparing the whole record also catches changes to fields that no other check names.
  EXPECT_EQ(unit(), before);
}

TEST_F(UnitSupplyChecksTest, AUnitAlreadyInSupplyOnlyGainsReplacementsFromFullSupply) {
  unit().inSupply = 1;
  setSupply(4, 4, 2, 3);

  checkUnitSupplyAtHex(0, 4, 4);

  EXPECT_EQ(unit().replacementAllowed, 1);
  // The unit is not supplied a second time: its carried supply stays at 1 instead of being filled
  // to 3.
  EXPECT_EQ(unit().suppliedThisTurn, 0);
  EXPECT_EQ(unit().carriedSupply, 1);
}

TEST_F(UnitSupplyChecksTest, AUnitOutOfSupplyOrSuppliedAlreadyCountsAnotherTurnOut) {
  struct Case {
    std::string name;
    uint8_t inSupply;
    uint8_t suppliedThisTurn;
    uint8_t turnsBefore;
    uint8_t turnsAfter;
  };
  // Lacking supply and having been supplied already this turn both take the refusing path and add
  // a turn. At 255 the byte is full and must not wrap round to 0.
  const std::vector<Case> cases = {
      {"out of supply", 0, 0, 4, 5},
      {"supplied already", 1, 1, 4, 5},
      {"the count stops at 255", 0, 0, 255, 255},
  };
  for (const Case& test : cases) {
    unit().inSupply = test.inSupply;
    unit().suppliedThisTurn = test.suppliedThisTurn;
    unit().turnsOutOfSupply = test.turnsBefore;

    EXPECT_EQ(setUnitSupplied(0, true, false), 0) << test.name;

    EXPECT_EQ(unit().turnsOutOfSupply, test.turnsAfter) << test.name;
    // Replacements stay off even though true is passed as the second argument.
    EXPECT_EQ(unit().replacementAllowed, 0) << test.name;
  }
}

TEST_F(UnitSupplyChecksTest, ReadinessFollowsTypeAndAmmunition) {
  struct Case {
    std::string name;
    uint8_t unitType;
    uint8_t bullets;
    uint8_t canAct;
    uint8_t carriedSupply;
  };
  // Readiness 2 takes a combat or artillery unit with at least the 2 bullets it uses; the others
  // here get 1. A headquarters is also left out of the refill, so it keeps 1 instead of getting 3.
  const std::vector<Case> cases = {
      {"combat with ammunition", kUnitTypeCombat, 2, 2, 3},
      {"combat short of ammunition", kUnitTypeCombat, 1, 1, 3},
      {"artillery with ammunition", kUnitTypeArtillery, 2, 2, 3},
      {"support", kUnitTypeSupport, 2, 1, 3},
      {"a headquarters keeps its carried supply", kUnitTypeHeadquarters, 2, 1, 1},
  };
  for (const Case& test : cases) {
    SetUp();
    unit().unitType = test.unitType;
    unit().bullets = test.bullets;
    unit().inSupply = 1;

    EXPECT_EQ(setUnitSupplied(0, false, false), 1) << test.name;

    EXPECT_EQ(unit().canAct, test.canAct) << test.name;
    EXPECT_EQ(unit().carriedSupply, test.carriedSupply) << test.name;
  }
}

TEST_F(UnitSupplyChecksTest, AUnitThatActedStaysActedAndUsesASupplyPoint) {
  unit().inSupply = 1;
  unit().actedMark = 1;
  unit().entrenchClass = 2;

  EXPECT_EQ(setUnitSupplied(0, false, false), 1);

  EXPECT_EQ(unit().canAct, 0);
  EXPECT_EQ(unit().entrenchClass, 2);
  // The refill to 3 is followed by using one point, which leaves 2, and the drawn mark stays set.
  EXPECT_EQ(unit().carriedSupply, 2);
  EXPECT_EQ(unit().drewSupply, 1);
}

TEST_F(UnitSupplyChecksTest, AtTurnStartAUnitArrivedOnTransportIsMarkedActed) {
  unit().inSupply = 1;
  unit().arrivedOnTransport = 1;
  unit().entrenchClass = 1;

  EXPECT_EQ(setUnitSupplied(0, false, true), 1);
  EXPECT_EQ(unit().canAct, 0);
  // Arrival on transport also ends the entrenchment, whereas the acted unit in the test before
  // keeps its own.
  EXPECT_EQ(unit().entrenchClass, 0);
  EXPECT_EQ(unit().carriedSupply, 2);

  // Outside the turn start the transport does not matter.
  SetUp();
  unit().inSupply = 1;
  unit().arrivedOnTransport = 1;
  EXPECT_EQ(setUnitSupplied(0, false, false), 1);
  EXPECT_EQ(unit().canAct, 2);
}

TEST_F(UnitSupplyChecksTest, AtTurnStartAUnitInCommandRangeTakesAmmunitionFromItsHeadquarters) {
  struct Case {
    std::string name;
    uint8_t unitType;
    bool turnStart;
    uint8_t inHqRange;
    uint8_t bullets;
  };
  // The headquarters gives 2 to combat units, 4 to artillery; at most 5 bullets.
  const std::vector<Case> cases = {
      {"combat unit", kUnitTypeCombat, true, 1, 3},
      {"artillery up to its maximum", kUnitTypeArtillery, true, 1, 5},
      {"support unit", kUnitTypeSupport, true, 1, 1},
      {"out of command range", kUnitTypeCombat, true, 0, 1},
      {"during the turn", kUnitTypeCombat, false, 1, 1},
  };
  for (const Case& test : cases) {
    SetUp();
    UnitRecord hq;
    hq.unitType = kUnitTypeHeadquarters;
    hq.side = 1;
    hq.hqCombatResupply = 2;
    hq.hqArtilleryResupply = 4;
    gameDatabase().units.push_back(hq);
    FormationRecord formation;
    // The map was built with one unit, so the headquarters added above has index 1.
    formation.hqUnit = 1;
    gameDatabase().formations = {formation};
    // The unit is looked up again for each write, since adding the headquarters may have moved the
    // vector's elements.
    unit().formationIndex = 0;
    unit().unitType = test.unitType;
    unit().bullets = 1;
    unit().bulletsMax = 5;
    unit().inHqRange = test.inHqRange;
    unit().inSupply = 1;

    EXPECT_EQ(setUnitSupplied(0, false, test.turnStart), 1) << test.name;

    EXPECT_EQ(unit().bullets, test.bullets) << test.name;
  }
}

TEST_F(UnitSupplyChecksTest, IndexesThatNameNoUnitChangeNothing) {
  setSupply(4, 4, 2, 3);
  const std::vector<UnitRecord> before = gameDatabase().units;

  checkUnitSupplyAtHex(-1, 4, 4);
  // Index 1 is one past the only unit, and column 40 on the third call is off the map; both have
  // to be ignored, just like -1.
  checkUnitSupplyAtHex(1, 4, 4);
  checkUnitSupplyAtHex(0, 40, 4);
  reduceUnitOperationPoints(1, 3);
  EXPECT_EQ(setUnitSupplied(-1, true, true), 0);

  // The whole list is compared, so a change to the valid unit 0 would be noticed too.
  EXPECT_EQ(gameDatabase().units, before);
}

}  // namespace
