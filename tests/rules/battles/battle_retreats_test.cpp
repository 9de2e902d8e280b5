/*
 * Checks how defenders are told to retreat: whether the stack must go at all, and which
 * neighbouring hex each unit is given. retreatCheck works on a record passed to it, while
 * planDefenderRetreats reads the shared battle and the map and writes a retreat hexside and extra
 * step losses into the defender entries. Tests therefore shape the map first, then prepare the
 * battle, then run the plan. Closing off chosen neighbours leaves a single rule to decide the
 * outcome.
 */
#include "rules/battles/resolution/battle_retreats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "rules/battles/resolution_fixture.h"
#include "rules/map/geometry/active_map_geometry.h"

namespace vostrel::test {
namespace {

class BattleRetreatsTest : public ResolutionTest {
protected:
  // Every neighbour of the target but those in `open` loses its owner, so
  // nobody may retreat there.
  static void closeNeighboursExcept(std::initializer_list<int> open) {
    // The list is indexed by direction. The target lies inside the map, so all six entries can be
    // used as hexMap indexes without a bounds check.
    NeighbourList neighbours;
    listNeighbourHexes(kTargetCol, kTargetRow, neighbours);
    for (int direction = 0; direction < kHexDirectionCount; ++direction) {
      if (std::find(open.begin(), open.end(), direction) != open.end()) continue;
      const NeighbourHex& hex = neighbours[static_cast<size_t>(direction)];
      setHexField(gameDatabase().hexMap[static_cast<size_t>(hex.column)][static_cast<size_t>(hex.row)], kControl, 0);
    }
  }
};

// The stack retreats when the die reaches the likelihood: 4 against 4 goes, 3 against 4 stays. A
// likelihood of 0 means no retreat even on a 6. Lack of supply brings 5 down to 1, so a die of 2
// is enough, but leaves 0 at 0. A political defender's value becomes 0, and a surrender keeps the
// value but cancels the retreat.
TEST_F(BattleRetreatsTest, RetreatCheck) {
  struct Case {
    uint8_t likelihood, die;
    bool unsupplied, political, surrender;
    int retreat, value;
  };
  const Case cases[] = {
      {0, 6, false, false, false, 0, 0}, {1, 2, false, false, false, 1, 1}, {4, 4, false, false, false, 1, 4},
      {4, 3, false, false, false, 0, 4}, {7, 6, false, false, false, 0, 7}, {5, 2, true, false, false, 1, 1},
      {1, 2, false, true, false, 0, 0},  {1, 2, false, false, true, 0, 1}, {0, 2, true, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.likelihood) << " " << static_cast<int>(c.die));
    BattleRecord record;
    record.retreatLikelihood = c.likelihood;
    record.retreatDie = c.die;
    setBits(record.stateFlags, kDefendersUnsupplied, c.unsupplied ? 1 : 0);
    setBits(record.stateFlags, kPoliticalDefender, c.political ? 1 : 0);
    setBits(record.shiftWord, kSurrenderResult, c.surrender ? 1 : 0);
    // Starts at a value that is neither answer, so the check must write the result in both cases.
    int16_t retreat = -1;
    EXPECT_EQ(retreatCheck(record, retreat), c.value);
    EXPECT_EQ(retreat, c.retreat);
  }
}

// A supplied unit is spared the extra loss when its setup roll is above a limit set by its
// quality: above 50 for quality 2, above 30 for quality 3. Quality 1 and unsupplied units lose the
// step even on a 99.
TEST_F(BattleRetreatsTest, ADefenderWithNowhereToGoLosesAStepUnlessItsRollLetsItEscape) {
  struct Case {
    bool supplied;
    uint8_t quality, setupRoll;
    int extraLoss;
  };
  const Case cases[] = {
      {true, 2, 51, 0}, {true, 2, 50, 1}, {true, 3, 31, 0}, {true, 3, 30, 1}, {true, 1, 99, 1}, {false, 2, 99, 1},
  };
  closeNeighboursExcept({});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.supplied << " " << static_cast<int>(c.quality) << " "
                                    << static_cast<int>(c.setupRoll));
    // Run in every pass, so that the step loss of one case does not add to the next.
    prepareBattle();
    setDefenders({kFirstDefender});
    unit(kFirstDefender).suppliedThisTurn = c.supplied ? 1 : 0;
    unit(kFirstDefender).troopQuality = c.quality;
    battle().defenders[0].setupRoll = c.setupRoll;
    planDefenderRetreats();
    EXPECT_EQ(battle().defenders[0].retreatHexside, 255);
    EXPECT_EQ(battle().defenders[0].stepLosses, c.extraLoss);
  }
}

// The headquarters is exempt even when unsupplied. The second defender loses its step in the same
// plan, which shows that the penalty was in force.
TEST_F(BattleRetreatsTest, AHeadquartersWithNowhereToGoLosesNothing) {
  closeNeighboursExcept({});
  unit(kFirstDefender).unitType = kUnitTypeHeadquarters;
  unit(kFirstDefender).suppliedThisTurn = 0;
  planDefenderRetreats();
  EXPECT_EQ(battle().defenders[0].stepLosses, 0);
  EXPECT_EQ(battle().defenders[1].stepLosses, 1);
}

