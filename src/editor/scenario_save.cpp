#include "editor/scenario_save.h"

#include <array>

#include "data/files/battle_data_file.h"
#include "data/files/data_file_batch.h"
#include "data/files/data_fingerprints.h"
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
#include "editor/map/hexside_crossings.h"
#include "editor/scenario_variants.h"

namespace vostrel {

namespace {

constexpr uint8_t kArrivesByAirDrop = 4;
constexpr int kDropZoneNumberLimit = 200;

// Headquarters get their supply from the rules, never from a stored maximum.
void clearHeadquartersSupply() {
  for (UnitRecord& unit : gameDatabase().units) {
    if (unit.unitType == kUnitTypeHeadquarters) unit.supplyMax = 0;
  }
}

void numberUnitsAtDropZone(const SupplySourceRecord& zone, uint8_t number) {
  for (UnitRecord& unit : gameDatabase().units) {
    if (unit.column == zone.column && unit.row == zone.row && unit.arrivalStatus == kArrivesByAirDrop &&
        unit.country == zone.country) {
      unit.dropZoneNumber = number;
    }
  }
}

// Writes the data files in their fixed order and stops at the first that
// cannot be written; each writer leaves the reason in lastDataFileWriteFailure().
bool writeDataFiles() {
  using Writer = bool (*)();
  constexpr std::array<Writer, 16> kWriters{
      writeAiRegionFile,       // "region"
      writeHexMapFile,         // "terrain"
      writeUnitFiles,          // "newunits", "varunits"
      writeUnknownTypeFile,    // "unknown"
      writeObjectiveFile,      // "objectives"
      writeSupplyFile,         // "supply"
      writeReinforcementFile,  // "reinforce"
      writeFormationFiles,     // "formation", "varformations"
      writeStrongPointFile,    // "strong"
      writeOmaFile,            // "operation"
      writeTerrainTypeFile,    // "terrainData"
      writeBridgeFile,         // "bridges"
      writeCrtFile,            // "crtData"
      writeCountryDataFile,    // "countryData"
      writeStringDataFile,     // "stringData"
      writeFormationAreaFile,  // "prescribedData"
  };
  for (const Writer write : kWriters) {
    if (!write()) return false;
  }
  return true;
}

// The data files, their fingerprints, then the two descriptions.
bool stageScenarioFiles(const DataFileBatch& batch) {
  if (!writeDataFiles()) return false;
  recordStagedDataFiles(batch.files());
  return writeBattleData() && writeScenarioData();
}

// Every file is staged before any is put in place, so a save that fails
// leaves the folder's files as they were, and the description, which goes in
// place last, never vouches for files that are not there.
bool writeScenarioFiles() {
  ScenarioInfo& scenario = activeScenario();
  const DataFileValues keptChecksums = scenario.fileChecksums;
  const DataFileValues keptSizes = scenario.fileSizes;
  DataFileBatch batch;
  if (stageScenarioFiles(batch) && batch.commit()) return true;
  // The fingerprints in memory stay those of the files the folder holds:
  // a later save of the description alone writes them.
  scenario.fileChecksums = keptChecksums;
  scenario.fileSizes = keptSizes;
  return false;
}

}  // namespace

void numberUnitsAtDropZones() {
  for (UnitRecord& unit : gameDatabase().units) unit.dropZoneNumber = 0;
  int number = 0;
  for (const SupplySourceRecord& source : gameDatabase().supplySources) {
    if (source.kind != kSupplyKindDropZone) continue;
    if (++number >= kDropZoneNumberLimit) return;
    numberUnitsAtDropZone(source, static_cast<uint8_t>(number));
  }
}

int16_t saveScenarioData() {
  const uint8_t variant = currentScenarioVariant();
  if (variant != 0) switchVariant(0);
  clearHeadquartersSupply();
  markHexsideCrossings();
  numberUnitsAtDropZones();
  const bool written = writeScenarioFiles();
  if (currentScenarioVariant() != variant) switchVariant(variant);
  return written ? 1 : 0;
}

}  // namespace vostrel
