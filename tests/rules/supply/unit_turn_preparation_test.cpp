/*
 * Checks what happens to each unit of a side as its turn begins: use of carried supply, pinning,
 * activation and movement at sea. The units sit at chosen distances from enemy ground and in
 * chosen sub-formations, because one unit near the enemy can activate others. Pinning a unit also
 * marks it done and takes both kinds of operation points. Tests that loop over cases rebuild the
 * map or put back the fields the previous call changed.
 */
#include "rules/supply/unit_turn_preparation.h"

#include <gtest/gtest.h>

#include "rules/supply/pinning.h"
#include "rules/supply/supply_fixture.h"

namespace vostrel::test {
namespace {

// Axis units of one formation, enemy ground from column 6 on:
//   0 sub-formation 1 on (1, 1), far from the enemy;
//   1 sub-formation 2 on (1, 3), far from the enemy;
//   2 sub-formation 1 on (5, 1), next to enemy ground;
//   3 the headquarters on (1, 5);
//   4 an Allied unit, 5 an Axis unit off the map.
class UnitTurnPreparationTest : public SupplyTest {
protected:
  void SetUp() override {
    buildMap({combat(kSideAxis, 0, 1, 1), combat(kSideAxis, 0, 1, 3), combat(kSideAxis, 0, 5, 1),
              hq(kSideAxis, 0, 1, 5), combat(kSideAllied, 2, 8, 1), combat(kSideAxis, 0, 2, 2)});
    FormationRecord formation;
    formation.formationKey = 1;
    formation.hqUnit = 3;
    gameDatabase().formations = {formation};
    const uint8_t subFormations[] = {1, 2, 1, 0};
    for (int index = 0; index < 4; ++index) {
      unit(index).formationKey = 1;
      unit(index).formationIndex = 0;
      unit(index).subFormation = subFormations[index];
    }
    // Units 4 and 5 must be passed over, one for its side and one for being off the map.
    unit(5).onMap = 0;
    for (UnitRecord& record : gameDatabase().units) {
      record.operationPoints = 8;
      record.extraOperationPoints = 2;
    }
  }

