/*
 * Builds the demo battle in memory and checks its starting data, without playing a turn. The
 * fixture calls buildDemoBattle() before each test and resets the game's globals afterwards, so
 * the tests share no state and can run in any order. Most tests set one table against another:
 * units against countries, counters, formations and entry hexes, or hexes against hexsides,
 * bridges and objectives. Records point to each other by index, so a change to one table of the
 * battle usually needs a matching change in another. ASSERT guards values that later lines index
 * or dereference, while EXPECT lets a loop go on and report further records.
 */
#include "kit/demo_battle/demo_battle.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "data/game_database.h"
#include "kit/demo/demo_placed_objects.h"
#include "kit/demo_battle/demo_battle_parts.h"

using namespace vostrel;
using namespace vostrel::kit;

namespace {

class DemoBattleTest : public ::testing::Test {
protected:
  void SetUp() override { buildDemoBattle(); }
  void TearDown() override { resetGameGlobals(); }

  // The pointer from hexAt is dereferenced at once, so callers must pass a column and row that lie
  // on the map.
  static const HexCell& cell(int column, int row) { return *hexAt(gameDatabase().hexMap, column, row); }

  // Each hex keeps its own flags for its six sides, so a side shared by two hexes is stored twice.
  // A caller that wants both copies checked has to ask once from each hex.
  static bool hexsideHas(int column, int row, int direction, uint16_t bit) {
    return hexField(cell(column, row), hexsideField(direction, bit)) != 0;
  }
};

// Collects what the units use and then compares it with the country table, so both a side short of
// a unit type and a country without units show up.
TEST_F(DemoBattleTest, EverySideHasEveryUnitTypeAndEveryCountryHasUnits) {
  std::map<int, std::set<int>> typesBySide;
  std::map<int, int> unitsByCountry;
  for (const UnitRecord& unit : gameDatabase().units) {
    typesBySide[unit.side].insert(unit.unitType);
    ++unitsByCountry[unit.country];
    EXPECT_EQ(unit.side, gameDatabase().countries[unit.country].side) << unit.name;
    EXPECT_LE(unit.name.size(), 20u) << unit.name;  // the editor's limit
    EXPECT_LE(unit.equipment.size(), 20u) << unit.name;
  }
  const std::set<int> allTypes{kUnitTypeSupply, kUnitTypeSupport, kUnitTypeArtillery, kUnitTypeHeadquarters,
                               kUnitTypeCombat};
  EXPECT_EQ(typesBySide[kSideAxis], allTypes);
  EXPECT_EQ(typesBySide[kSideAllied], allTypes);
  // The two lookups above put both sides' keys in the map even if no unit had them, so a size of 2
  // shows that no unit belongs to a third side.
  EXPECT_EQ(typesBySide.size(), 2u);
  for (int country = 0; country < kCountryCount; ++country) {
    // Countries in use fill the front of the table: 0 and 1 are Axis, those from 2 up to
    // kDemoCountryCount are Allied, and the slots after that have side 0 and no units.
    const bool used = country < kDemoCountryCount;
    EXPECT_EQ(unitsByCountry[country] > 0, used) << country;
    EXPECT_EQ(gameDatabase().countries[country].side, used ? (country < 2 ? kSideAxis : kSideAllied) : 0) << country;
  }
}

// The editor reads a unit's type, grade and movement class back from its
// counter's marker pixels, so every unit's picture must say what the unit is.
TEST_F(DemoBattleTest, CounterPicturesMatchTheUnits) {
  for (const UnitRecord& unit : gameDatabase().units) {
    // The counter symbol packs two numbers: the tens give the picture block and the last digit the
    // row within it. Symbol 23, for example, is row 3 of block 2.
    const int block = unit.counterSymbol / 10;
    const auto row = static_cast<demo::CounterRow>(unit.counterSymbol % 10);
    // Blocks count from 1, so a symbol below 10 gives block 0 and fails here, before the block is
    // used to look up a quality.
    ASSERT_GE(block, 1) << unit.name;
    ASSERT_LE(block, demo::kCounterBlockCount) << unit.name;
    const demo::CounterRowKind kind = demo::counterRowKind(row);
    EXPECT_EQ(kind.unitType, unit.unitType) << unit.name;
    EXPECT_EQ(kind.moveClass, unit.moveClass) << unit.name;
    EXPECT_EQ(demo::qualityOfCounterBlock(block), unit.troopQuality) << unit.name;
  }
}

// Follows the links from both ends: first from each formation to its headquarters and superior,
// then from each unit back to its formation. Reordering units or formations without renumbering
// the indexes breaks one of the two.
TEST_F(DemoBattleTest, FormationsHaveHeadquartersAndEachSideACorpsOfTwoDivisions) {
  const std::vector<FormationRecord>& formations = gameDatabase().formations;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  std::map<int, int> divisionsUnderCorps;
  for (size_t index = 0; index < formations.size(); ++index) {
    const FormationRecord& formation = formations[index];
    const UnitRecord* hq = recordAt(units, formation.hqUnit);
    ASSERT_NE(hq, nullptr) << formation.name;
    EXPECT_EQ(hq->unitType, kUnitTypeHeadquarters) << formation.name;
    EXPECT_EQ(hq->formationIndex, static_cast<int16_t>(index)) << formation.name;
    EXPECT_EQ(formation.side, gameDatabase().countries[formation.country].side) << formation.name;
    // A formation without a superior is a valid top level, so a null here ends the checks for that
    // formation and is not a failure.
    const FormationRecord* superior = recordAt(formations, formation.superiorIndex);
    if (superior == nullptr) continue;
    EXPECT_EQ(superior->country, formation.country) << formation.name;
    // The superior may not have a superior of its own, which keeps the chain of command two levels
    // deep.
    EXPECT_EQ(superior->superiorIndex, kNoIndex) << formation.name;
    ++divisionsUnderCorps[formation.side];
  }
  EXPECT_GE(divisionsUnderCorps[kSideAxis], 2);
  EXPECT_GE(divisionsUnderCorps[kSideAllied], 2);
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& unit = units[index];
    if (unit.unitType == kUnitTypeHeadquarters) {
      EXPECT_EQ(formations[static_cast<size_t>(unit.formationIndex)].hqUnit, static_cast<int16_t>(index)) << unit.name;
    }
    // A key of 0 marks a unit that belongs to no formation, so there is nothing to match.
    if (unit.formationKey == 0) continue;
    // Has to stop the test, because a negative index cast to size_t on the next line would become
    // a huge one.
    ASSERT_GE(unit.formationIndex, 0) << unit.name;
    EXPECT_EQ(formations[static_cast<size_t>(unit.formationIndex)].formationKey, unit.formationKey) << unit.name;
  }
}

