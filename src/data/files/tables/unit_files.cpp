/*
 * Saves and loads the units together with the variant units, bringing older formats up to the
 * current fields. A load decodes both files into local tables and touches the global lists again
 * only when both reads succeeded. The upgrades then run in a fixed order: main unit fields by the
 * main file's version, the second-extension fixups, and last the steps that go by the variant
 * file's version when there is one.
 */
#include "data/files/tables/unit_files.h"

#include <cstddef>
#include <vector>

#include "data/serializers/data_file_header.h"
#include "data/game_database.h"
#include "data/files/scenario_file_io.h"
#include "data/files/tables/table_with_variants.h"
#include "data/files/tables/unit_fixups.h"
#include "data/serializers/unit_serializers.h"

namespace vostrel {

namespace {

// The state block of files before the late fields, and two empty texts.
constexpr size_t kOldUnitStateBytes = 91;
constexpr size_t kSmallestUnitRecordBytes = kUnitStaticBytes + kOldUnitStateBytes + 2 * 2;

constexpr TableFileNames kUnitFileNames{kUnitFileName, kVariantUnitFileName};

constexpr int16_t kHalvedResupplyVersion = 22;
// Files before this version number a unit's formation entry one lower.
constexpr int16_t kFirstCurrentEntryNumberVersion = 24;
// Files before this version have one move bonus, held in `mechMoveBonus`.
constexpr int16_t kFirstLegMoveBonusVersion = 25;
constexpr int16_t kLastCoarseMoveBonusVersion = 25;

void serializeUnitRecord(UnitRecord& unit, DataStream& stream, int16_t version) {
  serializeUnitStatic(unit, stream);
  serializeUnitState(unit, stream, version);
  serializeCheckedString(stream, unit.name);
  serializeCheckedString(stream, unit.equipment);
}

// The shift stays out of serializeUnitRecord, which the writer shares, so that saving does not
// shift the hex as well.
void readUnitRecord(UnitRecord& unit, DataStream& in, int16_t version) {
  serializeUnitRecord(unit, in, version);
  shiftHexIntoWindow(unit.column, unit.row);
}

void upgradeMainUnits(std::vector<UnitRecord>& units, int16_t version) {
  for (UnitRecord& unit : units) {
    if (version < kUnitStateLateFieldsVersion) {
      unit.dfAttack = unit.oldDfAttack;
      unit.dfDefense = unit.oldDfDefense;
    }
    // Only version 22 is doubled: a stored 40 becomes 80 there, while versions 21 and 23 keep
    // their value.
    if (version == kHalvedResupplyVersion) unit.opsResupplyPercent = static_cast<uint8_t>(unit.opsResupplyPercent * 2);
  }
}

void upgradeUnitList(std::vector<UnitRecord>& units, int16_t version) {
  for (UnitRecord& unit : units) {
    if (version < kFirstCurrentEntryNumberVersion) ++unit.subFormation;
    if (version < kFirstLegMoveBonusVersion) unit.legMoveBonus = unit.mechMoveBonus;
  }
}

// Old move bonuses counted in four coarse steps.
uint8_t fineMoveBonus(uint8_t bonus) {
  // 0 and values above 4 pass unchanged. Apply this once per bonus: a second pass would turn 3
  // into 7.
  switch (bonus) {
    case 1: return 3;
    case 2: return 5;
    case 3: return 7;
    case 4: return 10;
    default: return bonus;
  }
}

void refineMoveBonuses(std::vector<UnitRecord>& units) {
  for (UnitRecord& unit : units) {
    unit.mechMoveBonus = fineMoveBonus(unit.mechMoveBonus);
    unit.legMoveBonus = fineMoveBonus(unit.legMoveBonus);
  }
}

}  // namespace

bool writeUnitFiles() {
  return writeTableWithVariants(kUnitFileNames, kUnitFileVersion, serializeUnitRecord, gameDatabase().units,
                                gameGlobals().unitVariants.variantUnits);
}

bool readUnitFiles() { return readUnitFilePair() == TableFilesRead::Read; }

TableFilesRead readUnitFilePair() {
  std::vector<UnitRecord>& units = gameDatabase().units;
  UnitVariantSet& variants = gameGlobals().unitVariants;
  units.clear();
  variants = UnitVariantSet{};

  VersionedTable<UnitRecord> table;
  VersionedTable<UnitRecord> variantTable;
  const TableFilesRead read =
      readTableWithVariants(kUnitFileNames, kSmallestUnitRecordBytes, readUnitRecord, table, variantTable);
  // Nothing has been published yet, so a table that was read before the failure is dropped with
  // the locals.
  if (read != TableFilesRead::Read) return read;

  upgradeMainUnits(table.records, table.version);
  // The units must be in the database before fixupNewUnits, which works on that list and may
  // remove supply units from it.
  units = std::move(table.records);
  if (table.opened == kOpenedSecondExtension) fixupNewUnits(table.version);

  const int16_t version = versionAfterVariants(table, variantTable);
  upgradeUnitList(units, version);
  upgradeUnitList(variantTable.records, version);
  // Must follow upgradeUnitList, which copies the single old bonus: a mech bonus of 2 is first
  // copied to the leg bonus, then both become 5.
  if (version <= kLastCoarseMoveBonusVersion) refineMoveBonuses(units);
  variants.variantUnits = std::move(variantTable.records);
  return TableFilesRead::Read;
}

}  // namespace vostrel
