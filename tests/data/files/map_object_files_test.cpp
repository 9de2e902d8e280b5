/*
 * Covers storing the map object tables in files and loading them back. Writers take their records
 * from the global gameDatabase() and readers put them back there, so a test fills the database,
 * writes, changes some state, reads, and compares with values set aside earlier. Two parameterized
 * tests run once for each table listed in mapObjectFiles(). The tests after them cover what is
 * particular to one table or to loading: the layout of the operation file, the window offset,
 * strong points of different versions and the second file extension.
 */
#include "data/files/tables/map_object_files.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "data/serializers/map_object_serializers.h"
#include "support/files/block_round_trip.h"
#include "support/files/table_file_cases.h"

using namespace vostrel;
using test::OnFailure;
using test::TableFileCase;
using test::tableFileCase;

namespace {

// Size of a stored OMA up to its name, which follows the two blocks and varies in length.
constexpr size_t kOmaRecordBytesWithoutName = kOmaStaticBytes + kOmaStateBytes;
// An empty text still takes two zero bytes, so an unnamed record is longer than its blocks.
constexpr size_t kEmptyNameBytes = 2;

// Each row ties a file name to its writer, its reader and the database member they work on, so the
// parameterized tests need no code for a particular table. OnFailure states what a failed read
// leaves behind: here an emptied table, not the earlier records.
std::vector<TableFileCase> mapObjectFiles() {
  return {
      tableFileCase(std::string(kObjectiveFileName), writeObjectiveFile, readObjectiveFile, &GameDatabase::objectives,
                    OnFailure::Emptied, true, "Eastford"),
      tableFileCase(std::string(kSupplyFileName), writeSupplyFile, readSupplyFile, &GameDatabase::supplySources,
                    OnFailure::Emptied, true, "Eastford Dump"),
      tableFileCase(std::string(kReinforcementFileName), writeReinforcementFile, readReinforcementFile,
                    &GameDatabase::reinforcements, OnFailure::Emptied, true, ""),
      tableFileCase(std::string(kStrongPointFileName), writeStrongPointFile, readStrongPointFile,
                    &GameDatabase::strongPoints, OnFailure::Emptied, true, ""),
      tableFileCase(std::string(kBridgeFileName), writeBridgeFile, readBridgeFile, &GameDatabase::bridges,
                    OnFailure::Emptied, true, ""),
      tableFileCase(std::string(kOmaFileName), writeOmaFile, readOmaFile, &GameDatabase::omas, OnFailure::Emptied,
                    false, "Western Staging"),
  };
}

class MapObjectFileTest : public test::TableFileTest, public testing::WithParamInterface<TableFileCase> {};

// The files of reinforcements, strong points and bridges store no names.
template <typename Record>
void dropNames(std::vector<Record>& records) {
  for (Record& record : records) record.name.clear();
}

TEST_P(MapObjectFileTest, RoundTripKeepsEveryStoredFieldAndByte) {
  buildScenario();
  // Values in side slot 0 show that this slot is stored like the others, and the negative word
  // shows that the sign survives.
  gameDatabase().omas[0][11].name = "Side Slot Zero";
  gameDatabase().omas[0][11].omaWord = -7;
  GameDatabase expected = gameDatabase();
  // Names are dropped from the expected copy only. The live database still holds them when the
  // round trip starts, so the comparison also shows that they do not come back from the file.
  dropNames(expected.reinforcements);
  dropNames(expected.strongPoints);
  dropNames(expected.bridges);
  expectRoundTrip(GetParam(), expected);
}

TEST_P(MapObjectFileTest, CorruptFileFailsCleanly) { expectCorruptFilesFail(GetParam()); }

// The base name becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores and wants no duplicates.
INSTANTIATE_TEST_SUITE_P(MapObjectFiles, MapObjectFileTest, testing::ValuesIn(mapObjectFiles()),
                         [](const testing::TestParamInfo<TableFileCase>& info) { return info.param.baseName; });

class MapObjectFilesTest : public test::TableFileTest {};

TEST_F(MapObjectFilesTest, OperationFileHoldsAllThirtySixOmasBehindACountOfTwelve) {
  // Each OMA numbered in file order, at both ends of its blocks.
  uint8_t number = 0;
  // The 36 records get types 1 to 36 and, in omaTable[60], 199 down to 164. No two records are
  // alike, so a swapped or skipped one shows up in the comparison.
  for (auto& sideOmas : gameDatabase().omas) {
    for (OmaRecord& oma : sideOmas) {
      oma.omaType = ++number;
      oma.omaTable[60] = static_cast<uint8_t>(200 - number);
    }
  }
  const auto omas = gameDatabase().omas;
  ASSERT_TRUE(writeOmaFile());
  const std::vector<uint8_t> bytes = fileBytes("operation.tev");

  constexpr size_t kRecordBytes = kOmaRecordBytesWithoutName + kEmptyNameBytes;
  // The exact size rules out missing records as well as extra bytes after the last one.
  ASSERT_EQ(bytes.size(), kTableFileHeaderSize + kSideSlots * kOmasPerSide * kRecordBytes);
  // The version is the last word of the file header and the count word follows directly: offsets
  // 27 and 29 with the 29-byte header.
  EXPECT_EQ(test::wordAt(bytes, kDataFileHeaderSize - 2), kOmaFileVersion);
  // The count word is a fixed value, not the number of records that follow.
  EXPECT_EQ(test::wordAt(bytes, kDataFileHeaderSize), kOmaFileCountWord);
  size_t offset = kTableFileHeaderSize;
  for (const auto& sideOmas : omas) {
    for (const OmaRecord& oma : sideOmas) {
      // A record is its static block, its state block and then its name, with no padding between.
      // Serializing the blocks separately pins that order, which a round trip alone would not
      // notice if writer and reader changed together.
      std::vector<uint8_t> expected = test::writeBlock(oma, serializeOmaStatic);
      const std::vector<uint8_t> state = test::writeBlock(oma, serializeOmaState);
      expected.insert(expected.end(), state.begin(), state.end());
      expected.insert(expected.end(), kEmptyNameBytes, 0);
      EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + offset, bytes.begin() + offset + kRecordBytes), expected)
          << "OMA " << int{oma.omaType};
      offset += kRecordBytes;
    }
  }

  // Clearing first makes sure that the values compared below come from the file.
  gameDatabase().omas = {};
  ASSERT_TRUE(readOmaFile());
  EXPECT_EQ(gameDatabase().omas, omas);
}