// Road and rail arrivals wait on an entry of their country; air-dropped units
// wait on a drop zone of their country, where the save numbers them; units
// travelling to an OMA (status 11 for record 0 .. 22 for record 11) head for
// one of their side that has an entry hex, and stand nowhere on the map.
TEST_F(DemoBattleTest, ReinforcementsArriveOverSeveralTurnsAtTheirEntries) {
  std::map<int, std::set<int>> arrivalTurns;
  for (const UnitRecord& unit : gameDatabase().units) {
    // Arrival turn 0 means the unit stands on the map from the start, and then its hex must
    // already be under its side's control. Any other turn makes it a reinforcement, which must be
    // off the map until then.
    if (unit.arrivalTurn == 0) {
      EXPECT_EQ(unit.onMap, 1) << unit.name;
      EXPECT_EQ(hexField(cell(unit.column, unit.row), kControl), unit.side) << unit.name;
      continue;
    }
    EXPECT_EQ(unit.onMap, 0) << unit.name;
    EXPECT_LE(unit.arrivalTurn, kDemoTurnCount) << unit.name;
    // A set keeps each turn once, so the size checks at the end count different arrival turns and
    // not arriving units.
    arrivalTurns[unit.side].insert(unit.arrivalTurn);
    bool atEntry = false;
    if (unit.arrivalStatus >= 11 && unit.arrivalStatus <= 22) {
      // Status 13, for instance, reads record 2 of the unit's side. Column and row 0 stand for no
      // position, both for the record's entry hex and for the unit itself.
      const OmaRecord& oma = gameDatabase().omas[unit.side][unit.arrivalStatus - 11u];
      atEntry = oma.positionColumn[0] != 0 && oma.positionRow[0] != 0 && unit.column == 0 && unit.row == 0;
    } else if (unit.arrivalStatus == 4) {
      for (const SupplySourceRecord& zone : gameDatabase().supplySources) {
        atEntry |= zone.kind == kSupplyKindDropZone && zone.country == unit.country && zone.column == unit.column &&
                   zone.row == unit.row;
      }
    } else {
      // Any other status is taken as a road or rail arrival, which needs an entry with the same
      // country, column and row as the unit.
      for (const ReinforcementRecord& entry : gameDatabase().reinforcements) {
        atEntry |= entry.country == unit.country && entry.column == unit.column && entry.row == unit.row;
      }
    }
    EXPECT_TRUE(atEntry) << unit.name;
  }
  EXPECT_GE(arrivalTurns[kSideAxis].size(), 3u);
  EXPECT_GE(arrivalTurns[kSideAllied].size(), 3u);
}

