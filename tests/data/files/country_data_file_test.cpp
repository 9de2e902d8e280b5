/*
 * Checks that the country data file carries the side rules and the country records through a write
 * and a read, and what happens with older versions, the second file extension and damaged files.
 * The tests fill the two parts of the global game database, call the writer or reader, and compare
 * the database or the bytes afterwards. Files of other versions are built in memory from the same
 * serializers and then trimmed to the older layout. A failed read must leave both parts as they
 * were, even when the fault lies near the end of the file.
 */
#include "data/files/tables/country_data_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/serializers/data_file_header.h"
#include "data/game_database.h"
#include "support/files/block_round_trip.h"
#include "support/files/scenario_folder_fixture.h"

using namespace vostrel;

namespace {

// The offsets follow the file's order: header, weather and country tables, weather rule, two side
// blocks, one rule block for each country, then the texts. They hold for full-size rule blocks, so
// they fit a version 21 file only before its blocks are shortened.
constexpr size_t kRulesOffset = kTableFileHeaderSize + kWeatherAndCountryTablesBytes;
constexpr size_t kFirstCountryRulesOffset = kRulesOffset + kWeatherRuleBytes + 2 * kSideRecordBlockBytes;
constexpr size_t kFirstTextOffset = kFirstCountryRulesOffset + kCountryCount * kCountryRulesBytes;

// The two parts of the game database that this file fills, held together so that a test can set
// and compare them as one.
struct CountryData {
  SideRulesBlock sideRules;
  CountryRecords countries{};
};

// Every field distinct: the numbers from a byte pattern read through the two
// blocks, every text its own.
CountryData distinctCountryData() {
  CountryData data;
  // The pattern has exactly the length of both numeric blocks, and the two serializers must
  // consume it in file order. A block that grew without its size constant would run past the end
  // and set the failed state.
  const std::vector<uint8_t> pattern =
      test::patternBytes(kWeatherAndCountryTablesBytes + kWeatherRuleBytes + 2 * kSideRecordBlockBytes +
                         kCountryCount * kCountryRulesBytes);
  DataStream in = DataStream::reader(pattern);
  serializeWeatherAndCountryTables(data.sideRules, data.countries, in);
  serializeSideAndCountryRules(data.sideRules, data.countries, in, kCountryDataVersion);
  EXPECT_FALSE(in.failed());
  SideRulesBlock& rules = data.sideRules;
  rules.goodGroundName = "good ground";
  rules.badGroundName = "bad ground";
  rules.goodAirName = "good air";
  rules.badAirName = "bad air";
  rules.drawText = "draw";
  rules.marginalVictoryText = "marginal";
  rules.decisiveVictoryText = "decisive";
  rules.axisName = "Axis";
  rules.alliedName = "Allies";
  for (int c = 0; c < kCountryCount; ++c) {
    const std::string n = std::to_string(c);
    rules.countryNames[c] = "name" + n;
    rules.countryTexts2[c] = "special" + n;
    rules.countryTexts3[c] = "third" + n;
    rules.countryTexts4[c] = "fourth" + n;
  }
  return data;
}

void putIntoDataSet(const CountryData& data) {
  gameDatabase().sideRules = data.sideRules;
  gameDatabase().countries = data.countries;
}

// A file of `version` as a writer of that version lays it out: country rule
// blocks of files before 22 are 64 bytes, and only version 22 has the third
// and fourth country texts.
std::vector<uint8_t> countryFileBytes(int16_t version, CountryData data) {
  std::vector<uint8_t> bytes = test::dataFileBytes(version, true, [&](DataStream& out) {
    serializeCountryData(data.sideRules, data.countries, out, version);
  });
  // The serializer lays out full-size rule blocks here, so the bytes an older file lacks are cut
  // from the end of each block.
  if (version < kFirstVersionWithFullCountryRules) {
    // The loop runs from the last country to the first because an erase moves everything behind
    // it. Going forward, the cut for country 0 would shift country 1 and make its computed end
    // wrong. The test before the decrement also lets the unsigned index stop after 0 without
    // wrapping.
    for (size_t country = kCountryCount; country-- > 0;) {
      const auto blockEnd = bytes.begin() + static_cast<std::ptrdiff_t>(kFirstCountryRulesOffset +
                                                                          (country + 1) * kCountryRulesBytes);
      bytes.erase(blockEnd - (kCountryRulesBytes - kShortCountryRulesBytes), blockEnd);
    }
  }
  return bytes;
}

using CountryDataFileTest = test::ScenarioFolderTest;

}  // namespace

TEST_F(CountryDataFileTest, RoundTripKeepsEveryFieldAndByte) {
  const CountryData data = distinctCountryData();
  putIntoDataSet(data);
  ASSERT_TRUE(writeCountryDataFile());
  const std::vector<uint8_t> written = fileBytes("countryData.tev");
  ASSERT_GT(written.size(), kFirstTextOffset);
  DataStream in = DataStream::reader(written);
  EXPECT_EQ(readDataFileHeader(in).version, kCountryDataVersion);
  // Starts at -1 so that the 0 expected below must have been read from the file.
  int16_t count = -1;
  in.value(count);
  EXPECT_EQ(count, 0);
  ASSERT_TRUE(in.seek(kFirstTextOffset));
  std::string firstText;
  readString(in, firstText);
  EXPECT_EQ(firstText, "good ground");

  resetGameGlobals();
  // The reset covers the folder settings too, so the scenario folder is set again before the read.
  folders().scenarioFolder = temp.path().string();
  ASSERT_TRUE(readCountryDataFile());
  EXPECT_EQ(gameDatabase().sideRules, data.sideRules);
  EXPECT_EQ(gameDatabase().countries, data.countries);
  // Writing once more compares the bytes as well, which would show a stored value that the field
  // comparison misses.
  ASSERT_TRUE(writeCountryDataFile());
  EXPECT_EQ(fileBytes("countryData.tev"), written);
}

