#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/files/scenario_file_io.h"
#include "data/files/tables/record_table_file.h"

namespace vostrel {

// The names of a table file and of the file beside it that holds the editor's
// variant records of the same type.
struct TableFileNames {
  std::string_view table;
  std::string_view variants;
};

// A table file as it was read.
template <typename Record>
struct VersionedTable {
  int16_t opened = 0;  // the extension the file was found under; 0 when missing
  int16_t version = 0;
  std::vector<Record> records;
};

// Reads the table file `baseName` record by record with
// `readRecord(record, stream, version)`. One record object serves the whole
// file, so fields an older version lacks keep their defaults. False when the
// scenario folder holds the file but it cannot be opened or read whole; a
// missing file is no failure here and leaves `opened` 0.
template <typename Record, typename ReadRecord>
bool readVersionedTable(std::string_view baseName, size_t smallestRecordBytes, ReadRecord readRecord,
                        VersionedTable<Record>& table) {
  InputFile file;
  TableStart start;
  table.opened = openScenarioFile(file, baseName);
  if (table.opened == 0) {
    std::string folder;
    getScenarioFolder(&folder, nullptr, nullptr);
    return !dataFileExistsInFolder(folder, baseName);
  }
  if (!readTableStart(file.stream(), smallestRecordBytes, start)) return false;
  table.version = start.version;
  const auto readOfThisVersion = [&](Record& record, DataStream& in) { readRecord(record, in, start.version); };
  return readRecords(file.stream(), start.count, readOfThisVersion, table.records);
}

// How reading a table file and its variant file went.
enum class TableFilesRead {
  Read,                // both read whole, or the table file read whole and no variant file
  TableMissing,        // the table file is under neither extension; the variant file is not read
  TableUnreadable,     // the table file is there but cannot be opened or read whole
  VariantsUnreadable,  // the variant file is there but cannot be opened or read whole
};

// Reads a table file, which must be there, and its variant file, which may be
// missing.
template <typename Record, typename ReadRecord>
TableFilesRead readTableWithVariants(TableFileNames names, size_t smallestRecordBytes, ReadRecord readRecord,
                                     VersionedTable<Record>& table, VersionedTable<Record>& variants) {
  if (!readVersionedTable(names.table, smallestRecordBytes, readRecord, table)) {
    return TableFilesRead::TableUnreadable;
  }
  if (table.opened == 0) return TableFilesRead::TableMissing;
  if (!readVersionedTable(names.variants, smallestRecordBytes, readRecord, variants)) {
    return TableFilesRead::VariantsUnreadable;
  }
  return TableFilesRead::Read;
}

// The version that the upgrades made after reading both files go by: that of
// the variant file when there is one.
template <typename Record>
int16_t versionAfterVariants(const VersionedTable<Record>& table, const VersionedTable<Record>& variants) {
  return variants.opened != 0 ? variants.version : table.version;
}

// Writes `records` as the table file `baseName` of format `version` with
// `serializeRecord(record, stream, version)`.
template <typename Record, typename SerializeRecord>
bool writeVersionedTable(std::string_view baseName, int16_t version, SerializeRecord serializeRecord,
                         std::vector<Record>& records) {
  const auto writeOfThisVersion = [&](Record& record, DataStream& out) { serializeRecord(record, out, version); };
  return writeRecordTable(baseName, version, writeOfThisVersion, records);
}

// Writes the table file and, when there are variant records, the variant
// file. A variant file of an earlier save stays when there are none.
template <typename Record, typename SerializeRecord>
bool writeTableWithVariants(TableFileNames names, int16_t version, SerializeRecord serializeRecord,
                            std::vector<Record>& records, std::vector<Record>& variants) {
  return writeVersionedTable(names.table, version, serializeRecord, records) &&
         (variants.empty() || writeVersionedTable(names.variants, version, serializeRecord, variants));
}

}  // namespace vostrel
