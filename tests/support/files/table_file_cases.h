#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/serializers/data_file_header.h"
#include "data/serializers/data_stream.h"
#include "data/game_database.h"
#include "kit/scenario_builder.h"
#include "support/files/scenario_folder_fixture.h"

namespace vostrel::test {

// One scenario table file with its record type hidden, so that one test table
// covers every file.
struct TableFileCase {
  std::string baseName;
  bool (*write)();
  bool (*read)();
  // Whether the data set's table equals that of `expected`.
  std::function<bool(const GameDatabase& expected)> tableMatches;
  // Whether the data set's table is what a failed read leaves of `before`.
  std::function<bool(const GameDatabase& before)> failedCleanly;
  // False for the tables that always hold the same number of records.
  bool countsRecords = true;
  // A text the test scenario stores in the file; empty when its records hold none.
  std::string storedText;
};

inline void PrintTo(const TableFileCase& c, std::ostream* out) { *out << c.baseName; }

// What a failed read leaves of a table.
enum class OnFailure { Emptied, Kept };

template <typename Table>
TableFileCase tableFileCase(std::string baseName, bool (*write)(), bool (*read)(), Table GameDatabase::*table,
                            OnFailure onFailure, bool countsRecords, std::string storedText) {
  return {std::move(baseName),
          write,
          read,
          [table](const GameDatabase& expected) { return gameDatabase().*table == expected.*table; },
          [table, onFailure](const GameDatabase& before) {
            return gameDatabase().*table == (onFailure == OnFailure::Kept ? before.*table : Table{});
          },
          countsRecords,
          std::move(storedText)};
}

// The bytes of a table file: the header with `version` and `count`, then what `body` writes.
inline std::vector<uint8_t> tableFileBytes(int16_t version, int16_t count,
                                           const std::function<void(DataStream&)>& body) {
  DataStream out = DataStream::writer();
  writeTableFileHeader(out, version, count);
  body(out);
  return out.written();
}

// The 16-bit word of a file at `offset`.
inline int16_t wordAt(const std::vector<uint8_t>& bytes, size_t offset) {
  return static_cast<int16_t>(bytes.at(offset) | bytes.at(offset + 1) << 8);
}

// The file with its count word replaced.
inline std::vector<uint8_t> withCount(std::vector<uint8_t> bytes, int16_t count) {
  const auto stored = static_cast<uint16_t>(count);
  bytes.at(kDataFileHeaderSize) = static_cast<uint8_t>(stored & 0xFF);
  bytes.at(kDataFileHeaderSize + 1) = static_cast<uint8_t>(stored >> 8);
  return bytes;
}

// A record stored with some of its hex fields set, and the values they must
// read as with the window offset (4, 2).
struct WindowCase {
  std::string baseName;
  bool (*write)();
  bool (*read)();
  // Puts one record with the stored values into the data set.
  std::function<void()> store;
  // The fields of the first record read.
  std::function<std::vector<uint8_t>()> readBack;
  std::vector<uint8_t> expected;
};

template <typename Record>
WindowCase windowCase(std::string baseName, std::vector<Record> GameDatabase::*table, bool (*write)(),
                      bool (*read)(), std::vector<uint8_t Record::*> fields, std::vector<uint8_t> stored,
                      std::vector<uint8_t> expected) {
  return {std::move(baseName), write, read,
          [table, fields, stored] {
            Record record;
            for (size_t i = 0; i < fields.size(); ++i) record.*fields[i] = stored.at(i);
            gameDatabase().*table = {record};
          },
          [table, fields] {
            std::vector<uint8_t> values;
            const Record& record = (gameDatabase().*table).at(0);
            for (uint8_t Record::*field : fields) values.push_back(record.*field);
            return values;
          },
          std::move(expected)};
}

// A scenario folder test over table files, starting from the test scenario.
class TableFileTest : public ScenarioFolderTest {
protected:
  // The test scenario in the data set, the folder kept.
  void buildScenario() {
    kit::buildSmallScenario();
    folders().scenarioFolder = temp.path().string();
  }

  static std::string firstExtensionName(const TableFileCase& c) { return c.baseName + ".tev"; }

  std::vector<uint8_t> writtenBytes(const TableFileCase& c) {
    EXPECT_TRUE(c.write()) << c.baseName;
    return fileBytes(firstExtensionName(c));
  }

  static void setWindowOffset(uint8_t column, uint8_t row) {
    activeScenario().windowOffsetColumn = column;
    activeScenario().windowOffsetRow = row;
  }

  // Writes the record without a window offset and reads it with the offset (4, 2).
  void expectMovedIntoWindow(const WindowCase& c) {
    SCOPED_TRACE(c.baseName);
    setWindowOffset(0, 0);
    c.store();
    ASSERT_TRUE(c.write());
    setWindowOffset(4, 2);
    ASSERT_TRUE(c.read());
    EXPECT_EQ(c.readBack(), c.expected);
  }

  // Writes the table of the data set, reads it back into a fresh data set,
  // compares it with that of `expected` and writes it again unchanged.
  void expectRoundTrip(const TableFileCase& c, const GameDatabase& expected) {
    const std::vector<uint8_t> written = writtenBytes(c);
    resetGameGlobals();
    folders().scenarioFolder = temp.path().string();
    ASSERT_TRUE(c.read()) << c.baseName;
    EXPECT_TRUE(c.tableMatches(expected)) << c.baseName;
    EXPECT_EQ(writtenBytes(c), written) << c.baseName;
  }

  // Each corrupt form of the file fails the read and leaves the table as a
  // failed read must: missing, cut short, a count beyond the data, a negative
  // count, a text 300 long.
  void expectCorruptFilesFail(const TableFileCase& c) {
    buildScenario();
    const std::vector<uint8_t> good = writtenBytes(c);
    std::vector<FileCase> corrupt = {
        {"missing", std::nullopt},
        {"cut short", cutTo(good, good.size() - 1)},
        {"header only", cutTo(good, kTableFileHeaderSize)},
    };
    if (c.countsRecords) {
      const auto oneMore = static_cast<int16_t>(wordAt(good, kDataFileHeaderSize) + 1);
      corrupt.push_back({"one record more than stored", withCount(good, oneMore)});
      corrupt.push_back({"count far beyond the data", withCount(good, 30000)});
      corrupt.push_back({"negative count", withCount(good, -1)});
    }
    if (!c.storedText.empty()) corrupt.push_back({"text of 300", withTextLength(good, c.storedText, 300)});

    for (const FileCase& file : corrupt) {
      buildScenario();
      placeFile(firstExtensionName(c), file.bytes);
      const GameDatabase before = gameDatabase();
      EXPECT_FALSE(c.read()) << c.baseName << ": " << file.name;
      EXPECT_TRUE(c.failedCleanly(before)) << c.baseName << ": " << file.name;
    }
  }
};

}  // namespace vostrel::test