std::vector<test::WindowCase> windowCases() {
  using test::windowCase;
  // The two number lists are the stored values and those expected after the read, in the order of
  // the fields. Columns lose 4 and rows lose 2, and a result below zero becomes 0: the supply
  // picture column 3 gives 0, not -1, and the alternate row 1 of a reinforcement gives 0.
  return {
      windowCase("objectives", &GameDatabase::objectives, writeObjectiveFile, readObjectiveFile,
                 {&ObjectiveRecord::column, &ObjectiveRecord::row}, {10, 5}, {6, 3}),
      // The drop hex is not a shifted field.
      windowCase("supply", &GameDatabase::supplySources, writeSupplyFile, readSupplyFile,
                 {&SupplySourceRecord::column, &SupplySourceRecord::row, &SupplySourceRecord::pictureColumn,
                  &SupplySourceRecord::pictureRow, &SupplySourceRecord::dropColumn},
                 {5, 6, 3, 9, 9}, {1, 4, 0, 7, 9}),
      windowCase("reinforce", &GameDatabase::reinforcements, writeReinforcementFile, readReinforcementFile,
                 {&ReinforcementRecord::column, &ReinforcementRecord::row, &ReinforcementRecord::alternateColumn,
                  &ReinforcementRecord::alternateRow, &ReinforcementRecord::objectiveColumn,
                  &ReinforcementRecord::objectiveRow},
                 {10, 5, 4, 1, 12, 9}, {6, 3, 0, 0, 8, 7}),
      windowCase("strong", &GameDatabase::strongPoints, writeStrongPointFile, readStrongPointFile,
                 {&StrongPointRecord::column, &StrongPointRecord::row, &StrongPointRecord::releaseColumn,
                  &StrongPointRecord::releaseRow},
                 {8, 4, 9, 5}, {4, 2, 5, 3}),
      windowCase("bridges", &GameDatabase::bridges, writeBridgeFile, readBridgeFile,
                 {&BridgeRecord::endColumn, &BridgeRecord::endRow, &BridgeRecord::endColumn2, &BridgeRecord::endRow2},
                 {6, 4, 7, 3}, {2, 2, 3, 1}),
  };
}

TEST_F(MapObjectFilesTest, WindowOffsetMovesEveryStoredHexIntoTheWindow) {
  for (const test::WindowCase& c : windowCases()) expectMovedIntoWindow(c);
}

