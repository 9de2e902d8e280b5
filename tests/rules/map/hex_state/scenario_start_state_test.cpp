/*
 * Checks the state that initialiseOnMapState gives to a scenario at its start. Each test builds a
 * map, fills the records with values that the call must replace or must leave alone, runs it once
 * and compares the records. Covered are units, objectives, strong points, country counters, the
 * target mark and unknown unit types. The results depend on positions, the play area and hex
 * control, so these have to be set before the call.
 */
#include "rules/map/hex_state/scenario_start_state.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/game_database.h"
#include "kit/demo_battle/demo_battle.h"
#include "rules/dice.h"
#include "support/games/small_map_builder.h"

using namespace vostrel;
using namespace vostrel::test;

namespace {

// An 8 x 8 map whose play area is columns and rows 0..5, held by side 1 in
// its first three columns and by side 2 beyond.
class ScenarioStartStateTest : public ::testing::Test {
protected:
  // The dice get a constant clock in place of the real time, so a run does not depend on when it
  // is started.
  void SetUp() override {
    resetDice();
    setDiceClock([] { return 1000; });
  }
  void TearDown() override {
    resetDice();
    resetGameGlobals();
  }

  // All eight rows get the same control string, so the column alone decides the side of a hex: 0
  // to 2 are side 1's, 3 to 7 side 2's. The play area's end values are exclusive.
  static void buildMap(std::vector<SmallMapUnit> units) {
    SmallMapLayout layout;
    layout.playArea = {0, 6, 0, 6};
    layout.controlRows = std::vector<std::string>(8, "11122222");
    layout.units = std::move(units);
    buildSmallMap(layout);
  }
  static UnitRecord& unit(int index) { return gameDatabase().units[static_cast<size_t>(index)]; }
  // Returns the first unit with that name. It throws when there is none, because a reference
  // cannot stand for a missing unit and the test should stop there.
  static const UnitRecord& unitNamed(const std::string& name) {
    for (const UnitRecord& record : gameDatabase().units) {
      if (record.name == name) return record;
    }
    throw std::runtime_error("no unit " + name);
  }
};

TEST_F(ScenarioStartStateTest, PlacedUnitsDueAtTheStartInsideThePlayAreaAreOnTheMap) {
  struct Expected {
    const char* name;
    uint8_t arrivalTurn;
    uint8_t onMap;
  };
  buildMap({{.column = 2, .row = 2}, {.column = 7, .row = 2}, {.column = 3, .row = 3}, {.column = 3, .row = 4},
            {.column = 4, .row = 4}, {.column = 0, .row = 0}, {.column = 5, .row = 5}});
  // Every unit starts on the map and sighted, so a 0 found afterwards was written by the call.
  for (UnitRecord& record : gameDatabase().units) {
    record.onMap = 1;
    record.sighting = 2;
  }
  // Alert status 2 moves the arrival to turn 101 and takes the unit off the map; status 1, on the
  // next unit, changes neither.
  unit(2).alertStatus = 2;
  unit(3).alertStatus = 1;
  unit(4).arrivalTurn = 3;
  unit(6).withdrawn = 1;

  initialiseOnMapState();

  // The rows follow the order of the units in buildMap, since they are matched by index. The name
  // only labels a failure.
  const Expected expected[] = {{"inside", 0, 1},      {"outside", 0, 0},        {"alerted", 101, 0},
                               {"on watch", 0, 1},    {"arriving later", 3, 0}, {"not placed", 0, 0},
                               {"withdrawn", 0, 1}};
  for (int index = 0; index < 7; ++index) {
    EXPECT_EQ(unit(index).arrivalTurn, expected[index].arrivalTurn) << expected[index].name;
    EXPECT_EQ(unit(index).onMap, expected[index].onMap) << expected[index].name;
    // The withdrawn unit, index 6, is passed over completely: it keeps its sighting of 2 as well
    // as its place on the map.
    EXPECT_EQ(unit(index).sighting, index == 6 ? 2 : 0) << expected[index].name;
  }
}

TEST_F(ScenarioStartStateTest, ObjectivesTakeTheSideOfTheirHexWithFreshCounters) {
  buildMap({});
  setHexField(*hexAt(gameDatabase().hexMap, 4, 4), kControl, kControlNone);
  // Each counter starts at a value other than 0, which tells a reset objective from one that was
  // skipped.
  ObjectiveRecord held;
  held.captured = 1;
  held.captureResult = {3, 2, 1};
  held.captureTurn = 4;
  held.turnsHeldAxis = 5;
  held.turnsHeldAllied = 6;
  held.axisPeriodTurns = {1, 2, 3};
  held.alliedPeriodTurns = {4, 5, 6};
  gameDatabase().objectives = {held, held, held, held};
  // In order: a hex of side 1, a hex of side 2, the hex whose control was removed above, and no
  // position. The layout gives (0, 0) to side 1, so the last case shows that this position counts
  // as not placed, whatever its control.
  const std::pair<int, int> hexes[] = {{1, 1}, {5, 1}, {4, 4}, {0, 0}};
  for (size_t index = 0; index < 4; ++index) {
    gameDatabase().objectives[index].column = static_cast<uint8_t>(hexes[index].first);
    gameDatabase().objectives[index].row = static_cast<uint8_t>(hexes[index].second);
  }

  initialiseOnMapState();

  const ObjectiveRecord& onSide1 = gameDatabase().objectives[0];
  EXPECT_EQ(onSide1.owner, 1);
  EXPECT_EQ(onSide1.captured, 0);
  EXPECT_EQ(onSide1.captureResult, (std::array<uint8_t, 3>{0, 0, 0}));
  EXPECT_EQ(onSide1.captureTurn, 0);
  EXPECT_EQ(onSide1.turnsHeldAxis, 0);
  EXPECT_EQ(onSide1.turnsHeldAllied, 0);
  EXPECT_EQ(onSide1.axisPeriodTurns, (std::array<uint8_t, 3>{0, 0, 0}));
  EXPECT_EQ(onSide1.alliedPeriodTurns, (std::array<uint8_t, 3>{0, 0, 0}));
  EXPECT_EQ(gameDatabase().objectives[1].owner, 2);
  // A hex of no side and an objective not placed leave the objective as it was.
  EXPECT_EQ(gameDatabase().objectives[2].owner, 0);
  EXPECT_EQ(gameDatabase().objectives[2].turnsHeldAxis, 5);
  EXPECT_EQ(gameDatabase().objectives[3].turnsHeldAxis, 5);
}

TEST_F(ScenarioStartStateTest, StrongPointsCountriesAndTheTargetMarkAreReset) {
  buildMap({});
  StrongPointRecord point;
  point.onMap = 1;
  gameDatabase().strongPoints = {point, point, point};
  // The first point starts off the map but lies inside the play area, so it has to be switched on.
  // The second lies outside, the third gets no position, and both have to be switched off.
  gameDatabase().strongPoints[0].column = 2;
  gameDatabase().strongPoints[0].row = 3;
  gameDatabase().strongPoints[0].onMap = 0;
  gameDatabase().strongPoints[1].column = 7;
  gameDatabase().strongPoints[1].row = 7;
  for (CountryRecord& country : gameDatabase().countries) {
    country.gameCounterA = 3;
    country.gameCounterB = 4;
  }
  gameDatabase().countries[0].side = 1;
  // A country without a side keeps its counters at 3 and 4, while those of country 0 return to 0.
  gameDatabase().countries[5].side = 0;
  markTargetHex(2, 2);

  initialiseOnMapState();

  EXPECT_EQ(gameDatabase().strongPoints[0].onMap, 1);
  EXPECT_EQ(gameDatabase().strongPoints[1].onMap, 0);
  EXPECT_EQ(gameDatabase().strongPoints[2].onMap, 0);
  EXPECT_EQ(gameDatabase().countries[0].gameCounterA, 0);
  EXPECT_EQ(gameDatabase().countries[0].gameCounterB, 0);
  EXPECT_EQ(gameDatabase().countries[5].gameCounterA, 3);
  EXPECT_EQ(gameDatabase().countries[5].gameCounterB, 4);
  EXPECT_EQ(hexField(*hexAt(gameDatabase().hexMap, 2, 2), kTargetHighlight), 0);
}

TEST_F(ScenarioStartStateTest, AnUnknownTypeDueEarlyNextToAnEnemyIsKnownAtOnce) {
  // Units 0..2 of side 1 have an unknown type; unit 3 is side 2's.
  buildMap({{.column = 2, .row = 2}, {.column = 2, .row = 4}, {.column = 0, .row = 1}, {.side = 2, .column = 2, .row = 3}});
  // Side 1 has the unknown units option switched on, as the three units under test are its own.
  gameState().sideOptions[1][kOptionUnknownUnits] = 1;
  UnknownTypeRecord type;
  // The id matches the unknownTypeId given to the units below, so their type is found in the list.
  type.typeId = 3;
  gameDatabase().unknownTypes = {type};
  for (int index = 0; index < 3; ++index) unit(index).unknownTypeId = 3;
  unit(1).arrivalTurn = 2;

  initialiseOnMapState();

  EXPECT_EQ(unit(0).unknownTypeActive, 0);  // next to the enemy
  EXPECT_EQ(unit(1).unknownTypeActive, 1);  // next to it too, but due later
  EXPECT_EQ(unit(2).unknownTypeActive, 1);  // two hexes away
}

TEST_F(ScenarioStartStateTest, TheDemoBattleKeepsItsUnitsStillToArriveOffTheMap) {
  kit::buildDemoBattle();
  // Puts the late units on the map as well, so that the call has to take them off again.
  for (UnitRecord& record : gameDatabase().units) record.onMap = 1;

  initialiseOnMapState();

  const UnitRecord& late = unitNamed("8th Armoured Regt");
  EXPECT_EQ(late.arrivalTurn, 3);
  // The unit does have a column, so it is the arrival turn and not a missing position that keeps
  // it off the map.
  EXPECT_EQ(late.column, 1);
  EXPECT_EQ(late.onMap, 0);
  EXPECT_EQ(unitNamed("6th Armoured Regt").onMap, 1);
  for (const UnitRecord& record : gameDatabase().units) {
    if (record.arrivalTurn != 0) {
      EXPECT_EQ(record.onMap, 0) << record.name;
    }
  }
}

}  // namespace