TEST_F(DemoBattleTest, ObjectivesScoreAndStartWithTheSideHoldingTheirHex) {
  ASSERT_GE(gameDatabase().objectives.size(), 6u);
  for (const ObjectiveRecord& objective : gameDatabase().objectives) {
    EXPECT_GT(objective.capturePoints[0], 0) << objective.name;
    EXPECT_GT(objective.axisSchedule[2][0], 0) << objective.name;
    // The owner is stored apart from the control of the hex beneath, so moving an objective or the
    // front line means keeping the two in step.
    EXPECT_EQ(hexField(cell(objective.column, objective.row), kControl), objective.owner) << objective.name;
  }
}

TEST_F(DemoBattleTest, EveryObjectLiesInThePlayAreaOnTerrain) {
  const ScenarioRect play = playRect(activeScenario());
  EXPECT_EQ(play.endColumn, kDemoMapColumns - 1);
  EXPECT_EQ(play.endRow, kDemoMapRows - 1);
  const std::vector<test::PlacedObject> placed = test::placedObjects();
  // Guards against a short or empty list, with which the loop below would pass having checked
  // little or nothing.
  EXPECT_GT(placed.size(), 200u);
  for (const test::PlacedObject& object : placed) {
    // Comes before the terrain check because cell() may only be given hexes on the map.
    ASSERT_TRUE(containsHex(play, object.column, object.row)) << object.what;
    EXPECT_NE(hexField(cell(object.column, object.row), kTerrain), 0) << object.what;
  }
}

TEST_F(DemoBattleTest, EveryMapHexHasTerrainAndASide) {
  // The sizes are asserted before the loops index by column and row, so a map of the wrong shape
  // stops the test instead of being read past its end.
  ASSERT_EQ(gameDatabase().hexMap.size(), static_cast<size_t>(kDemoMapColumns));
  for (int column = 0; column < kDemoMapColumns; ++column) {
    ASSERT_EQ(gameDatabase().hexMap[column].size(), static_cast<size_t>(kDemoMapRows));
    for (int row = 0; row < kDemoMapRows; ++row) {
      EXPECT_NE(hexField(cell(column, row), kTerrain), 0);
      // West of the river the Axis, but for the Allies' two-hex outposts at
      // the west ends of the Brenndorf and Mill bridges.
      const bool outpost = column == kDemoRiverColumn && (row == kDemoMainRoadRow - 1 || row == kDemoMainRoadRow ||
                                                          row == kDemoSouthRoadRow - 1 || row == kDemoSouthRoadRow);
      // The river's own column counts as the west bank, so it is Axis except for the four outpost
      // hexes.
      EXPECT_EQ(hexField(cell(column, row), kControl),
                column <= kDemoRiverColumn && !outpost ? kControlSide1 : kControlSide2)
          << column << "," << row;
    }
  }
}

// Each side attacks on the terrain's tables: the Allies read the second
// side's, which must name the same tables as the Axis's.
TEST_F(DemoBattleTest, EveryTerrainOnTheMapGivesBothSidesATable) {
  for (int column = 0; column < kDemoMapColumns; ++column) {
    for (int row = 0; row < kDemoMapRows; ++row) {
      // The at() call throws for a terrain number beyond the table, which fails the test instead
      // of reading a stray record.
      const TerrainTypeRecord& terrain = gameDatabase().terrainTypes.at(hexField(cell(column, row), kTerrain));
      EXPECT_NE(terrain.crtGood, 0) << terrain.name;
      EXPECT_EQ(terrain.crtGoodSide2, terrain.crtGood) << terrain.name;
      EXPECT_EQ(terrain.crtBadSide2, terrain.crtBad) << terrain.name;
    }
  }
}

