/*
 * Checks the cut scenario in memory, without writing files. Before each test the full battle is
 * built and its units and objectives are copied, then the cut is built in the same game globals.
 * Tests compare what is there now with those copies or with the demo's constants. Records are
 * looked up by name, because leaving some out shifts the indexes of those behind them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "kit/demo/demo_placed_objects.h"
#include "kit/demo_battle/demo_battle.h"

using namespace vostrel;
using namespace vostrel::kit;

namespace {

class DemoScenarioCutTest : public ::testing::Test {
protected:
  void SetUp() override {
    buildDemoBattle();
    // The copies have to be taken between the two builds, since the cut replaces the battle's
    // units and objectives in the database.
    battleUnits_ = gameDatabase().units;
    battleObjectives_ = gameDatabase().objectives;
    buildDemoScenarioCut();
  }
  void TearDown() override { resetGameGlobals(); }

  // A null result means that the unit was left out of the cut. The pointer leads into the
  // database's own list and holds only while that list is unchanged.
  static const UnitRecord* unitNamed(const std::string& name) {
    for (const UnitRecord& unit : gameDatabase().units) {
      if (unit.name == name) return &unit;
    }
    return nullptr;
  }

  // Gives the index the objective has in the cut, or kNoIndex, the same value a plan holds for an
  // objective left out.
  static int16_t objectiveIndexNamed(const std::string& name) {
    const std::vector<ObjectiveRecord>& objectives = gameDatabase().objectives;
    for (size_t index = 0; index < objectives.size(); ++index) {
      if (objectives[index].name == name) return static_cast<int16_t>(index);
    }
    return kNoIndex;
  }

  static const AiOperationRecord& operationNamed(uint8_t side, const std::string& name) {
    for (const AiOperationRecord& operation : gameGlobals().aiSideBlocks[side].operations) {
      if (operation.operationName == name) return operation;
    }
    // The function returns a reference and so has no way to say "not found"; the exception makes
    // the test fail with the missing name.
    throw std::runtime_error("no operation " + name);
  }

  std::vector<UnitRecord> battleUnits_;
  std::vector<ObjectiveRecord> battleObjectives_;
};

// With an even window offset every hex keeps its column's parity, so the
// hexside words and the cut-out big map stay true in a windowed game.
TEST_F(DemoScenarioCutTest, TheAreaStartsOnAnOddColumn) {
  EXPECT_EQ(kDemoCutArea.left % 2, 1);
  EXPECT_TRUE(insideDemoCutArea(kDemoCutArea.left, kDemoCutArea.top));
  // The right column and the bottom row belong to the area: this corner is inside, and one row
  // further down is not.
  EXPECT_TRUE(insideDemoCutArea(kDemoCutArea.right, kDemoCutArea.bottom));
  EXPECT_FALSE(insideDemoCutArea(kDemoCutArea.left - 1, kDemoCutArea.top));
  EXPECT_FALSE(insideDemoCutArea(kDemoCutArea.right, kDemoCutArea.bottom + 1));
}

TEST_F(DemoScenarioCutTest, EveryPlacedObjectLiesInsideTheArea) {
  const std::vector<test::PlacedObject> placed = test::placedObjects();
  // Keeps the loop from passing on an empty or nearly empty list.
  EXPECT_GT(placed.size(), 100u);
  for (const test::PlacedObject& object : placed) {
    EXPECT_TRUE(insideDemoCutArea(object.column, object.row))
        << object.what << " at " << object.column << ", " << object.row;
  }
}

TEST_F(DemoScenarioCutTest, KeepsTheObjectivesInsideInTheirOrder) {
  std::vector<std::string> expected;
  for (const ObjectiveRecord& objective : battleObjectives_) {
    if (insideDemoCutArea(objective.column, objective.row)) expected.push_back(objective.name);
  }
  std::vector<std::string> kept;
  for (const ObjectiveRecord& objective : gameDatabase().objectives) kept.push_back(objective.name);
  // Comparing whole lists checks the order as well as the choice, and the order decides the index
  // by which plans refer to an objective.
  EXPECT_EQ(kept, expected);
  // Shows that the cut really dropped objectives; if all lay inside, the comparison above would
  // prove little.
  EXPECT_LT(kept.size(), battleObjectives_.size());
}

// Units inside stay as they were; the others march to their side's entry on
// the highway, or are left out when they could not arrive in time.
TEST_F(DemoScenarioCutTest, UnitsOutsideBecomeReinforcementsOrAreLeftOut) {
  struct Expected {
    const char* name;
    bool kept;
    uint8_t column;
    uint8_t arrivalTurn;
  };
  // Column and arrival turn are compared only for units that are kept; the zeros in the other rows
  // are fillers.
  const Expected cases[] = {
      {"XII Corps HQ", true, kDemoCutArea.left, 1},          // one hex outside, on the map from the start
      {"8th Armoured Regt", true, kDemoCutArea.left, 4},     // turn 3 at the map's edge, 8 hexes away
      {"Ostrelian Motor Bn", true, kDemoCutArea.left, 3},    // turn 2 on the northern road
      {"88th Assault Gun Bn", false, 0, 0},                  // turn 11 is past the cut's last turn
      {"II Corps HQ", true, kDemoCutArea.right, 1},
      {"32nd Tank Regt", true, kDemoCutArea.right, 5},
      {"Westmark Rangers", false, 0, 0},
      {"Kaledian Airborne HQ", true, 24, 4},                 // the drop zone lies inside: unchanged
      {"19th Grenadier Regt", true, 18, 0},
      {"Ostbruck Garrison", true, 21, 0},                    // its bunker lies inside
      {"Mill Garrison", false, 0, 0}};                       // a garrison never marches in without its bunker
  for (const Expected& expected : cases) {
    const UnitRecord* unit = unitNamed(expected.name);
    // Works in both directions: a unit that should be gone but is still there fails as well as one
    // that is missing.
    ASSERT_EQ(unit != nullptr, expected.kept) << expected.name;
    if (unit == nullptr) continue;
    EXPECT_EQ(unit->column, expected.column) << expected.name;
    EXPECT_EQ(unit->arrivalTurn, expected.arrivalTurn) << expected.name;
  }
  for (const UnitRecord& unit : gameDatabase().units) {
    EXPECT_LE(unit.arrivalTurn, kDemoCutTurnCount) << unit.name;
    // The two checks together pick out the units standing on one of the two highway entry hexes.
    // Those must all come in by road and be off the map, even the ones due on turn 1.
    if (unit.column != kDemoCutArea.left && unit.column != kDemoCutArea.right) continue;
    if (unit.row != kDemoMainRoadRow) continue;
    EXPECT_EQ(unit.arrivalStatus, 3) << unit.name;  // by road
    EXPECT_EQ(unit.onMap, 0) << unit.name;
  }
  // The three are the rows marked false above, the assault gun battalion, the rangers and the mill
  // garrison, so no further unit may vanish unnoticed.
  EXPECT_EQ(gameDatabase().units.size(), battleUnits_.size() - 3);
}

// The battle's railheads lie beyond the area; each side needs a source of
// kind 0 inside it that serves all its countries, or nothing traces supply.
TEST_F(DemoScenarioCutTest, EachSideKeepsASupplySourceForEveryCountryInside) {
  for (const uint8_t side : {kSideAxis, kSideAllied}) {
    int sources = 0;
    for (const SupplySourceRecord& source : gameDatabase().supplySources) {
      if (source.kind != kSupplyKindSource || source.side != side) continue;
      ++sources;
      EXPECT_TRUE(insideDemoCutArea(source.column, source.row)) << source.name;
      // A source tied to one country would leave the side's other countries without supply, so it
      // must name none.
      EXPECT_EQ(source.country, kNoCountry) << source.name;
    }
    EXPECT_EQ(sources, 1) << "side " << int{side};
  }
}

TEST_F(DemoScenarioCutTest, FormationLinksFollowTheUnitsLeft) {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  const std::vector<FormationRecord>& formations = gameDatabase().formations;
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& unit = units[index];
    if (unit.formationKey == 0) continue;
    // A unit holds its formation both as a position in the list and as a key. The position can go
    // stale when lists are rebuilt, so the record it leads to must carry the same key.
    const FormationRecord* formation = recordAt(formations, unit.formationIndex);
    ASSERT_NE(formation, nullptr) << unit.name;
    EXPECT_EQ(formation->formationKey, unit.formationKey) << unit.name;
    // A headquarters is linked through the formation's hqUnit and not through its entry slots, so
    // it skips the search below.
    if (unit.unitType == kUnitTypeHeadquarters) {
      EXPECT_EQ(formation->hqUnit, static_cast<int16_t>(index)) << unit.name;
      continue;
    }
    bool listed = false;
    // The slots hold unit indexes, which move when units are left out: with one unit gone ahead of
    // it, index 10 becomes 9, and a slot still saying 10 would mean another unit.
    for (const int16_t slot : formation->entrySlots[unit.subFormation]) listed |= slot == static_cast<int16_t>(index);
    EXPECT_TRUE(listed) << unit.name;
  }
}

// Objectives left out vanish from the plans; the others keep their meaning under new indexes.
TEST_F(DemoScenarioCutTest, PlansAndAreasNameTheSameObjectivesAsBefore) {
  const AiOperationRecord& storm = operationNamed(kSideAxis, "Storm Brenndorf Bridge");
  // The expected index is looked up by name, because a fixed number would change with each
  // objective dropped ahead of it.
  EXPECT_EQ(storm.enemyObjectives[0], objectiveIndexNamed("Ostbruck"));
  EXPECT_EQ(storm.friendlyObjectives[0], objectiveIndexNamed("Brenndorf"));
  const AiOperationRecord& drive = operationNamed(kSideAxis, "Drive on Marlingen");
  EXPECT_EQ(drive.enemyObjectives[0], kNoIndex);  // Marlingen lies outside
  EXPECT_EQ(drive.friendlyObjectives[0], objectiveIndexNamed("Ostbruck"));
  // The count is stored beside the list, so it has to be brought down whenever hexes outside the
  // area are taken out.
  EXPECT_EQ(drive.areaHexCount, static_cast<int16_t>(drive.areaHexes.size()));
  for (const FormationAreaRecord& area : gameGlobals().formationAreas) {
    EXPECT_EQ(area.hexCount, static_cast<int16_t>(area.hexes.size()));
    for (const int16_t objective : area.enemyObjectives) {
      // Only the upper end is checked: a negative index stands for an objective left out and
      // passes, while an index kept from the longer list of the battle can fail.
      EXPECT_LT(objective, static_cast<int16_t>(gameDatabase().objectives.size()));
    }
  }
}

TEST_F(DemoScenarioCutTest, OmasWithoutPositionsInsideAreCleared) {
  for (const auto& sideOmas : gameDatabase().omas) {
    // No OMA keeps a position inside the area, so each record must equal a default one in full.
    // The records stay in their table and are blanked, not removed.
    for (const OmaRecord& oma : sideOmas) EXPECT_EQ(oma, OmaRecord{}) << oma.name;
  }
}

TEST_F(DemoScenarioCutTest, ReinforcementEntriesLieWhereTheReinforcementsComeIn) {
  // Being a set, this counts several records on one hex once, so the comparison asks for at least
  // one entry at each end of the highway and none elsewhere.
  std::set<std::pair<int, int>> entries;
  for (const ReinforcementRecord& entry : gameDatabase().reinforcements) entries.insert({entry.column, entry.row});
  const std::set<std::pair<int, int>> expected{{kDemoCutArea.left, kDemoMainRoadRow},
                                               {kDemoCutArea.right, kDemoMainRoadRow}};
  EXPECT_EQ(entries, expected);
}

TEST_F(DemoScenarioCutTest, DescribesAnAreaOfTheBattlesBigMap) {
  const ScenarioInfo& scenario = activeScenario();
  EXPECT_EQ(scenario.ownPictures, 0);
  EXPECT_EQ(scenario.areaLeft, kDemoCutArea.left);
  EXPECT_EQ(scenario.areaTop, kDemoCutArea.top);
  EXPECT_EQ(scenario.areaRight, kDemoCutArea.right);
  EXPECT_EQ(scenario.areaBottom, kDemoCutArea.bottom);
  const ScenarioRect play = playRect(scenario);
  EXPECT_EQ(play.firstColumn, kDemoCutArea.left);
  // The play rectangle ends one past the last column and row, while the scenario's area includes
  // them, hence the + 1.
  EXPECT_EQ(play.endColumn, kDemoCutArea.right + 1);
  EXPECT_EQ(play.firstRow, kDemoCutArea.top);
  EXPECT_EQ(play.endRow, kDemoCutArea.bottom + 1);
  // The cut is a window on the battle's map, not a smaller map: the column count here, in the
  // battle data and in the hex map itself stays that of the whole.
  EXPECT_EQ(scenario.mapColumns, kDemoMapColumns);
  EXPECT_EQ(scenario.turnCount, kDemoCutTurnCount);
  EXPECT_EQ(scenario.scenarioSubfolder, kDemoCutFolderName);
  EXPECT_EQ(scenario.scenarioName, kDemoCutScenarioName);
  EXPECT_EQ(scenario.aiFileName, kDemoCutAiFileName);
  EXPECT_EQ(battleInfo().mapColumns, kDemoMapColumns);
  EXPECT_EQ(battleInfo().battleFolderName, kDemoBattleFolderName);
  EXPECT_EQ(gameDatabase().hexMap.size(), static_cast<size_t>(kDemoMapColumns));
}

}  // namespace