TEST_F(MapObjectFilesTest, WindowOffsetMovesObjectivePixelsThirtyAColumnAndThirtyTwoARow) {
  const std::vector<std::pair<int16_t, int16_t>> stored = {{200, 50}, {100, 100}};
  // With an offset of 4 columns and 2 rows, x loses 4 * 30 = 120 and y loses 2 * 32 = 64. So (200,
  // 50) becomes (80, -14) and (100, 100) becomes (-20, 36), and the negative results are raised to
  // 0.
  const std::vector<std::pair<int16_t, int16_t>> expected = {{80, 0}, {0, 36}};
  for (const auto& [x, y] : stored) {
    ObjectiveRecord objective;
    objective.pixelX = x;
    objective.pixelY = y;
    gameDatabase().objectives.push_back(objective);
  }
  ASSERT_TRUE(writeObjectiveFile());
  // The offset is set after the write, so the shift seen below comes from the read alone.
  setWindowOffset(4, 2);
  ASSERT_TRUE(readObjectiveFile());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(gameDatabase().objectives.at(i).pixelX, expected[i].first) << i;
    EXPECT_EQ(gameDatabase().objectives.at(i).pixelY, expected[i].second) << i;
  }
}

// Strong points stored with country 3, picture 7 and the legacy flag, in a file of `version`.
std::vector<uint8_t> strongPointFile(int16_t version, const std::vector<uint8_t>& sides) {
  // Built from the block serializers instead of writeStrongPointFile, because the test has to
  // choose the version itself.
  return test::tableFileBytes(version, static_cast<int16_t>(sides.size()), [&sides](DataStream& out) {
    for (uint8_t side : sides) {
      StrongPointRecord strongPoint;
      strongPoint.side = side;
      strongPoint.country = 3;
      strongPoint.picture = 7;
      strongPoint.legacyFlag = 1;
      serializeStrongPointStatic(strongPoint, out);
      serializeStrongPointState(strongPoint, out);
    }
  });
}

TEST_F(MapObjectFilesTest, StrongPointsOfOtherVersionsTakeTheLastCountryOfTheirSide) {
  // The last country of side 1 is index 4 and that of side 2 is index 6. Side 0 has no country
  // here, which leads to kNoCountry.
  const std::array<uint8_t, kCountryCount> countrySides = {1, 1, 2, 2, 1, 2, 2};
  for (int country = 0; country < kCountryCount; ++country) {
    gameDatabase().countries[country].side = countrySides[country];
  }
  struct Expected {
    uint8_t country;
    uint8_t picture;
    uint8_t legacyFlag;
  };
  struct VersionCase {
    int16_t version;
    std::vector<Expected> bySide;  // strong points of side 1, side 2, side 0
  };
  const Expected stored{3, 7, 1};
  // Version 21 alone keeps the stored values. Both neighbours, 20 and 22, get the country from the
  // side, picture 1 and a cleared legacy flag, so the rule is a match on one version and not a
  // lower limit.
  const std::vector<VersionCase> cases = {
      {20, {{4, 1, 0}, {6, 1, 0}, {kNoCountry, 1, 0}}},
      {21, {stored, stored, stored}},
      {22, {{4, 1, 0}, {6, 1, 0}, {kNoCountry, 1, 0}}},
  };
  for (const VersionCase& c : cases) {
    SCOPED_TRACE(c.version);
    writeFileBytes("strong.tev", strongPointFile(c.version, {1, 2, 0}));
    ASSERT_TRUE(readStrongPointFile());
    // The database is not cleared between versions, so a size of 3 on each pass also shows that a
    // read replaces the table instead of appending.
    ASSERT_EQ(gameDatabase().strongPoints.size(), 3u);
    for (size_t i = 0; i < c.bySide.size(); ++i) {
      const StrongPointRecord& strongPoint = gameDatabase().strongPoints[i];
      EXPECT_EQ(strongPoint.country, c.bySide[i].country) << i;
      EXPECT_EQ(strongPoint.picture, c.bySide[i].picture) << i;
      EXPECT_EQ(strongPoint.legacyFlag, c.bySide[i].legacyFlag) << i;
    }
  }
}

TEST_F(MapObjectFilesTest, SecondExtensionIsReadWhenTheFirstIsMissing) {
  buildScenario();
  const std::vector<ObjectiveRecord> objectives = gameDatabase().objectives;
  ASSERT_TRUE(writeObjectiveFile());
  // Renaming leaves the same bytes under the second extension and nothing under the first, which
  // forces the fallback.
  std::filesystem::rename(temp.path() / "objectives.tev", temp.path() / "objectives.vts");
  gameDatabase().objectives.clear();
  ASSERT_TRUE(readObjectiveFile());
  EXPECT_EQ(gameDatabase().objectives, objectives);
}

}  // namespace