  static void setActivationDistance(uint8_t distance) {
    gameDatabase().sideRules.axisRules.turnDistances[1][0] = distance;
  }
};

TEST_F(UnitTurnPreparationTest, PinsUnitsFarFromTheEnemyOnlyWithAnActivationDistance) {
  struct Case {
    uint8_t distance;
    std::array<uint8_t, 4> pinned;
    std::array<uint8_t, 4> activated;
  };
  // With distance 2, unit 2 on column 5 is near enough to column 6 and activates. Unit 0 shares
  // its sub-formation 1 and activates with it, as does the formation's headquarters. Unit 1 is
  // alone in sub-formation 2 and is pinned. Distance 0 turns the rule off, so nobody is pinned or
  // activated.
  for (const Case& test : {Case{0, {0, 0, 0, 0}, {0, 0, 0, 0}}, Case{2, {0, 1, 0, 0}, {1, 0, 1, 1}}}) {
    SCOPED_TRACE(int{test.distance});
    // Builds the units afresh, so that no flag or point count from the case before is carried
    // over.
    SetUp();
    setActivationDistance(test.distance);

    prepareUnitsForTurn(kSideAxis);

    for (int index = 0; index < 4; ++index) {
      SCOPED_TRACE(index);
      const UnitRecord& record = unit(index);
      EXPECT_EQ(record.pinned, test.pinned[index]);
      EXPECT_EQ(record.doneFlag, test.pinned[index]);
      EXPECT_EQ(record.unitActivated, test.activated[index]);
      EXPECT_EQ(record.operationPoints, test.pinned[index] != 0 ? 0 : 8);
      EXPECT_EQ(record.extraOperationPoints, test.pinned[index] != 0 ? 0 : 2);
    }
  }
}

TEST_F(UnitTurnPreparationTest, SubFormationZeroAndOtherFormationsDoNotHelp) {
  setActivationDistance(2);
  // Unit 0 is now in the same formation as unit 2 but in no numbered sub-formation; unit 1 has the
  // matching number but another formation key. Both must match for the nearby unit to help.
  unit(0).subFormation = 0;
  unit(1).formationKey = 0;
  unit(1).subFormation = 1;

  prepareUnitsForTurn(kSideAxis);

  EXPECT_EQ(unit(0).pinned, 1);
  EXPECT_EQ(unit(1).pinned, 1);
  // Column 4 is two columns from enemy ground and just within the distance of 2, while column 3 is
  // three away.
  EXPECT_TRUE(isEnemyWithinRange(4, 1, kSideAxis));
  EXPECT_FALSE(isEnemyWithinRange(3, 1, kSideAxis));
}

TEST_F(UnitTurnPreparationTest, RollsOneD100ForEveryUnitOfTheSideOnTheMap) {
  seedDice(777);
  prepareUnitsForTurn(kSideAxis);
  const uint32_t after = diceGenerator().diceState;

  seedDice(777);
  // Units 0 to 3 are the four that count. Ending in the same state after four plain rolls shows
  // that the number of draws is fixed, so pinning or supply use cannot shift later random results.
  for (int roll = 0; roll < 4; ++roll) rollDice(1, 100, 1);
  EXPECT_EQ(diceGenerator().diceState, after);
}

TEST_F(UnitTurnPreparationTest, UsesSupplyAfterAFightOrByItsQualitysChance) {
  struct Case {
    uint8_t fought;
    uint8_t troopQuality;
    uint8_t chance;
    uint8_t carried;
  };
  // No hex has supply, so nothing refills what the units carry.
  for (const Case& test : {Case{1, 0, 0, 2}, Case{0, 2, 100, 2}, Case{0, 2, 0, 3}, Case{0, 4, 100, 3}}) {
    SCOPED_TRACE(testing::Message() << int{test.fought} << " " << int{test.troopQuality});
    gameDatabase().countries[0].qualityChance = {0, test.chance, 0};
    unit(0).fought = test.fought;
    unit(0).troopQuality = test.troopQuality;
    unit(0).carriedSupply = 3;

    prepareUnitsForTurn(kSideAxis);

    EXPECT_EQ(unit(0).carriedSupply, test.carried);
    EXPECT_EQ(unit(0).fought, 0);
  }
}

TEST_F(UnitTurnPreparationTest, ReservesStayPinnedUntilTheirCountryActivates) {
  // Rules out pinning by distance, so that the pin can only come from the waiting reserves.
  setActivationDistance(0);
  gameDatabase().countries[0].reservesActivateTurn = 3;
  struct Case {
    int16_t turn;
    uint8_t pinned;
    uint8_t alertStatus;
  };
  for (const Case& test : {Case{1, 1, 1}, Case{3, 0, 0}}) {
    SCOPED_TRACE(test.turn);
    gameState().turn = test.turn;
    // Turn 1 takes the points and turn 3 clears the alert, so both are set again for each case.
    unit(2).alertStatus = 1;
    unit(2).operationPoints = 8;

    prepareUnitsForTurn(kSideAxis);

    // The argument is a unit index, not a country. State 1 means that its country still waits and
    // 2 that its turn has come, which includes turn 3 itself; without an activation turn the state
    // is 0, as checked below.
    EXPECT_EQ(countryArrivalState(2), test.turn < 3 ? 1 : 2);
    EXPECT_EQ(unit(2).pinned, test.pinned);
    EXPECT_EQ(unit(2).alertStatus, test.alertStatus);
    EXPECT_EQ(unit(2).operationPoints, test.pinned != 0 ? 0 : 8);
  }
  gameDatabase().countries[0].reservesActivateTurn = 0;
  EXPECT_EQ(countryArrivalState(2), 0);
  // The map's countries are 0 to 3, and a number beyond them also gives 0.
  unit(2).country = 9;
  EXPECT_EQ(countryArrivalState(2), 0);
}

TEST_F(UnitTurnPreparationTest, UnitsAtSeaMoveAsFarAsTheirLane) {
  setActivationDistance(0);
  TerrainTypeRecord& lane = gameDatabase().terrainTypes[22];
  lane.laneRule = 1;  // Axis units
  lane.moveCostGood[0] = 7;
  // The lane runs through the unit's own hex, where the preparation looks it up. Its cost of 7
  // then becomes the unit's operation points, in place of the 8 it had.
  setHexField(cell(1, 1), laneFlagField(2), 1);
  struct Case {
    uint8_t landingChoice;
    uint8_t onNavalLane;
    uint8_t actedMark;
  };
  // Landing choice 6 keeps the unit on the naval lane and free to act; 2 takes it off the lane and
  // marks it as having acted.
  for (const Case& test : {Case{6, 1, 0}, Case{2, 0, 1}}) {
    SCOPED_TRACE(int{test.landingChoice});
    lane.landingChoice = test.landingChoice;
    unit(0).atSea = 1;
    unit(0).onNavalLane = 0;

    prepareUnitsForTurn(kSideAxis);

    EXPECT_EQ(unit(0).operationPoints, 7);
    EXPECT_EQ(unit(0).extraOperationPoints, 0);
    // No hex has supply here, so being at sea is what makes the unit count as supplied.
    EXPECT_EQ(unit(0).inSupply, 1);
    EXPECT_EQ(unit(0).onNavalLane, test.onNavalLane);
    EXPECT_EQ(unit(0).actedMark, test.actedMark);
  }
}

}  // namespace
}  // namespace vostrel::test
