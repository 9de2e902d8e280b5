/*
 * Writes a small built scenario to a temporary folder, wipes the global game state, reads
 * everything back and compares it with a copy taken before the wipe. Writers and readers both work
 * on the global state and the folders named in it, so the order of building, setting folders,
 * writing, copying, resetting and reading matters. Where a file does not store a field, or the
 * reader or writer sets it itself, the expected copy is adjusted before the comparison.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "data/files/battle_data_file.h"
#include "data/files/hex_map_file.h"
#include "data/files/scenario_data_file.h"
#include "data/files/string_data_file.h"
#include "data/files/tables/country_data_file.h"
#include "data/files/tables/formation_area_file.h"
#include "data/files/tables/formation_files.h"
#include "data/files/tables/map_object_files.h"
#include "data/files/tables/rule_table_files.h"
#include "data/files/tables/unit_files.h"
#include "data/game_database.h"
#include "kit/scenario_builder.h"
#include "support/files/temp_folder.h"

using namespace vostrel;

namespace {

bool writeEveryTable() {
  // The chain stops at the first writer that fails, so the files after it are not written.
  return writeAiRegionFile() && writeHexMapFile() && writeUnitFiles() && writeUnknownTypeFile() &&
         writeObjectiveFile() && writeSupplyFile() && writeReinforcementFile() && writeFormationFiles() &&
         writeStrongPointFile() && writeOmaFile() && writeTerrainTypeFile() && writeBridgeFile() && writeCrtFile() &&
         writeCountryDataFile() && writeStringDataFile() && writeFormationAreaFile() && writeBattleData() &&
         writeScenarioData();
}

bool readEveryTable() {
  // The scenario data is not part of this chain, because its reader takes a folder and returns a
  // pointer, which the test checks separately.
  return readAiRegionFile() && readHexMapFile() && readUnitFiles() && readUnknownTypeFile() &&
         readObjectiveFile() && readSupplyFile() && readReinforcementFile() && readFormationFiles() &&
         readStrongPointFile() && readOmaFile() && readTerrainTypeFile() && readBridgeFile() && readCrtFile() &&
         readCountryDataFile() && readStringDataFile() && readFormationAreaFile() && readBattleData();
}

// The files keep no names for these three record types.
void forgetUnstoredNames(GameDatabase& database) {
  // Applied to the expected copy only. Records read into reset globals have empty names here, and
  // whole records can then be compared.
  for (ReinforcementRecord& record : database.reinforcements) record.name.clear();
  for (StrongPointRecord& record : database.strongPoints) record.name.clear();
  for (BridgeRecord& record : database.bridges) record.name.clear();
}

}  // namespace

TEST(ScenarioFolderRoundTrip, EveryTableReadsBackAsItWasWritten) {
  test::TempFolder temp;
  kit::buildSmallScenario();
  folders().scenarioFolder = temp.path().string();
  folders().battleFolder = temp.path().string();
  ASSERT_TRUE(writeEveryTable());
  // The copy has to exist before the reset clears the live state. As it is taken after the
  // writing, a change a writer makes to the globals is part of it too.
  const auto written = std::make_unique<GameGlobals>(gameGlobals());
  forgetUnstoredNames(written->database);

  // Without the reset, a table that a reader failed to fill could still compare equal with its old
  // contents. The folders are cleared along with the rest, so they are set again before reading.
  resetGameGlobals();
  folders().scenarioFolder = temp.path().string();
  folders().battleFolder = temp.path().string();
  // The loader sizes the map before the map file is read.
  gameDatabase().hexMap.assign(written->database.hexMap.size(),
                               std::vector<HexCell>(written->database.hexMap.front().size()));
  ASSERT_TRUE(readEveryTable());
  const ScenarioInfo* scenario = readScenarioData(temp.path().string());
  ASSERT_NE(scenario, nullptr);

  const GameDatabase& read = gameDatabase();
  const GameDatabase& expected = written->database;
  // Compared inside EXPECT_TRUE, so a mismatch reports false instead of printing both whole maps.
  EXPECT_TRUE(read.hexMap == expected.hexMap);
  EXPECT_EQ(read.unknownTypes, expected.unknownTypes);
  EXPECT_EQ(read.units, expected.units);
  EXPECT_EQ(read.objectives, expected.objectives);
  EXPECT_EQ(read.supplySources, expected.supplySources);
  EXPECT_EQ(read.reinforcements, expected.reinforcements);
  EXPECT_EQ(read.formations, expected.formations);
  EXPECT_EQ(read.strongPoints, expected.strongPoints);
  EXPECT_EQ(read.bridges, expected.bridges);
  EXPECT_EQ(read.terrainTypes, expected.terrainTypes);
  EXPECT_EQ(read.omas, expected.omas);
  EXPECT_EQ(read.sideRules, expected.sideRules);
  EXPECT_EQ(read.countries, expected.countries);
  EXPECT_EQ(read.crts, expected.crts);
  EXPECT_EQ(read.aiRegions, expected.aiRegions);
  EXPECT_EQ(read.gameStrings, expected.gameStrings);
  // The variant lists are kept beside the database in the globals, so the comparisons above do not
  // cover them.
  EXPECT_EQ(gameGlobals().unitVariants.variantUnits, written->unitVariants.variantUnits);
  EXPECT_EQ(gameGlobals().formationVariants.variantFormations, written->formationVariants.variantFormations);

  // The sizes must agree before the loop indexes both lists.
  ASSERT_EQ(gameGlobals().formationAreas.size(), written->formationAreas.size());
  for (size_t i = 0; i < written->formationAreas.size(); ++i) {
    FormationAreaRecord area = written->formationAreas[i];
    area.hexCount = static_cast<int16_t>(area.hexes.size());  // the writer sets it from the list
    EXPECT_EQ(gameGlobals().formationAreas[i], area) << i;
  }

  BattleInfo battle = written->battle;
  battle.battleFolderName = temp.path().string();  // the reader puts the folder it read from
  EXPECT_EQ(battleInfo(), battle);

  ScenarioInfo expectedScenario = written->activeScenario;
  // Taken from the result itself, so this field has no part in the comparison.
  expectedScenario.scenarioSubfolder = scenario->scenarioSubfolder;  // the folder's own name
  expectedScenario.ownPictures = 0;                                  // no "ScenarioPicts.qvr" here
  EXPECT_EQ(*scenario, expectedScenario);
  // Comes last because the comparisons above still read the globals, and it drops the folder paths
  // that point into the temporary folder.
  resetGameGlobals();
}
