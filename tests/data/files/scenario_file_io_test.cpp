/*
 * Checks how a scenario table file is found by its base name, opened, measured and written, and
 * how hexes and pixels move when a scenario uses a window of a larger map. The tests place small
 * files in a temporary folder that serves as the scenario folder and read them back through the
 * stream of an InputFile. The shift tests touch no files and depend only on the window offsets in
 * the active scenario.
 */
#include "data/files/scenario_file_io.h"

#include <gtest/gtest.h>

#include <string>

#include "data/game_database.h"
#include "platform/files/file_system.h"
#include "support/files/scenario_folder_fixture.h"

using namespace vostrel;

namespace {

class ScenarioFileIoTest : public test::ScenarioFolderTest {
protected:
  // A table file: the current header, the version and one byte of payload.
  void writeTable(const std::string& fileName, int16_t version, uint8_t payload) {
    DataStream out = DataStream::writer();
    writeDataFileHeader(out, version);
    out.value(payload);
    const std::vector<uint8_t>& bytes = out.written();
    writeFileBytes(fileName, bytes);
  }
};

TEST_F(ScenarioFileIoTest, FirstExtensionWinsAndLetterCaseDoesNotMatter) {
  // The two files differ in version and payload, so the values read back tell which one was
  // opened. Their names are in lower case while the request below has a capital U.
  writeTable("newunits.tev", 26, 1);
  writeTable("newunits.vts", 20, 2);

  InputFile file;
  ASSERT_EQ(openScenarioFile(file, "newUnits"), kOpenedFirstExtension);
  int16_t version = 0;
  uint8_t payload = 0;
  // Opening leaves the stream just behind the header, so the version is the first value to read.
  file.stream().value(version);
  file.stream().value(payload);
  EXPECT_EQ(version, 26);
  EXPECT_EQ(payload, 1);
}

TEST_F(ScenarioFileIoTest, SecondExtensionIsTheFallback) {
  writeTable("battleData.vts", 30, 7);

  InputFile file;
  ASSERT_EQ(openScenarioFile(file, "BattleData"), kOpenedSecondExtension);
  int16_t version = 0;
  file.stream().value(version);
  EXPECT_EQ(version, 30);
}

TEST_F(ScenarioFileIoTest, MissingFileOpensNothing) {
  InputFile file;
  EXPECT_EQ(openScenarioFile(file, "strong"), 0);
  EXPECT_EQ(file.stream().remaining(), 0u);
}

TEST_F(ScenarioFileIoTest, WrittenFileHasTheFirstExtensionInTheScenarioFolder) {
  DataStream out = DataStream::writer();
  writeTableFileHeader(out, 20, 0);
  ASSERT_TRUE(writeScenarioFile("bridges", out));
  // A table of no records is a header and nothing more, so the file size must equal the header
  // size.
  EXPECT_EQ(test::readWholeFile(temp.path() / "bridges.tev").size(), kTableFileHeaderSize);
}

TEST_F(ScenarioFileIoTest, OversizedFileIsRefusedBeforeItIsRead) {
  const std::string path = temp.writeFile("terrain.tev", "").string();
  // Stretches the empty file to one byte over the limit without writing that much data.
  ASSERT_TRUE(platform::truncateFile(path, kMaxDataFileBytes + 1));
  InputFile file;
  EXPECT_EQ(openScenarioFile(file, "terrain"), 0);
  EXPECT_TRUE(file.bytes().empty());
}

TEST_F(ScenarioFileIoTest, ScenarioFolderReportsTheBigMapSize) {
  battleInfo().mapColumns = 40;
  battleInfo().mapRows = 30;
  std::string folder;
  int16_t columns = 0;
  int16_t rows = 0;
  getScenarioFolder(&folder, &columns, &rows);
  EXPECT_EQ(folder, temp.path().string());
  EXPECT_EQ(columns, 40);
  EXPECT_EQ(rows, 30);
}

TEST_F(ScenarioFileIoTest, WindowShiftMovesHexesAndPixelsAndStopsAtZero) {
  activeScenario().windowOffsetColumn = 4;
  activeScenario().windowOffsetRow = 2;
  uint8_t column = 3;
  uint8_t row = 10;
  shiftHexIntoWindow(column, row);
  // Column 3 less an offset of 4 would wrap round to 255 in a uint8_t, so the result is held at 0.
  // Row 10 less 2 is 8.
  EXPECT_EQ(column, 0);
  EXPECT_EQ(row, 8);

  int16_t x = 200;
  int16_t y = 50;
  shiftPixelIntoWindow(x, y);
  // Four columns take off 120 pixels, 30 each, so 200 becomes 80. Two rows take off at least the
  // whole 50, and y stops at 0.
  EXPECT_EQ(x, 80);
  EXPECT_EQ(y, 0);
}

TEST_F(ScenarioFileIoTest, NoWindowLeavesEverythingAlone) {
  uint8_t column = 3;
  uint8_t row = 10;
  // A negative x shows that the stop at zero applies only when there is an offset to take off.
  int16_t x = -5;
  int16_t y = 50;
  shiftHexIntoWindow(column, row);
  shiftPixelIntoWindow(x, y);
  EXPECT_EQ(column, 3);
  EXPECT_EQ(row, 10);
  EXPECT_EQ(x, -5);
  EXPECT_EQ(y, 50);
}

TEST_F(ScenarioFileIoTest, TableStartRefusesCountsTheFileCannotHold) {
  struct Case {
    int16_t count;
    size_t payloadBytes;
    bool fits;
  };
  // With records of 10 bytes, 3 records need 30 bytes and 29 are one too few. A negative count is
  // refused however much data follows, and a count of 0 needs no data.
  const Case cases[] = {{3, 30, true}, {3, 29, false}, {-1, 100, false}, {0, 0, true}};
  for (const Case& c : cases) {
    DataStream out = DataStream::writer();
    int16_t version = 20;
    int16_t count = c.count;
    out.value(version);
    out.value(count);
    std::vector<uint8_t> bytes = out.written();
    bytes.resize(bytes.size() + c.payloadBytes);

    DataStream in = DataStream::reader(bytes);
    TableStart start;
    EXPECT_EQ(readTableStart(in, 10, start), c.fits) << c.count << " " << c.payloadBytes;
    // A refusal also puts the stream in its failed state, so a caller can notice it there as well
    // as in the return value.
    EXPECT_EQ(in.failed(), !c.fits);
  }
}

TEST_F(ScenarioFileIoTest, TableFileWriterPutsHeaderThenRecords) {
  ASSERT_TRUE(writeTableFile("objectives", 20, 1, [](DataStream& out) {
    uint8_t record = 0x5A;
    out.value(record);
  }));
  InputFile file;
  ASSERT_EQ(openScenarioFile(file, "objectives"), kOpenedFirstExtension);
  TableStart start;
  ASSERT_TRUE(readTableStart(file.stream(), 1, start));
  uint8_t record = 0;
  file.stream().value(record);
  EXPECT_EQ(start.version, 20);
  EXPECT_EQ(start.count, 1);
  EXPECT_EQ(record, 0x5A);
}

}  // namespace
