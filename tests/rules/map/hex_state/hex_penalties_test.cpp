/*
 * Checks the penalty level and penalty value that each hex keeps for each side, and the territory
 * fringe. The levels gather units, their zones and interdiction, and stop at 15. The values start
 * from the stored level, add the zones once more, then terrain, markers, residue or congestion and
 * strong points, and stop at 99. Levels therefore have to be computed before values. The fixture
 * removes the scenario's units and strong points, so the expected sums come from what a test
 * places itself.
 */
#include "rules/map/hex_state/hex_penalties.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/map/derived_state_fixture.h"
#include "rules/map/geometry/hex_map_passes.h"
#include "rules/map/hex_state/hex_stacks.h"

using namespace vostrel;
using vostrel::test::DerivedStateTest;

namespace {

struct Hex {
  int column;
  int row;
};

// (3, 4) lies in side 1's half of the test map; its six neighbours, clockwise from the top.
constexpr Hex kCentre{3, 4};
const std::vector<Hex> kAroundCentre = {{3, 3}, {4, 3}, {4, 4}, {3, 5}, {2, 4}, {2, 3}};
constexpr Hex kEastOfCentre{4, 4};

constexpr uint8_t kAxisCountry = 0;
constexpr uint8_t kAxisSecondCountry = 1;
constexpr uint8_t kAlliedCountry = 2;
constexpr uint8_t kClearTerrain = 1;

// The test scenario without its units and strong point, in good air.
class HexPenaltiesTest : public DerivedStateTest {
protected:
  void SetUp() override {
    // The base class has to run first, because the lines below take away parts of the scenario it
    // sets up.
    DerivedStateTest::SetUp();
    gameDatabase().units.clear();
    gameDatabase().strongPoints.clear();
    // Air condition 1 is good air; the interdiction cases below show that 0 and 2 both count as
    // bad air.
    setAirCondition(gameState(), 1);
  }

  // Appends a unit and rebuilds the stacks so that its hex lists it. topStepIndex counts from 0,
  // so 3 makes a four-step unit. The result is an index and not a reference, because a later call
  // may move the records when the list grows.
  static int placeUnit(uint8_t unitType, uint8_t side, Hex hex, uint8_t topStepIndex = 0) {
    UnitRecord placed;
    placed.unitType = unitType;
    placed.side = side;
    placed.country = side == kSideAxis ? kAxisCountry : kAlliedCountry;
    placed.column = static_cast<uint8_t>(hex.column);
    placed.row = static_cast<uint8_t>(hex.row);
    placed.topStepIndex = topStepIndex;
    placed.onMap = 1;
    gameDatabase().units.push_back(placed);
    rebuildHexStacks(false, false, false);
    return static_cast<int>(gameDatabase().units.size()) - 1;
  }

  // Puts topValue into the first step, which is the top one as long as topStepIndex is 0. The
  // returned reference holds only until the list of strong points changes again. Unlike placeUnit,
  // it does not rebuild the stacks.
  static StrongPointRecord& placeStrongPoint(uint8_t side, Hex hex, uint8_t topValue) {
    StrongPointRecord placed;
    placed.side = side;
    placed.column = static_cast<uint8_t>(hex.column);
    placed.row = static_cast<uint8_t>(hex.row);
    placed.stepDefence = {topValue, 0, 0, 0};
    placed.onMap = 1;
    gameDatabase().strongPoints.push_back(placed);
    return gameDatabase().strongPoints.back();
  }

  // The order is fixed: the values start from the level stored in each hex, so they would build on
  // old levels if they ran first.
  static void recomputeBoth() {
    recomputeHexPenaltyLevels();
    recomputeHexPenaltyValues();
  }

