/*
 * Covers writing and reading the rule tables: unknown types, terrain types, combat results tables
 * and AI regions. Writers and readers share the global gameDatabase(), and the files lie in the
 * temporary folder of the fixture. Two parameterized tests treat the four tables alike; the others
 * build or alter file bytes to reach old versions, wrong counts and short files. The last test
 * reads the same bytes under both extensions to show that the extension alone decides whether
 * values are converted.
 */
#include "data/files/tables/rule_table_files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/serializers/ai_region_serializer.h"
#include "data/serializers/data_file_header.h"
#include "data/game_database.h"
#include "data/serializers/rule_table_serializers.h"
#include "support/files/table_file_cases.h"

using namespace vostrel;
using test::OnFailure;
using test::TableFileCase;
using test::tableFileCase;

namespace {

// Terrain types differ from the other rows: a failed read keeps their earlier values, while the
// other three tables end up empty.
std::vector<TableFileCase> ruleTableFiles() {
  return {
      tableFileCase(std::string(kUnknownTypeFileName), writeUnknownTypeFile, readUnknownTypeFile,
                    &GameDatabase::unknownTypes, OnFailure::Emptied, true, "Unidentified Battalion"),
      tableFileCase(std::string(kTerrainTypeFileName), writeTerrainTypeFile, readTerrainTypeFile,
                    &GameDatabase::terrainTypes, OnFailure::Kept, false, "Minor River"),
      tableFileCase(std::string(kCrtFileName), writeCrtFile, readCrtFile, &GameDatabase::crts, OnFailure::Emptied,
                    true, "Assault"),
      tableFileCase(std::string(kAiRegionFileName), writeAiRegionFile, readAiRegionFile, &GameDatabase::aiRegions,
                    OnFailure::Emptied, true, "River Crossing"),
  };
}

class RuleTableFileTest : public test::TableFileTest, public testing::WithParamInterface<TableFileCase> {};

TEST_P(RuleTableFileTest, RoundTripKeepsEveryField) {
  buildScenario();
  // A copy, because the read puts its results into the same global database.
  const GameDatabase expected = gameDatabase();
  expectRoundTrip(GetParam(), expected);
}

TEST_P(RuleTableFileTest, CorruptFileFailsCleanly) { expectCorruptFilesFail(GetParam()); }

INSTANTIATE_TEST_SUITE_P(RuleTableFiles, RuleTableFileTest, testing::ValuesIn(ruleTableFiles()),
                         [](const testing::TestParamInfo<TableFileCase>& info) { return info.param.baseName; });

class RuleTableFilesTest : public test::TableFileTest {};

TEST_F(RuleTableFilesTest, TerrainFileAlwaysHoldsThirtyTypesWhateverItsCount) {
  buildScenario();
  const auto terrainTypes = gameDatabase().terrainTypes;
  ASSERT_TRUE(writeTerrainTypeFile());
  const std::vector<uint8_t> bytes = fileBytes("terrainData.tev");
  EXPECT_EQ(test::wordAt(bytes, kDataFileHeaderSize - 2), kTerrainTypeFileVersion);
  EXPECT_EQ(test::wordAt(bytes, kDataFileHeaderSize), kTerrainTypeCount);

  // A count of 0 with all records still in place: a reader that followed the count would load
  // nothing and leave the cleared table as it is.
  writeFileBytes("terrainData.tev", test::withCount(bytes, 0));
  gameDatabase().terrainTypes = {};
  ASSERT_TRUE(readTerrainTypeFile());
  EXPECT_EQ(gameDatabase().terrainTypes, terrainTypes);
}

TEST_F(RuleTableFilesTest, TerrainTypesKeepTheirValuesWhenTheFileEndsEarly) {
  buildScenario();
  ASSERT_TRUE(writeTerrainTypeFile());
  const std::vector<uint8_t> bytes = fileBytes("terrainData.tev");
  // With just the last byte missing, nearly everything can be read before the failure. A reader
  // that stored records as it went would have replaced most of the table by then.
  writeFileBytes("terrainData.tev", test::cutTo(bytes, bytes.size() - 1));
  // These values differ from those in the file, so a partial overwrite would be visible.
  for (TerrainTypeRecord& terrain : gameDatabase().terrainTypes) {
    terrain.name = "Previous";
    terrain.moveCostGood[0] = 99;
  }
  const auto previous = gameDatabase().terrainTypes;
  EXPECT_FALSE(readTerrainTypeFile());
  EXPECT_EQ(gameDatabase().terrainTypes, previous);
}

TEST_F(RuleTableFilesTest, UnknownTypesOfOlderFilesAreNotRead) {
  UnknownTypeRecord stored;
  stored.typeId = 9;
  stored.name = "Stored Type";
  for (const int16_t version : {int16_t{29}, int16_t{30}}) {
    SCOPED_TRACE(version);
    writeFileBytes("unknown.tev", test::tableFileBytes(version, 1, [&stored](DataStream& out) {
                     serializeUnknownType(stored, out);
                     // The name is a text of its own after the block; serializeUnknownType does
                     // not write it.
                     serializeString(out, stored.name);
                   }));
    // Two default records stand in the table beforehand. A refused file must remove them, and an
    // accepted one must replace them with the single stored record.
    gameDatabase().unknownTypes = {UnknownTypeRecord{}, UnknownTypeRecord{}};
    const bool read = readUnknownTypeFile();
    EXPECT_EQ(read, version >= kOldestUnknownTypeFileVersion);
    EXPECT_EQ(gameDatabase().unknownTypes,
              read ? std::vector<UnknownTypeRecord>{stored} : std::vector<UnknownTypeRecord>{});
  }
}

TEST_F(RuleTableFilesTest, RegionsOfFilesWithoutBlocksAreNumberedByIndexAndKeepTheirNames) {
  const std::vector<std::string> names = {"North", "Centre", "South"};
  writeFileBytes("region.tev", test::tableFileBytes(kLastVersionWithoutRegionBlocks, 3, [&names](DataStream& out) {
                   // The loop copies each name, because the list is const and the serializer is
                   // handed a string it can modify.
                   for (std::string name : names) serializeString(out, name);
                 }));
  ASSERT_TRUE(readAiRegionFile());
  ASSERT_EQ(gameDatabase().aiRegions.size(), names.size());
  for (size_t index = 0; index < names.size(); ++index) {
    // Such a file holds nothing but names, so the number comes from the position, 0 to 2, and the
    // other fields keep their defaults.
    AiRegionRecord expected;
    expected.regionNumber = static_cast<uint8_t>(index);
    expected.regionName = names[index];
    EXPECT_EQ(gameDatabase().aiRegions[index], expected) << index;
  }
}

TEST_F(RuleTableFilesTest, RegionHexMovesIntoTheWindow) {
  // Column 6 less 4 gives 2; row 1 less 2 would be -1 and stops at 0.
  expectMovedIntoWindow(test::windowCase("region", &GameDatabase::aiRegions, writeAiRegionFile, readAiRegionFile,
                                         {&AiRegionRecord::regionColumn, &AiRegionRecord::regionRow}, {6, 1},
                                         {2, 0}));
}

// A table written with values that the conversion of second-extension files
// changes, and the check of one read of it.
struct ConvertedFileCase {
  // Without extension; the test appends the first or the second one.
  std::string baseName;
  std::function<void()> store;
  bool (*write)();
  bool (*read)();
  // Gets true for a read of the second extension, where converted values are expected.
  std::function<void(bool converted)> expectRead;
};

// First odds column 3 moves the columns down by 2, so the result stored in column 2 arrives in
// column 0 along with its odds of 4, and table type 4 becomes 1. For terrain type 7 the side 2
// values 4 and 5 replace 1 and 2. The stored numbers are chosen so that each checked field differs
// between the two reads.
std::vector<ConvertedFileCase> convertedFileCases() {
  return {
      {"crtData",
       [] {
         CrtRecord crt;
         crt.firstOddsColumn = 3;
         crt.tableType = 4;
         crt.attackerResults[2][0] = 1;
         gameDatabase().crts = {crt};
       },
       writeCrtFile, readCrtFile,
       [](bool converted) {
         const CrtRecord& crt = gameDatabase().crts.at(0);
         EXPECT_EQ(crt.firstOddsColumn, converted ? 0 : 3);
         EXPECT_EQ(crt.tableType, converted ? 1 : 4);
         EXPECT_EQ(crt.attackerResults[0][0], converted ? 1 : 0);
         EXPECT_EQ(crt.columnOdds[0], converted ? 4 : 0);
       }},
      {"terrainData",
       [] {
         TerrainTypeRecord& terrain = gameDatabase().terrainTypes[7];
         terrain.crtGoodSide2 = 4;
         terrain.crtBadSide2 = 5;
         terrain.crtGood = 1;
         terrain.crtBad = 2;
       },
       writeTerrainTypeFile, readTerrainTypeFile,
       [](bool converted) {
         const TerrainTypeRecord& terrain = gameDatabase().terrainTypes[7];
         EXPECT_EQ(terrain.crtGood, converted ? 4 : 1);
         EXPECT_EQ(terrain.crtBad, converted ? 5 : 2);
       }},
  };
}

TEST_F(RuleTableFilesTest, OnlySecondExtensionFilesAreConverted) {
  for (const ConvertedFileCase& c : convertedFileCases()) {
    SCOPED_TRACE(c.baseName);
    c.store();
    ASSERT_TRUE(c.write());
    const std::filesystem::path first = temp.path() / (c.baseName + ".tev");
    const std::filesystem::path second = temp.path() / (c.baseName + ".vts");

    // The plain read comes first and leaves unconverted values in the database, so the converted
    // ones seen later can only come from the second read.
    ASSERT_TRUE(c.read());
    c.expectRead(false);

    // A rename keeps the bytes identical, which leaves the extension as the sole difference.
    std::filesystem::rename(first, second);
    ASSERT_TRUE(c.read());
    c.expectRead(true);
    std::filesystem::remove(second);
  }
}

}  // namespace
