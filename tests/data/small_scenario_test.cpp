/*
 * Builds the small scenario and checks the shared data it leaves behind: the game database, the
 * game globals, the active scenario and the battle info. The build takes no arguments and returns
 * nothing that is used here, so the results are read back through those global accessors. Beyond
 * table sizes, the checks follow the links between records, such as unit to formation, formation
 * to headquarters unit, bridge to hexside and area to formation.
 */
#include "kit/scenario_builder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "data/game_database.h"
#include "rules/map/geometry/hex_geometry.h"

using namespace vostrel;
using namespace vostrel::kit;

namespace {

// Tells whether a hexside of the given hex carries the feature. The hex pointer is dereferenced
// unchecked, so column and row must lie on the map.
bool hexsideHas(int column, int row, int direction, uint16_t bit) {
  return hexField(*hexAt(gameDatabase().hexMap, column, row), hexsideField(direction, bit)) != 0;
}

}  // namespace

TEST(ScenarioBuilder, FillsEveryTable) {
  kit::buildSmallScenario();
  // If the second build only appended, this extra unit would remain and the unit count below would
  // be wrong.
  gameDatabase().units.emplace_back();  // a second build starts from a reset data set
  kit::buildSmallScenario();
  const GameDatabase& database = gameDatabase();

  // The map is indexed by column first and then by row. These size checks use ASSERT because the
  // lookups that follow need the hexes to exist.
  ASSERT_EQ(database.hexMap.size(), static_cast<size_t>(kit::kSmallMapColumns));
  for (const auto& column : database.hexMap) ASSERT_EQ(column.size(), static_cast<size_t>(kit::kSmallMapRows));
  const HexCell& town = *hexAt(gameDatabase().hexMap, 4, kit::kSmallRoadRow);
  EXPECT_EQ(hexField(town, kTerrain), 3);
  EXPECT_EQ(hexField(town, kMinorRoad), 1);
  EXPECT_EQ(hexField(town, kControl), kControlSide1);
  EXPECT_EQ(hexField(*hexAt(gameDatabase().hexMap, 6, 0), kControl), kControlSide2);
  // No unit is stacked in the town hex.
  EXPECT_EQ(topUnit(town), kNoIndex);

  ASSERT_EQ(database.units.size(), static_cast<size_t>(2 * kit::kSmallUnitsPerSide));
  // Sets drop duplicates, so their sizes count distinct values: ten side and type pairs, and as
  // many names as units if no two units share one.
  std::set<std::pair<int, int>> sideAndType;
  std::set<std::string> unitNames;
  for (const UnitRecord& unit : database.units) {
    sideAndType.insert({unit.side, unit.unitType});
    unitNames.insert(unit.name);
  }
  EXPECT_EQ(sideAndType.size(), 10u);  // every type 1..5 on both sides
  EXPECT_EQ(unitNames.size(), database.units.size());
  // Allied units follow the same order as the first side's, shifted by a fixed offset, so one role
  // constant finds the unit on either side.
  const UnitRecord& alliedCombat = database.units[kit::kSmallAlliedUnitOffset + kit::kSmallUnitCorpsCombat];
  EXPECT_EQ(alliedCombat.side, kSideAllied);
  EXPECT_EQ(alliedCombat.unitType, kUnitTypeCombat);
  // The step index counts from zero, so 3 points at the last of the four steps.
  EXPECT_EQ(alliedCombat.topStepIndex, 3);
  EXPECT_EQ(alliedCombat.stepStates, (StepBytes{1, 1, 1, 1}));

  ASSERT_EQ(database.formations.size(), 4u);
  const FormationRecord& corps = database.formations[0];
  const FormationRecord& division = database.formations[1];
  EXPECT_EQ(corps.hqUnit, kit::kSmallUnitCorpsHq);
  EXPECT_EQ(division.hqUnit, kit::kSmallUnitDivisionHq);
  // Formations refer to each other by position in the table: 0 is the corps fetched above.
  EXPECT_EQ(division.superiorIndex, 0);
  EXPECT_EQ(corps.entrySlots[2][0], kit::kSmallUnitCorpsCombat);
  // The link also holds from the unit's end, where formationIndex 1 is the division. Reordering
  // the formations would break both directions.
  EXPECT_EQ(database.units[kit::kSmallUnitDivisionCombat].formationIndex, 1);
  EXPECT_EQ(database.formations[3].hqUnit, kit::kSmallAlliedUnitOffset + kit::kSmallUnitDivisionHq);

  EXPECT_EQ(database.objectives.size(), 3u);
  ASSERT_EQ(database.supplySources.size(), 3u);
  EXPECT_EQ(database.supplySources[0].kind, kSupplyKindSource);
  EXPECT_EQ(database.supplySources[1].kind, kSupplyKindDump);
  EXPECT_EQ(database.supplySources[2].kind, kSupplyKindDropZone);
  EXPECT_EQ(database.reinforcements.size(), 2u);
  ASSERT_EQ(database.bridges.size(), 2u);
  // A bridge is recorded from both of its end hexes, and each end names its own hexside. The map
  // must carry the bridge bit at both, or the table and the map disagree.
  for (const BridgeRecord& bridge : database.bridges) {
    EXPECT_TRUE(hexsideHas(bridge.endColumn, bridge.endRow, bridge.hexside, kBridge)) << bridge.name;
    EXPECT_TRUE(hexsideHas(bridge.endColumn2, bridge.endRow2, bridge.hexside2, kBridge)) << bridge.name;
    EXPECT_TRUE(hexsideHas(bridge.endColumn2, bridge.endRow2, bridge.hexside2, kMinorRiver)) << bridge.name;
  }
  EXPECT_TRUE(hexsideHas(6, kit::kSmallRoadRow, kDirectionNorthWest, kMinorRoadSide));
  EXPECT_EQ(database.strongPoints.size(), 1u);

  for (const TerrainTypeRecord& terrain : database.terrainTypes) {
    EXPECT_FALSE(terrain.name.empty());
    // Good and bad costs must differ, otherwise code that picks the wrong set would give the same
    // result in tests built on this scenario. The same holds for the two CRTs and the two stack
    // limits below.
    EXPECT_NE(terrain.moveCostGood, terrain.moveCostBad) << terrain.name;
  }
  EXPECT_EQ(database.terrainTypes[2].name, "Woods");
  ASSERT_EQ(database.crts.size(), 2u);
  EXPECT_NE(database.crts[0].defenderResults, database.crts[1].defenderResults);
  EXPECT_EQ(database.unknownTypes.size(), 1u);
  EXPECT_EQ(database.omas[kSideAllied][0].name, "Eastern Exit");
  EXPECT_EQ(database.aiRegions.size(), 1u);

  ASSERT_EQ(gameGlobals().formationAreas.size(), 2u);
  for (const FormationAreaRecord& area : gameGlobals().formationAreas) {
    // The count is stored separately from the list, so both must change together when hexes are
    // added to an area.
    EXPECT_EQ(area.hexCount, static_cast<int16_t>(area.hexes.size()));
    EXPECT_FALSE(area.hexes.empty());
  }
  // Areas name their formation by unique id, unlike the units and superiors above, which use table
  // positions.
  EXPECT_EQ(gameGlobals().formationAreas[1].formationId, database.formations[2].uniqueId);

  EXPECT_EQ(database.countries[1].side, kSideAxis);
  EXPECT_EQ(database.countries[3].side, kSideAllied);
  EXPECT_EQ(database.countries[4].side, 0);
  EXPECT_EQ(database.countries[2].turnTable[1][7], 82);
  EXPECT_EQ(database.sideRules.countryNames[2], "Westria");
  EXPECT_NE(database.sideRules.axisRules.stackLimit, database.sideRules.alliedRules.stackLimit);
  EXPECT_EQ(database.gameStrings.turnTexts[1], "Dawn over the river");

  // The map size is held in both the scenario and the battle info, and both must match the map
  // that was built.
  EXPECT_EQ(activeScenario().mapColumns, kit::kSmallMapColumns);
  EXPECT_EQ(activeScenario().mapRows, kit::kSmallMapRows);
  EXPECT_EQ(playRect(activeScenario()).endColumn, 11);
  EXPECT_EQ(activeScenario().scenarioName, "River Crossing");
  EXPECT_EQ(battleInfo().mapColumns, kit::kSmallMapColumns);
  EXPECT_EQ(battleInfo().playArea[kPlayAreaFirstRow], 1);
  EXPECT_EQ(battleInfo().countryNames[0], "Nordmark");
  // Comes last because the area checks above still read what the build put into the game globals.
  resetGameGlobals();
}