TEST_F(CountryDataFileTest, Version21KeepsTheTextsAndRulesItLacks) {
  CountryData fromFile = distinctCountryData();
  // The file's values are set apart from those already in the database, so each check below can
  // tell which of the two a value came from.
  for (CountryRecord& country : fromFile.countries) country.side = 2;
  for (std::string& name : fromFile.sideRules.countryNames) name += " from the file";
  writeFileBytes("countryData.tev", countryFileBytes(21, fromFile));
  CountryData before;
  for (int c = 0; c < kCountryCount; ++c) {
    before.sideRules.countryTexts3[c] = "kept third";
    before.sideRules.countryTexts4[c] = "kept fourth";
    // These two fields belong to the part of the rule block that version 21 lacks, so their
    // earlier values must survive the read.
    before.countries[c].fortCombatShift = 9;
    before.countries[c].airStrike2Range = 8;
  }
  putIntoDataSet(before);

  ASSERT_TRUE(readCountryDataFile());
  const SideRulesBlock& rules = gameDatabase().sideRules;
  for (int c = 0; c < kCountryCount; ++c) {
    EXPECT_EQ(rules.countryNames[c], fromFile.sideRules.countryNames[c]);
    EXPECT_EQ(rules.countryTexts2[c], fromFile.sideRules.countryTexts2[c]);
    EXPECT_EQ(rules.countryTexts3[c], "kept third");
    EXPECT_EQ(rules.countryTexts4[c], "kept fourth");
    const CountryRecord& country = gameDatabase().countries[c];
    EXPECT_EQ(country.side, 2);
    EXPECT_EQ(country.specialOverrunEffect, fromFile.countries[c].specialOverrunEffect);
    EXPECT_EQ(country.fortCombatShift, 9);
    EXPECT_EQ(country.airStrike2Range, 8);
  }
  // This text lies behind the shortened rule blocks; reading it correctly shows that the reader
  // stepped by the short size.
  EXPECT_EQ(rules.decisiveVictoryText, "decisive");
}

TEST_F(CountryDataFileTest, SecondExtensionFileLosesFortValuesAndOperationPenaltyBonus) {
  const CountryData data = distinctCountryData();
  const std::vector<uint8_t> bytes = countryFileBytes(kCountryDataVersion, data);
  for (const char* fileName : {"countryData.vts", "countryData.tev"}) {
    // Removes the file of the previous round, so that each round has just one file to find.
    placeFile("countryData.vts", std::nullopt);
    writeFileBytes(fileName, bytes);
    putIntoDataSet(CountryData{});
    ASSERT_TRUE(readCountryDataFile()) << fileName;
    const bool secondExtension = std::string(fileName).ends_with("vts");
    for (int c = 0; c < kCountryCount; ++c) {
      const CountryRecord& read = gameDatabase().countries[c];
      const CountryRecord& stored = data.countries[c];
      // The first element names std::pair, which lets the bare braces after it take the same type.
      for (const auto& [value, original] :
           {std::pair{read.fortCombatShift, stored.fortCombatShift}, {read.fortStrengthBonus, stored.fortStrengthBonus},
            {read.fortHiddenBonus, stored.fortHiddenBonus}, {read.fortIndirectFireBonus, stored.fortIndirectFireBonus},
            {read.fortRetreatBonus, stored.fortRetreatBonus}, {read.opPenaltyBonus, stored.opPenaltyBonus}}) {
        // A stored zero would let the second extension case pass without anything having been
        // cleared.
        ASSERT_NE(original, 0);
        EXPECT_EQ(value, secondExtension ? 0 : original) << fileName << " country " << c;
      }
      // Neighbouring values that must survive under both extensions, so that the clearing stays
      // limited to the six fields above.
      EXPECT_EQ(read.airStrike1Active, stored.airStrike1Active) << fileName;
      EXPECT_EQ(read.dugInRetreatBonus, stored.dugInRetreatBonus) << fileName;
    }
  }
}

TEST_F(CountryDataFileTest, MissingOrBadFileFailsAndKeepsThePreviousValues) {
  // The cases fail at ever later points. The negative length sits in the fourth text of country 6,
  // when all numbers and most texts have already been decoded. A missing file is a failure here,
  // whereas the battle file may be absent.
  const std::vector<uint8_t> good = countryFileBytes(kCountryDataVersion, distinctCountryData());
  const std::vector<test::FileCase> cases = {
      {"missing", std::nullopt},
      {"cut in the tables", test::cutTo(good, kTableFileHeaderSize + 500)},
      {"cut in the rules", test::cutTo(good, kFirstCountryRulesOffset + 10)},
      {"cut in the texts", test::cutTo(good, good.size() - 1)},
      {"text length 300", test::withTextLength(good, "marginal", 300)},
      {"negative text length", test::withTextLength(good, "fourth6", -1)},
  };
  for (const test::FileCase& c : cases) {
    placeFile("countryData.tev", c.bytes);
    CountryData before;
    // One marker in each of the two parts, so that a read storing just one of them is noticed.
    before.sideRules.axisName = "previous";
    before.countries[3].side = 1;
    putIntoDataSet(before);

    EXPECT_FALSE(readCountryDataFile()) << c.name;
    EXPECT_EQ(gameDatabase().sideRules, before.sideRules) << c.name;
    EXPECT_EQ(gameDatabase().countries, before.countries) << c.name;
  }
}