  static int level(Hex hex, int side) {
    return hexField(cell(hex.column, hex.row), side == kSideAxis ? kPenaltyLevelS1 : kPenaltyLevelS2);
  }
  static int value(Hex hex, int side) {
    return hexField(cell(hex.column, hex.row), side == kSideAxis ? kPenaltyValueS1 : kPenaltyValueS2);
  }
  static void set(Hex hex, HexField field, uint16_t fieldValue) {
    setHexField(cell(hex.column, hex.row), field, fieldValue);
  }
};

TEST_F(HexPenaltiesTest, SixAdjacentFourStepCombatUnitsSaturateTheLevelButNotTheValue) {
  for (const Hex& hex : kAroundCentre) placeUnit(kUnitTypeCombat, kSideAllied, hex, 3);

  recomputeBoth();

  EXPECT_EQ(level(kCentre, kSideAllied), 15);
  EXPECT_EQ(level(kCentre, kSideAxis), 0);
  // Six zones of 4 make 24, which the level cuts to 15. The values then add the same six zones to
  // that 15 without the cut and reach 39.
  EXPECT_EQ(value(kCentre, kSideAllied), 15 + 6 * 4);
}

TEST_F(HexPenaltiesTest, WhatEachKindOfUnitExerts) {
  struct Case {
    std::string name;
    uint8_t unitType;
    uint8_t topStepIndex;
    uint8_t withdrawn;
    uint8_t onMap;
    int ownLevel;
    int neighbourLevel;
    int neighbourValue;
  };
  // Only the combat unit reaches the neighbouring hexes. With three steps it gives the neighbour
  // level 3, and the value counts the zone a second time on top of that level: 3 + 3 = 6. Support,
  // artillery and headquarters put 1 on their own hex whatever their steps, and supply puts
  // nothing there.
  const std::vector<Case> cases = {
      {"supply", kUnitTypeSupply, 0, 0, 1, 0, 0, 0},
      {"support", kUnitTypeSupport, 0, 0, 1, 1, 0, 0},
      {"artillery", kUnitTypeArtillery, 0, 0, 1, 1, 0, 0},
      {"headquarters", kUnitTypeHeadquarters, 0, 0, 1, 1, 0, 0},
      {"combat, three steps", kUnitTypeCombat, 2, 0, 1, 3, 3, 3 + 3},
      {"combat, withdrawn", kUnitTypeCombat, 2, 1, 1, 0, 0, 0},
      {"combat, off the map", kUnitTypeCombat, 2, 0, 0, 0, 0, 0},
  };
  for (const Case& each : cases) {
    gameDatabase().units.clear();
    const int index = placeUnit(each.unitType, kSideAxis, kCentre, each.topStepIndex);
    // The stacks were built while the unit was still on the map, so its hex goes on listing it.
    // The recompute has to go by the flags in the record.
    unit(index).withdrawn = each.withdrawn;
    unit(index).onMap = each.onMap;

    recomputeBoth();

    EXPECT_EQ(level(kCentre, kSideAxis), each.ownLevel) << each.name;
    EXPECT_EQ(level(kEastOfCentre, kSideAxis), each.neighbourLevel) << each.name;
    EXPECT_EQ(value(kEastOfCentre, kSideAxis), each.neighbourValue) << each.name;
    EXPECT_EQ(level(kCentre, kSideAllied), 0) << each.name;
  }
}

TEST_F(HexPenaltiesTest, AFortInTheHexReducesTheLevelsByTheUnitsOwnCountry) {
  struct Case {
    std::string name;
    uint8_t entrenchClass;
    uint8_t fortCountry;
    uint8_t opPenaltyBonus;
    int ownLevel;
    int neighbourLevel;
  };
  // A headquarters (1) and a four-step combat unit (4) share the hex.
  const std::vector<Case> cases = {
      {"no fort", 0, kAxisCountry, 4, 1 + 4, 4},
      {"dug in is no fort", 1, kAxisCountry, 4, 1 + 4, 4},
      {"fort, bonus 0", 2, kAxisCountry, 0, 1 + 4, 4},
      {"fort, bonus 1", 2, kAxisCountry, 1, 0 + 3, 3},
      {"fort, bonus 3", 2, kAxisCountry, 3, 0 + 1, 1},
      {"fort, bonus 4 cancels", 2, kAxisCountry, 4, 0, 0},
      {"fort of a country without bonus", 2, kAxisSecondCountry, 4, 1 + 0, 0},
  };
  // The bonus is taken from each unit's share separately, and no share falls below 0: with bonus 3
  // the headquarters gives nothing instead of 1 - 3, and the combat unit gives 4 - 3 = 1. In the
  // last case the fort belongs to a headquarters of the second country. That unit keeps its 1,
  // while the combat unit still loses 4 through the bonus of its own country.
  for (const Case& each : cases) {
    gameDatabase().units.clear();
    // The bonus goes to the combat unit's country in every case; only the country of the
    // headquarters changes.
    gameDatabase().countries[kAxisCountry].opPenaltyBonus = each.opPenaltyBonus;
    const int hq = placeUnit(kUnitTypeHeadquarters, kSideAxis, kCentre);
    unit(hq).entrenchClass = each.entrenchClass;
    unit(hq).country = each.fortCountry;
    placeUnit(kUnitTypeCombat, kSideAxis, kCentre, 3);

    recomputeBoth();

    EXPECT_EQ(level(kCentre, kSideAxis), each.ownLevel) << each.name;
    EXPECT_EQ(level(kEastOfCentre, kSideAxis), each.neighbourLevel) << each.name;
    // The combat unit's zone in the values ignores the fort.
    EXPECT_EQ(value(kEastOfCentre, kSideAxis), each.neighbourLevel + 4) << each.name;
  }
}

TEST_F(HexPenaltiesTest, InterdictionAddsTheSidesPenaltyForTheAirAndGroundInForce) {
  // In each pair the full penalty comes first and the reduced one second. The six Axis figures all
  // differ, so a wrong pick shows in the result.
  SideRecord& axis = gameDatabase().sideRules.axisRules;
  axis.goodAirPenalty = {6, 4};
  axis.badAirPenalty = {3, 2};
  axis.groundPenalty = {5, 1};
  SideRecord& allied = gameDatabase().sideRules.alliedRules;
  allied.goodAirPenalty = {9, 7};
  allied.badAirPenalty = {8, 1};
  allied.groundPenalty = {8, 2};
  const std::vector<HexField> interdictionBits = {kAirInterdictS1,    kAirInterdictReducedS1,
                                                  kGroundInterdictS1, kGroundInterdictReducedS1,
                                                  kAirInterdictS2,    kAirInterdictReducedS2,
                                                  kGroundInterdictS2, kGroundInterdictReducedS2};
  struct Case {
    std::string name;
    int airCondition;
    std::vector<HexField> bits;
    int levelS1;
    int levelS2;
  };
  // Full interdiction replaces reduced and does not add to it, whereas air and ground do add up: 6
  // + 5 = 11. In the last case 9 for air and 8 for ground make 17, which stops at 15.
  const std::vector<Case> cases = {
      {"full air, good air", 1, {kAirInterdictS1}, 6, 0},
      {"reduced air, good air", 1, {kAirInterdictReducedS1}, 4, 0},
      {"full air, weather 0 is bad air", 0, {kAirInterdictS1}, 3, 0},
      {"reduced air, weather 2 is bad air", 2, {kAirInterdictReducedS1}, 2, 0},
      {"full air wins over reduced", 1, {kAirInterdictS1, kAirInterdictReducedS1}, 6, 0},
      {"full ground", 1, {kGroundInterdictS1}, 5, 0},
      {"reduced ground", 1, {kGroundInterdictReducedS1}, 1, 0},
      {"air and ground add up", 1, {kAirInterdictS1, kGroundInterdictS1}, 6 + 5, 0},
      {"side 2 bits, side 2 rules", 1, {kAirInterdictReducedS2, kGroundInterdictReducedS2}, 0, 7 + 2},
      {"side 2 in bad air", 0, {kAirInterdictS2}, 0, 8},
      {"the level stops at 15", 1, {kAirInterdictS2, kGroundInterdictS2}, 0, 15},
  };
  for (const Case& each : cases) {
    // The marks of the previous case are still in the hex, and a leftover full mark would hide a
    // reduced one.
    for (const HexField& bit : interdictionBits) set(kCentre, bit, 0);
    for (const HexField& bit : each.bits) set(kCentre, bit, 1);
    setAirCondition(gameState(), each.airCondition);

    recomputeHexPenaltyLevels();

    EXPECT_EQ(level(kCentre, kSideAxis), each.levelS1) << each.name;
    EXPECT_EQ(level(kCentre, kSideAllied), each.levelS2) << each.name;
  }
}

TEST_F(HexPenaltiesTest, TerrainPenaltiesFollowControlAndAHexTakenThisTurnGetsBoth) {
  TerrainTypeRecord& clear = gameDatabase().terrainTypes[kClearTerrain];
  clear.enemyControlPenalty = 2;
  clear.enemyControlPenalty2 = 1;
  struct Case {
    uint16_t control;
    int valueS1;
    int valueS2;
  };
  // Control 1 puts enemyControlPenalty2 into side 1's value and control 2 puts enemyControlPenalty
  // into side 2's. Controls 3 and 4 mean a hex taken this turn and charge both sides, whichever
  // side took it.
  const std::vector<Case> cases = {{0, 0, 0}, {1, 1, 0}, {2, 0, 2}, {3, 1, 2}, {4, 1, 2}};
  for (const Case& each : cases) {
    setControl(kCentre.column, kCentre.row, each.control);

    recomputeBoth();

    EXPECT_EQ(value(kCentre, kSideAxis), each.valueS1) << "control " << each.control;
    EXPECT_EQ(value(kCentre, kSideAllied), each.valueS2) << "control " << each.control;
  }
}

TEST_F(HexPenaltiesTest, MarkersResidueAndCongestionAddToTheValues) {
  // The two detachment penalties differ from each other and from the minefield costs, so the
  // result tells which figure was used.
  gameDatabase().countries[kAxisCountry].detachPenalty = 4;
  gameDatabase().countries[kAlliedCountry].detachPenalty = 7;
  WeatherRecord& weather = gameDatabase().sideRules.weather;
  weather.heavyResidue = 7;
  weather.lightResidue = 5;
  weather.heavyCongestion = 3;
  weather.lightCongestion = 1;
  const std::vector<HexField> markFields = {kMarkerLevel,         kMarkerSide,         kMarkerIsDetachment,
                                            kMarkerCountry,       kHeavyResidueMark,   kLightResidueMark,
                                            kHeavyCongestionMark, kLightCongestionMark};
  struct Mark {
    HexField field;
    uint16_t value;
  };
  // The marker level decides whether there is a marker but does not scale its cost: side 1's
  // minefield costs 2 at level 2 and at level 3. Without a level, the side and detachment marks
  // count for nothing.
  struct Case {
    std::string name;
    std::vector<Mark> marks;
    int valueS1;
    int valueS2;
  };
  // The test scenario's minefields cost 2 (side 1) and 5 (side 2); markerSide 1 is side 2.
  const std::vector<Case> cases = {
      {"nothing", {}, 0, 0},
      {"side 1 minefield", {{kMarkerLevel, 2}}, 2, 0},
      {"side 2 minefield", {{kMarkerLevel, 1}, {kMarkerSide, 1}}, 0, 5},
      {"side 1 detachment", {{kMarkerLevel, 2}, {kMarkerIsDetachment, 1}, {kMarkerCountry, kAxisCountry}}, 4, 0},
      {"side 2 detachment",
       {{kMarkerLevel, 1}, {kMarkerSide, 1}, {kMarkerIsDetachment, 1}, {kMarkerCountry, kAlliedCountry}},
       0,
       7},
      {"a detachment's side without its level", {{kMarkerSide, 1}, {kMarkerIsDetachment, 1}}, 0, 0},
      {"light residue", {{kLightResidueMark, 1}}, 5, 5},
      {"heavy residue", {{kHeavyResidueMark, 1}}, 7, 7},
      {"heavy residue over light", {{kHeavyResidueMark, 1}, {kLightResidueMark, 1}}, 7, 7},
      {"heavy residue, light congestion", {{kHeavyResidueMark, 1}, {kLightCongestionMark, 1}}, 1, 1},
      {"light residue, heavy congestion", {{kLightResidueMark, 1}, {kHeavyCongestionMark, 1}}, 3, 3},
      {"heavy congestion over light", {{kHeavyCongestionMark, 1}, {kLightCongestionMark, 1}}, 3, 3},
      {"minefield and residue", {{kMarkerLevel, 3}, {kLightResidueMark, 1}}, 2 + 5, 5},
  };
  // Residue and congestion do not add up. Congestion replaces residue even when it costs less, so
  // heavy residue 7 with light congestion 1 counts 1; within each kind heavy replaces light. The
  // outcome is charged to both sides, a marker to one only: side 1's minefield with light residue
  // gives 2 + 5 = 7 for side 1 and 5 for side 2.
  for (const Case& each : cases) {
    for (const HexField& field : markFields) set(kCentre, field, 0);
    for (const Mark& mark : each.marks) set(kCentre, mark.field, mark.value);

    recomputeBoth();

    EXPECT_EQ(value(kCentre, kSideAxis), each.valueS1) << each.name;
    EXPECT_EQ(value(kCentre, kSideAllied), each.valueS2) << each.name;
  }
}

TEST_F(HexPenaltiesTest, ValuesStopAt99) {
  // The centre is held by side 1, so this is the terrain penalty that goes into side 1's value.
  gameDatabase().terrainTypes[kClearTerrain].enemyControlPenalty2 = 15;
  gameDatabase().sideRules.axisRules.minePenalty = 15;
  gameDatabase().sideRules.weather.heavyResidue = 15;
  set(kCentre, kMarkerLevel, 1);
  set(kCentre, kHeavyResidueMark, 1);
  for (const Hex& hex : kAroundCentre) {
    placeUnit(kUnitTypeCombat, kSideAxis, hex, 3);
    // A top value of 12 lies above the threshold of 10, so each of these strong points counts 4
    // and not 2.
    placeStrongPoint(kSideAxis, hex, 12);
  }

  recomputeBoth();

  // Level 15, terrain 15, minefield 15, residue 15, six zones of 4, six strong points of 4: 108.
  EXPECT_EQ(value(kCentre, kSideAxis), 99);
}

TEST_F(HexPenaltiesTest, AStrongPointAddsToItsOwnHexAndItsNeighbours) {
  // (8, 5) lies in side 2's half; (8, 6) is its southern neighbour, (8, 7) two hexes away.
  constexpr Hex kBunker{8, 5};
  constexpr Hex kSouth{8, 6};
  constexpr Hex kTwoAway{8, 7};
  struct Case {
    std::string name;
    uint8_t topValue;
    uint8_t destroyed;
    uint8_t onMap;
    int expected;
  };
  // 9 and 10 lie on either side of the step from 2 to 4. A top value of 0 still counts 2, as long
  // as the strong point is on the map and not destroyed.
  const std::vector<Case> cases = {
      {"top step 9", 9, 0, 1, 2},       {"top step 10", 10, 0, 1, 4}, {"top step 0", 0, 0, 1, 2},
      {"destroyed", 12, 1, 1, 0},       {"not on the map", 12, 0, 0, 0},
  };
  for (const Case& each : cases) {
    gameDatabase().strongPoints.clear();
    StrongPointRecord& bunker = placeStrongPoint(kSideAllied, kBunker, each.topValue);
    bunker.destroyed = each.destroyed;
    bunker.onMap = each.onMap;

    recomputeBoth();

    EXPECT_EQ(value(kBunker, kSideAllied), each.expected) << each.name;
    EXPECT_EQ(value(kSouth, kSideAllied), each.expected) << each.name;
    EXPECT_EQ(value(kTwoAway, kSideAllied), 0) << each.name;
    EXPECT_EQ(value(kSouth, kSideAxis), 0) << each.name;
    // Strong points enter the values alone and leave the levels untouched.
    EXPECT_EQ(level(kBunker, kSideAllied), 0) << each.name;
  }
}

TEST_F(HexPenaltiesTest, TheTopStepNamesTheStrongPointsValue) {
  StrongPointRecord& bunker = placeStrongPoint(kSideAxis, kCentre, 12);
  bunker.stepDefence = {12, 6, 0, 0};
  // Step 1 holds 6, which is below 10 and gives 2. Reading the first step, 12, would give 4.
  bunker.topStepIndex = 1;

  recomputeHexPenaltyValues();

  EXPECT_EQ(value(kCentre, kSideAxis), 2);
}

TEST_F(HexPenaltiesTest, AZoneReachesOnlyHeldMapHexesInsideThePlayArea) {
  // (1, 1) is the play area's corner: of its neighbours only (2, 1) and (1, 2) are inside.
  constexpr Hex kCorner{1, 1};
  constexpr Hex kInside{2, 1};
  constexpr Hex kUnheld{1, 2};
  constexpr Hex kOutside{1, 0};
  constexpr Hex kNoTerrain{3, 5};
  // Nobody holds this hex now, so the zone of the unit in the corner must pass it by although it
  // lies inside the play area.
  setControl(kUnheld.column, kUnheld.row, kControlNone);
  set(kNoTerrain, kTerrain, 0);
  set(kOutside, kPenaltyLevelS1, 7);
  set(kOutside, kPenaltyValueS1, 9);
  // The corner unit borders the inside, unheld and outside hexes. The second unit is there to
  // reach (3, 5), the hex without terrain. Both have two steps, so a zone counts 2.
  placeUnit(kUnitTypeCombat, kSideAxis, kCorner, 1);
  placeUnit(kUnitTypeCombat, kSideAxis, kCentre, 1);

  recomputeBoth();

  EXPECT_EQ(level(kInside, kSideAxis), 2);
  EXPECT_EQ(value(kInside, kSideAxis), 2 + 2);
  EXPECT_EQ(level(kUnheld, kSideAxis), 0);
  EXPECT_EQ(value(kUnheld, kSideAxis), 0);
  EXPECT_EQ(level(kNoTerrain, kSideAxis), 0);
  EXPECT_EQ(value(kNoTerrain, kSideAxis), 0);
  // Hexes outside the play area are not even reset: the 7 and 9 planted above have to survive both
  // recomputes.
  EXPECT_EQ(level(kOutside, kSideAxis), 7);
  EXPECT_EQ(value(kOutside, kSideAxis), 9);
}

TEST_F(HexPenaltiesTest, LevelsStayWhereTheUnitStoodWhileItsZoneInTheValuesFollowsIt) {
  // (3, 5) neighbours both (3, 4) and (3, 6); (3, 3) only the first, (3, 7) only the second.
  const int mover = placeUnit(kUnitTypeCombat, kSideAxis, kCentre, 1);
  // The levels are computed here, before the move, and not again afterwards.
  recomputeHexPenaltyLevels();
  unit(mover).row = 6;
  rebuildHexStacks(false, false, false);

  recomputeHexPenaltyValues();

  // Around (3, 4) the old levels remain, while the zone in the values now surrounds (3, 6). So (3,
  // 3) has 2 from its level alone, (3, 7) has 2 from the zone alone, and (3, 5) has both, 4. The
  // zone leaves out the unit's own hex: (3, 6) stays at 0, and the 2 on (3, 4) is its old level.
  EXPECT_EQ(value(kCentre, kSideAxis), 2);
  EXPECT_EQ(value({3, 3}, kSideAxis), 2);
  EXPECT_EQ(value({3, 5}, kSideAxis), 2 + 2);
  EXPECT_EQ(value({3, 7}, kSideAxis), 2);
  EXPECT_EQ(value({3, 6}, kSideAxis), 0);
}

TEST_F(HexPenaltiesTest, TheFringeMarksEachSidesHexesAndTheirNeighbours) {
  struct Case {
    std::string name;
    Hex hex;
    uint16_t control;
    int fringeS1;
    int fringeS2;
  };
  // A hex whose six neighbours all lie in the play area marks 7 hexes, itself included; the corner
  // has two such neighbours and marks 3. A hex taken this turn counts for its new holder only,
  // unlike the terrain penalty, which charges both sides.
  const std::vector<Case> cases = {
      {"held by side 1", {4, 4}, 1, 7, 0},     {"taken by side 1", {4, 4}, 4, 7, 0},
      {"held by side 2", {8, 5}, 2, 0, 7},     {"taken by side 2", {8, 5}, 3, 0, 7},
      {"corner of the play area", {1, 1}, 1, 3, 0},
  };
  const auto fringeCount = [](HexField fringe) {
    return countHexes([fringe](const HexCell& hex) { return hexField(hex, fringe) != 0; });
  };
  for (const Case& each : cases) {
    // With control wiped everywhere, the hex set next is the only source of marks. Its neighbours
    // are held by nobody and are marked all the same, which a unit's zone would not do.
    forEachMapCell([](HexCell& hex) { setHexField(hex, kControl, kControlNone); });
    setControl(each.hex.column, each.hex.row, each.control);

    // False drops the marks of the earlier cases, which would otherwise be counted again.
    markTerritoryFringe(false);

    EXPECT_EQ(fringeCount(kFringeS1), each.fringeS1) << each.name;
    EXPECT_EQ(fringeCount(kFringeS2), each.fringeS2) << each.name;
  }
}

TEST_F(HexPenaltiesTest, KeepMarksAddsToTheFringeAndTheValuesRebuildItFromScratch) {
  constexpr Hex kStale{2, 7};
  forEachMapCell([](HexCell& hex) { setHexField(hex, kControl, kControlNone); });
  setControl(4, 4, kControlSide1);
  set(kStale, kFringeS2, 1);

  markTerritoryFringe(true);
  // Nobody holds (2, 7) and it does not border (4, 4), so this mark can only be the planted one.
  EXPECT_EQ(hexField(cell(kStale.column, kStale.row), kFringeS2), 1);
  EXPECT_EQ(hexField(cell(5, 5), kFringeS1), 1);

  // The values rebuild the fringe without keeping marks: the planted one goes, and (5, 5), next to
  // the held hex, is marked anew.
  recomputeHexPenaltyValues();
  EXPECT_EQ(hexField(cell(kStale.column, kStale.row), kFringeS2), 0);
  EXPECT_EQ(hexField(cell(5, 5), kFringeS1), 1);
}

}  // namespace