// The hex terrains the battle uses carry names; the others none, so the
// editor's terrain list and palette write them "Not Used".
TEST_F(DemoBattleTest, OnlyTheHexTerrainsOnTheMapAreNamed) {
  std::set<int> onTheMap;
  for (int column = 0; column < kDemoMapColumns; ++column) {
    for (int row = 0; row < kDemoMapRows; ++row) onTheMap.insert(hexField(cell(column, row), kTerrain));
  }
  // Type 0 is left out because it means a hex without terrain. For the rest the check works both
  // ways: a used type must have a name and an unused one must not.
  for (int type = 1; type <= 15; ++type) {
    EXPECT_EQ(gameDatabase().terrainTypes.at(static_cast<size_t>(type)).name.empty(), !onTheMap.contains(type))
        << "terrain type " << type;
  }
}

// A route along a row runs from each hex to the next one east, seen from both sides.
TEST_F(DemoBattleTest, RoadsAndTheRailwayCrossTheWholeMap) {
  struct Route {
    const char* name;
    int row;
    HexField hexFlag;
    uint16_t hexsideBit;
  };
  const Route routes[] = {{"highway", kDemoMainRoadRow, kMajorRoad, kMajorRoadSide},
                          {"railway", kDemoRailwayRow, kRailroad, kRailroadSide},
                          {"southern road", kDemoSouthRoadRow, kMinorRoad, kMinorRoadSide}};
  for (const Route& route : routes) {
    // Stops one short of the last column, which has no neighbour to the east and is reached only
    // as the far side of the hex before it.
    for (int column = 0; column + 1 < kDemoMapColumns; ++column) {
      // Columns are staggered by half a hex, so keeping to one row means alternating directions:
      // north-east from column 18 to 19, then south-east from 19 to 20.
      const HexDirection east = column % 2 == 0 ? kDirectionNorthEast : kDirectionSouthEast;
      const NeighbourHex next = demo::neighbourOf(column, route.row, east);
      ASSERT_EQ(next.column, column + 1) << route.name;
      ASSERT_EQ(next.row, route.row) << route.name;
      EXPECT_EQ(hexField(cell(column, route.row), route.hexFlag), 1) << route.name << " " << column;
      EXPECT_TRUE(hexsideHas(column, route.row, east, route.hexsideBit)) << route.name << " " << column;
      EXPECT_TRUE(hexsideHas(column + 1, route.row, oppositeDirection(east), route.hexsideBit))
          << route.name << " " << column;
    }
  }
  // The two north-south roads stay in one column, so the next hex is simply the row below, and the
  // shared side is south for one hex and north for the other.
  for (const int column : {kDemoWestRoadColumn, kDemoEastRoadColumn}) {
    for (int row = 0; row + 1 < kDemoMapRows; ++row) {
      EXPECT_TRUE(hexsideHas(column, row, kDirectionSouth, kMinorRoadSide)) << column << " " << row;
      EXPECT_TRUE(hexsideHas(column, row + 1, kDirectionNorth, kMinorRoadSide)) << column << " " << row;
    }
  }
}

TEST_F(DemoBattleTest, BridgesSpanRiverHexsides) {
  ASSERT_EQ(gameDatabase().bridges.size(), 3u);
  for (const BridgeRecord& bridge : gameDatabase().bridges) {
    const NeighbourHex across = demo::neighbourOf(bridge.endColumn, bridge.endRow, bridge.hexside);
    EXPECT_EQ(across.column, bridge.endColumn2) << bridge.name;
    EXPECT_EQ(across.row, bridge.endRow2) << bridge.name;
    EXPECT_EQ(bridge.hexside2, oppositeDirection(bridge.hexside)) << bridge.name;
    // Runs once for each end of the bridge, since the river and bridge flags must be set in both
    // hexes that share the side.
    for (const auto& [column, row, side] : {std::tuple{bridge.endColumn, bridge.endRow, bridge.hexside},
                                            std::tuple{bridge.endColumn2, bridge.endRow2, bridge.hexside2}}) {
      EXPECT_TRUE(hexsideHas(column, row, side, kMajorRiver)) << bridge.name;
      EXPECT_TRUE(hexsideHas(column, row, side, kBridge)) << bridge.name;
    }
  }
}

