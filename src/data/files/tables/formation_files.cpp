/*
 * Loads and saves the main formations together with those added by variants, using one record
 * serializer for both files. Reading goes into two temporary tables, upgrades the main one
 * according to its version, and only then moves both into the game data. The upgrade for unkeyed
 * files also changes the unit records, so the units must be loaded before the formations.
 */
#include "data/files/tables/formation_files.h"

#include <cstddef>
#include <vector>

#include "data/serializers/data_file_header.h"
#include "data/serializers/formation_serializers.h"
#include "data/game_database.h"
#include "data/files/tables/table_with_variants.h"

namespace vostrel {

namespace {

// The shortest record, that of version 21: a static block of seven 27-byte
// entries and 24 bytes after them, the state block without its 12 bytes of
// area indexes, and eight empty texts.
constexpr size_t kSmallestFormationRecordBytes = 7 * 27 + 24 + (kFormationStateBytes - 12) + 8 * 2;

constexpr TableFileNames kFormationFileNames{kFormationFileName, kVariantFormationFileName};

constexpr int16_t kLastUnkeyedVersion = 22;
constexpr int16_t kLastVersionWithoutAssetsEntry = 30;

constexpr int kAssetsEntry = 0;
constexpr const char* kAssetsEntryName = "Assets";

// The call order is the record layout: static block, state block, name, then entry names. The same
// code reads and writes, so a change here alters both.
void serializeFormationRecord(FormationRecord& formation, DataStream& stream, int16_t version) {
  serializeFormationStatic(formation, stream, version);
  serializeFormationState(formation, stream, version);
  serializeCheckedString(stream, formation.name);
  // Older files name entries 1..7 only.
  const int firstNamedEntry = version < kEightEntriesVersion ? 1 : 0;
  for (int entry = firstNamedEntry; entry < kFormationEntryCount; ++entry) {
    serializeCheckedString(stream, formation.entryNames[entry]);
  }
}

// Old files had no formation keys: each formation and its units are keyed by
// the formation's position in the file.
void keyFormationsByIndex(std::vector<FormationRecord>& formations) {
  for (size_t index = 0; index < formations.size(); ++index) {
    // Keys start at 1: the formation at index 0 gets key 1, the one at index 4 gets key 5.
    formations[index].formationKey = static_cast<uint8_t>(index + 1);
  }
  for (UnitRecord& unit : gameDatabase().units) {
    // The passed list is searched, as the one in the database is still empty at this point. A unit
    // whose index names no formation keeps its key.
    if (recordAt(formations, unit.formationIndex) != nullptr) {
      unit.formationKey = static_cast<uint8_t>(unit.formationIndex + 1);
    }
  }
}

void addEmptyAssetsEntry(std::vector<FormationRecord>& formations) {
  for (FormationRecord& formation : formations) {
    // Entry 0 is the one older files leave unnamed; it gets a fixed name, zero values and slots of
    // -1.
    formation.entryNames[kAssetsEntry] = kAssetsEntryName;
    formation.entrySupport[kAssetsEntry] = 0;
    formation.entryRange[kAssetsEntry] = 0;
    formation.entryPatch[kAssetsEntry] = 0;
    formation.entrySlots[kAssetsEntry].fill(-1);
  }
}

}  // namespace

bool writeFormationFiles() {
  return writeTableWithVariants(kFormationFileNames, kFormationFileVersion, serializeFormationRecord,
                                gameDatabase().formations, gameGlobals().formationVariants.variantFormations);
}

bool readFormationFiles() { return readFormationFilePair() == TableFilesRead::Read; }

TableFilesRead readFormationFilePair() {
  std::vector<FormationRecord>& formations = gameDatabase().formations;
  FormationVariantSet& variants = gameGlobals().formationVariants;
  // Emptied before reading, so the early return below leaves both lists empty.
  formations.clear();
  variants = FormationVariantSet{};

  VersionedTable<FormationRecord> table;
  VersionedTable<FormationRecord> variantTable;
  const TableFilesRead read = readTableWithVariants(kFormationFileNames, kSmallestFormationRecordBytes,
                                                    serializeFormationRecord, table, variantTable);
  if (read != TableFilesRead::Read) return read;

  // The upgrades run on the temporary table after both files were read, so a failed read leaves
  // the units' keys untouched.
  if (table.version <= kLastUnkeyedVersion) keyFormationsByIndex(table.records);
  // Unlike the key check above, this one takes the variant table into account as well. Only the
  // main records are changed; the variant records are stored as read.
  if (versionAfterVariants(table, variantTable) <= kLastVersionWithoutAssetsEntry) {
    addEmptyAssetsEntry(table.records);
  }
  formations = std::move(table.records);
  variants.variantFormations = std::move(variantTable.records);
  return TableFilesRead::Read;
}

}  // namespace vostrel
