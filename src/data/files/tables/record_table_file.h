#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/files/scenario_file_io.h"

namespace vostrel {

// An empty text: its length word alone.
inline constexpr size_t kEmptyTextBytes = 2;

// What a table reader learned of the file it read.
struct TableFileInfo {
  int16_t extension = 0;  // kOpenedFirstExtension or kOpenedSecondExtension
  int16_t version = 0;
};

// Opens a table file and reads its version and count (refusing counts the file
// cannot hold). Returns the extension it was found under, or 0.
int16_t openTableFile(InputFile& file, std::string_view baseName, size_t minimumRecordBytes, TableStart& start);

// Reads `count` records into `table` with `serializeRecord(record, stream)`,
// one record object for all (fields a file lacks keep their defaults). `table`
// changes only when every record was read.
template <typename Record, typename SerializeRecord>
bool readRecords(DataStream& in, int16_t count, SerializeRecord serializeRecord, std::vector<Record>& table) {
  if (!in.canHold(count, 1)) return false;
  std::vector<Record> records;
  records.reserve(static_cast<size_t>(count));
  Record record;
  for (int16_t i = 0; i < count && !in.failed(); ++i) {
    serializeRecord(record, in);
    records.push_back(record);
  }
  if (in.failed()) return false;
  table = std::move(records);
  return true;
}

// Empties `table` and reads the table file `baseName` into it; none when the
// file is missing or cannot be read whole.
template <typename Record, typename SerializeRecord>
std::optional<TableFileInfo> readRecordTable(std::string_view baseName, size_t minimumRecordBytes,
                                             SerializeRecord serializeRecord, std::vector<Record>& table) {
  table.clear();
  InputFile file;
  TableStart start;
  const int16_t extension = openTableFile(file, baseName, minimumRecordBytes, start);
  if (extension == 0) return std::nullopt;
  if (!readRecords(file.stream(), start.count, serializeRecord, table)) return std::nullopt;
  return TableFileInfo{extension, start.version};
}

// Reads a table file that always holds `recordCount` records, whatever its
// count word says, with `serializeTable(table, stream)`. `table` keeps its
// values unless the whole file was read.
template <typename Table, typename SerializeTable>
std::optional<TableFileInfo> readFixedTable(std::string_view baseName, size_t recordCount, size_t minimumRecordBytes,
                                            SerializeTable serializeTable, Table& table) {
  InputFile file;
  const int16_t extension = openScenarioFile(file, baseName);
  if (extension == 0) return std::nullopt;
  DataStream& in = file.stream();
  TableStart start;
  readTableWords(in, start);  // the count word says nothing here
  if (!in.canHold(static_cast<int64_t>(recordCount), minimumRecordBytes)) return std::nullopt;
  Table read = table;
  serializeTable(read, in);
  if (in.failed()) return std::nullopt;
  table = std::move(read);
  return TableFileInfo{extension, start.version};
}

// Whether a list of `count` entries can be stored under a 16-bit count word.
constexpr bool fitsCountWord(size_t count) { return count <= static_cast<size_t>(INT16_MAX); }

// The reason lastDataFileWriteFailure() gives for a list that is not written
// because its 16-bit count word cannot say its length.
inline constexpr std::string_view kTooManyRecordsReason = "more records than a 16-bit count can hold";

// Writes `records` as the table file `baseName` of format `version`; false,
// writing nothing, when the list is longer than the count word can say or the
// file cannot be written (lastDataFileWriteFailure() tells which).
template <typename Record, typename SerializeRecord>
bool writeRecordTable(std::string_view baseName, int16_t version, SerializeRecord serializeRecord,
                      std::vector<Record>& records) {
  if (!fitsCountWord(records.size())) {
    return noteDataFileWriteFailure(dataFileName(baseName, kFirstExtension), std::string(kTooManyRecordsReason));
  }
  return writeTableFile(baseName, version, static_cast<int16_t>(records.size()), [&](DataStream& out) {
    for (Record& record : records) serializeRecord(record, out);
  });
}

}  // namespace vostrel