TEST_F(DemoBattleTest, HexesNeverHoldMoreUnitsThanTheStackLimit) {
  std::map<std::pair<int, int>, int> unitsOnHex;
  for (const UnitRecord& unit : gameDatabase().units) {
    if (unit.onMap != 0) ++unitsOnHex[{unit.column, unit.row}];
  }
  for (const auto& [hex, count] : unitsOnHex) {
    const uint8_t side = hex.first <= kDemoRiverColumn ? kSideAxis : kSideAllied;
    const SideRulesBlock& sides = gameDatabase().sideRules;
    const SideRecord& rules = side == kSideAxis ? sides.axisRules : sides.alliedRules;
    EXPECT_LE(count, rules.stackLimit) << hex.first << " " << hex.second;
    // The hex must also name a top unit, so that the map's own record of the stack agrees with the
    // positions held by the units.
    EXPECT_NE(topUnit(cell(hex.first, hex.second)), kNoIndex) << hex.first << " " << hex.second;
  }
}

TEST_F(DemoBattleTest, EachSideHasAComputerPlanOfItsOwnFormations) {
  const auto& blocks = gameGlobals().aiSideBlocks;
  // The blocks are indexed directly by side number, and slot 0 belongs to neither side, so it must
  // stay empty.
  EXPECT_TRUE(blocks[0].operations.empty());
  for (const uint8_t side : {kSideAxis, kSideAllied}) {
    const AiSideBlock& block = blocks[side];
    ASSERT_GE(block.operations.size(), 3u) << int{side};
    EXPECT_FALSE(block.bases.empty()) << int{side};
    EXPECT_FALSE(block.sideText.empty()) << int{side};
    for (const AiOperationRecord& operation : block.operations) {
      EXPECT_FALSE(operation.areaHexes.empty()) << operation.operationName;
      // The hex count is stored beside the list, so adding or removing area hexes means updating
      // both.
      EXPECT_EQ(operation.areaHexCount, static_cast<int16_t>(operation.areaHexes.size())) << operation.operationName;
      // This value marks an opportunity card and is not an index into the formations, so it must
      // be skipped before the lookup.
      if (operation.formationIndex == kOpportunityCardFormation) continue;
      const FormationRecord* formation = recordAt(gameDatabase().formations, operation.formationIndex);
      ASSERT_NE(formation, nullptr) << operation.operationName;
      EXPECT_EQ(formation->side, side) << operation.operationName;
      // An operation is tied to its formation by unique id as well as by index, so both are
      // passed.
      EXPECT_TRUE(operationBelongsToFormation(operation, operation.formationIndex, formation->uniqueId))
          << operation.operationName;
    }
  }
}

TEST_F(DemoBattleTest, DescriptionsNameTheBattleAndItsPictures) {
  const ScenarioInfo& scenario = activeScenario();
  EXPECT_EQ(scenario.ownPictures, 1);
  EXPECT_EQ(scenario.aiFileName, kDemoAiFileName);
  EXPECT_LT(scenario.turnCount, 79);
  EXPECT_EQ(scenario.mapColumns, kDemoMapColumns);
  const BattleInfo& battle = battleInfo();
  EXPECT_EQ(battle.battleFolderName, kDemoBattleFolderName);
  EXPECT_EQ(battle.mapColumns, kDemoMapColumns);
  EXPECT_EQ(battle.mapRows, kDemoMapRows);
  EXPECT_EQ(battle.axisPictureName, kDemoAxisPictureName);
  EXPECT_EQ(battle.alliedPictureName, kDemoAlliedPictureName);
  for (int country = 0; country < kCountryCount; ++country) {
    // A picture name must be present for countries in use and empty for the rest.
    EXPECT_EQ(battle.countryPictureNames[country].empty(), country >= kDemoCountryCount) << country;
    EXPECT_EQ(battle.countryNames[country], gameDatabase().sideRules.countryNames[country]) << country;
  }
  // Game turn N's title stands at index N - 1: the first turn's at 0, none past the last turn.
  const GameStringTables& strings = gameDatabase().gameStrings;
  EXPECT_EQ(strings.turnTexts[0], "Dawn over the Vessa");
  EXPECT_EQ(strings.turnTexts[13], "Nightfall at the crossing");
  for (int turn = 1; turn <= kDemoTurnCount; ++turn) EXPECT_FALSE(strings.turnTexts[turn - 1].empty()) << turn;
  EXPECT_TRUE(strings.turnTexts[kDemoTurnCount].empty());
  // The results and the victory conditions judge the margin by these limits.
  EXPECT_EQ(gameDatabase().sideRules.drawText, "10");
  // The limits are kept as text, so they are compared as strings and not as numbers.
  EXPECT_EQ(gameDatabase().sideRules.marginalVictoryText, "40");
  EXPECT_EQ(gameDatabase().sideRules.decisiveVictoryText, "80");
}

}  // namespace