// Country 3 in the southern hex turns a minor defender away, so it gets 255. A unit of the
// defender's own country does not, and a major defender may enter either way.
TEST_F(BattleRetreatsTest, AMinorCountryDoesNotRetreatIntoAnotherMinorCountrysHex) {
  struct Case {
    uint8_t countryThere;
    bool defenderMajor;
    int hexside;
  };
  const Case cases[] = {{3, false, 255}, {kDefendingCountry, false, kDirectionSouth}, {3, true, kDirectionSouth}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.countryThere) << " " << c.defenderMajor);
    buildBattleMap({{.side = 2, .country = c.countryThere, .column = kTargetCol, .row = kTargetRow + 1}});
    gameDatabase().countries[kDefendingCountry].majorCountry = c.defenderMajor ? 1 : 0;
    closeNeighboursExcept({kDirectionSouth});
    prepareBattle();
    setDefenders({kFirstDefender});
    battle().defenders[0].setupRoll = 99;
    planDefenderRetreats();
    EXPECT_EQ(battle().defenders[0].retreatHexside, c.hexside);
  }
}

// Three units already there plus the first defender make four, so the second finds no room and
// gets 255.
TEST_F(BattleRetreatsTest, AFullHexTakesNoMoreRetreatingUnits) {
  // Side 2 stacks four units to a hex; three stand there already.
  buildBattleMap({{.side = 2, .country = kDefendingCountry, .column = kTargetCol, .row = kTargetRow + 1},
                  {.side = 2, .country = kDefendingCountry, .column = kTargetCol, .row = kTargetRow + 1},
                  {.side = 2, .country = kDefendingCountry, .column = kTargetCol, .row = kTargetRow + 1}});
  closeNeighboursExcept({kDirectionSouth});
  prepareBattle();
  planDefenderRetreats();
  // The stronger defender goes first and fills the hex.
  EXPECT_EQ(battle().defenders[0].retreatHexside, kDirectionSouth);
  EXPECT_EQ(battle().defenders[1].retreatHexside, 255);
}

TEST_F(BattleRetreatsTest, DefendersPreferTheirOwnSidesHexesAwayFromTheEnemyAndNoRiver) {
  // South-east and south-west are held by side 2 and lie clear of the
  // attackers in the north; a minor river runs along the south-east side.
  for (auto [column, row] : {std::pair{4, 3}, std::pair{2, 3}}) {
    setHexField(gameDatabase().hexMap[static_cast<size_t>(column)][static_cast<size_t>(row)], kControl, 2);
  }
  // Each hexside has its own word in the hex, offset by direction; the bit is added so that other
  // features on that side stay.
  gameDatabase().hexMap[kTargetCol][kTargetRow].words[kHexsidesWord + kDirectionSouthEast] |= kMinorRiver;
  setDefenders({kFirstDefender});
  planDefenderRetreats();
  EXPECT_EQ(battle().defenders[0].retreatHexside, kDirectionSouthWest);
  EXPECT_EQ(battle().defenders[0].stepLosses, 0);
}

TEST_F(BattleRetreatsTest, ARetreatNextToTheEnemyIntoAnEmptyHexCostsAStep) {
  // Only the north-east hex is free, and the attackers stand beside it.
  closeNeighboursExcept({kDirectionNorth, kDirectionNorthEast});
  setDefenders({kFirstDefender});
  // A low roll: with nowhere to go, even quality 3 needs more than 30 to be spared.
  battle().defenders[0].setupRoll = 10;
  planDefenderRetreats();
  EXPECT_EQ(battle().defenders[0].retreatHexside, kDirectionNorthEast);
  EXPECT_EQ(battle().defenders[0].stepLosses, 1);
}

// The three hexes left open are each blocked by a different rule. If one of the rules failed, the
// unit would get that direction and not 255.
TEST_F(BattleRetreatsTest, EnemyHexesCliffsAndForbiddenTerrainBlockTheRetreat) {
  closeNeighboursExcept({kDirectionNorth, kDirectionSouth, kDirectionSouthWest});
  // North holds the attackers; south lies across a cliff; south-west is a
  // terrain the defender may not enter.
  gameDatabase().hexMap[kTargetCol][kTargetRow].words[kHexsidesWord + kDirectionSouth] |= kCliff;
  setHexField(gameDatabase().hexMap[2][3], kTerrain, 5);
  // The ban is looked up by terrain and by the unit's move class, so other classes may still
  // enter.
  gameDatabase().terrainTypes[5].moveIllegalGood[unit(kFirstDefender).moveClass] = 1;
  setDefenders({kFirstDefender});
  planDefenderRetreats();
  EXPECT_EQ(battle().defenders[0].retreatHexside, 255);
}

}  // namespace
}  // namespace vostrel::test
