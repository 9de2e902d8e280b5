/*
 * Checks the layout of the side, country rule and country table blocks, and how the rules differ
 * by file version. Small adapters give the serializers one record-and-stream form, so the same
 * helpers can measure a block, send it through a read and a write, or set one field and look for
 * its bytes. Version 21 stands for files with the short country rules and version 22 for those
 * with the full ones; writing uses the full form whatever the version. The indirect-fire bonus is
 * stored twice, which is why the rules do not simply come back byte for byte.
 */
#include "data/serializers/country_serializers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "support/files/block_round_trip.h"

using namespace vostrel;
using namespace vostrel::test;

namespace {

// Everything the two country blocks cover.
struct CountryData {
  // The serializers take the side rules and the countries as separate arguments. Holding them
  // together lets the helpers, which handle a single record, work on a whole block.
  SideRulesBlock sideRules;
  CountryRecords countries{};
};

// By the offsets tested below this is 14 + 2 * 296 + 7 * 100 = 1306 bytes. The short form has 64
// bytes for a country instead of 100, which makes 1054.
constexpr size_t kFullRulesBlockBytes =
    kWeatherRuleBytes + 2 * kSideRecordBlockBytes + kCountryCount * kCountryRulesBytes;
constexpr size_t kShortRulesBlockBytes =
    kWeatherRuleBytes + 2 * kSideRecordBlockBytes + kCountryCount * kShortCountryRulesBytes;

// Within a country rule block: the two copies of dugInIndirectFireBonus.
constexpr size_t kIndirectFireBonusOffset = 34;
constexpr size_t kIndirectFireBonusCopyOffset = 46;

// Passes both halves of the data on, so that the rules block can be bound to a version like the
// serializer of a single country.
void rulesBlock(CountryData& data, DataStream& stream, int16_t version) {
  serializeSideAndCountryRules(data.sideRules, data.countries, stream, version);
}

// This block takes no version, so the function already has the form the helpers need.
void tablesBlock(CountryData& data, DataStream& stream) {
  serializeWeatherAndCountryTables(data.sideRules, data.countries, stream);
}

// A serializer with the format version bound: a file's version for a reader.
template <typename Record>
auto ofVersion(void (*serialize)(Record&, DataStream&, int16_t), int16_t version) {
  // The function pointer and the version are captured by value, so the result can be kept as a
  // constant or inside a std::function.
  return [serialize, version](Record& record, DataStream& stream) { serialize(record, stream, version); };
}

const auto writtenRulesBlock = ofVersion(rulesBlock, kSideAndCountryRulesWriteVersion);
const auto writtenCountryRules = ofVersion(serializeCountryRules, kSideAndCountryRulesWriteVersion);

// What a default record gives back after reading `bytes` and being written again.
template <typename Record, typename Serialize>
std::vector<uint8_t> readThenWrite(std::span<const uint8_t> bytes, Serialize serialize) {
  // The record is value-initialised, so bytes that the serializer fails to read come back as
  // defaults and show up as a difference from the input.
  Record record{};
  // EXPECT is needed here because ASSERT macros return without a value and cannot be used in a
  // function that returns one.
  EXPECT_TRUE(readBlock(bytes, record, serialize));
  return writeBlock(record, serialize);
}

// The bytes a reader consumes from `bytes`, or nothing when it failed.
template <typename Record, typename Serialize>
std::optional<size_t> bytesRead(std::span<const uint8_t> bytes, Record& record, Serialize serialize) {
  // Works on the caller's record, so a test can look at the fields afterwards, including those the
  // reader should have left alone. Surplus input is not an error here; it shows in the returned
  // position.
  DataStream in = DataStream::reader(bytes);
  serialize(record, in);
  if (in.failed()) return std::nullopt;
  return in.position();
}

// A pattern block as it comes back: each country's second copy of the
// indirect-fire bonus overrides the first.
std::vector<uint8_t> withIndirectFireCopies(std::vector<uint8_t> bytes, size_t firstCountryOffset,
                                            size_t countryBytes) {
  // The range from the first country to the end must be a whole number of country blocks, or the
  // copy offset could run past the end. For the full rules block the loop visits 606, 706 and so
  // on up to 1206, and stops at 1306.
  for (size_t country = firstCountryOffset; country < bytes.size(); country += countryBytes) {
    bytes[country + kIndirectFireBonusOffset] = bytes[country + kIndirectFireBonusCopyOffset];
  }
  return bytes;
}

}  // namespace

TEST(CountrySerializers, BlocksHaveTheirSizes) {
  EXPECT_EQ(writeBlock(SideRecord{}, serializeSideRecord).size(), kSideRecordBlockBytes);
  EXPECT_EQ(writeBlock(CountryRecord{}, writtenCountryRules).size(), kCountryRulesBytes);
  EXPECT_EQ(writeBlock(CountryRecord{}, serializeCountryTableEntry).size(), kCountryTableEntryBytes);
  EXPECT_EQ(writeBlock(CountryData{}, writtenRulesBlock).size(), kFullRulesBlockBytes);
  EXPECT_EQ(writeBlock(CountryData{}, tablesBlock).size(), kWeatherAndCountryTablesBytes);
  // The sum is spelled out so that a change to one part cannot go unnoticed inside the constant:
  // 320 bytes of turn weather and 7 further bytes come before the countries, so the first country
  // starts at 327.
  EXPECT_EQ(kWeatherAndCountryTablesBytes, 320 + 1 + 1 + 1 + 4 + kCountryCount * kCountryTableEntryBytes);
}

// The version selects the layout for readers only. A writer that followed it for 21 would produce
// the short block.
TEST(CountrySerializers, WritersAlwaysWriteTheFullCountryRules) {
  for (int16_t version : {0, 21, 22}) {
    EXPECT_EQ(writeBlock(CountryData{}, ofVersion(rulesBlock, version)).size(), kFullRulesBlockBytes) << version;
  }
}

TEST(CountrySerializers, EveryByteReadIsWrittenBackInPlace) {
  const std::vector<uint8_t> side = patternBytes(kSideRecordBlockBytes);
  EXPECT_EQ(readThenWrite<SideRecord>(side, serializeSideRecord), side);

  const std::vector<uint8_t> tables = patternBytes(kWeatherAndCountryTablesBytes);
  // The tables hold no value twice, so the bytes must come back exactly as they were.
  EXPECT_EQ(readThenWrite<CountryData>(tables, tablesBlock), tables);

  const std::vector<uint8_t> rules = patternBytes(kFullRulesBlockBytes);
  CountryData data;
  // The block is read as the first version with full rules and written as the current one, so the
  // test also shows that both share one layout.
  ASSERT_TRUE(readBlock(rules, data, ofVersion(rulesBlock, kFirstVersionWithFullCountryRules)));
  const size_t firstCountry = kWeatherRuleBytes + 2 * kSideRecordBlockBytes;
  // The writer stores one member in both places, so the first copy in the output takes the value
  // that the second had in the input.
  EXPECT_EQ(writeBlock(data, writtenRulesBlock), withIndirectFireCopies(rules, firstCountry, kCountryRulesBytes));
}

// The copies at offsets 34 and 46 go into the same member in file order, so the later one wins: 3
// is read first and then replaced by 5.
TEST(CountrySerializers, TheSecondIndirectFireBonusCountsOnReading) {
  std::vector<uint8_t> bytes(kCountryRulesBytes, 0);
  bytes[kIndirectFireBonusOffset] = 3;
  bytes[kIndirectFireBonusCopyOffset] = 5;
  CountryRecord country;
  ASSERT_TRUE(readBlock(bytes, country, ofVersion(serializeCountryRules, 22)));
  EXPECT_EQ(country.dugInIndirectFireBonus, 5);
}

// The full size must be consumed exactly and one byte less must fail. Together these show that a
// reader neither stops early nor accepts a cut block.
TEST(CountrySerializers, ABlockOneByteShortFails) {
  struct Case {
    std::string block;
    std::function<std::optional<size_t>(std::span<const uint8_t>)> read;
    size_t size;
  };
  // Wraps a serializer so that blocks of different kinds fit one std::function type. The data is
  // created inside the inner lambda, so a failed read cannot affect the next one.
  const auto reader = [](auto serialize) {
    return [serialize](std::span<const uint8_t> bytes) {
      CountryData data;
      return bytesRead(bytes, data, serialize);
    };
  };
  const std::vector<Case> cases = {
      {"country tables", reader(tablesBlock), kWeatherAndCountryTablesBytes},
      {"rules of version 22", reader(ofVersion(rulesBlock, 22)), kFullRulesBlockBytes},
      {"rules of version 21", reader(ofVersion(rulesBlock, 21)), kShortRulesBlockBytes},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.read(patternBytes(c.size)), c.size) << c.block;
    EXPECT_EQ(c.read(patternBytes(c.size - 1)), std::nullopt) << c.block;
  }
}

// A file of version 21 ends a country's rules after 64 bytes. The fields that follow, from
// fortCombatShift at offset 64 on, must keep what the record held before.
TEST(CountrySerializers, OlderFilesHoldTheShortCountryRules) {
  CountryRecord country;
  country.fortCombatShift = 4;
  country.opPenaltyBonus = 2;
  country.airStrike2Range = 60;
  country.reserved14[4] = 0x77;
  const CountryRecord before = country;
  // The input has the full 100 bytes although 64 are wanted, so a reader that ignored the version
  // would succeed and be caught by the position and the kept fields.
  const std::vector<uint8_t> bytes = patternBytes(kCountryRulesBytes);

  EXPECT_EQ(bytesRead(bytes, country, ofVersion(serializeCountryRules, 21)), kShortCountryRulesBytes);
  EXPECT_EQ(country.side, bytes[0]);
  EXPECT_EQ(country.specialOverrunEffect, bytes[kShortCountryRulesBytes - 1]);
  EXPECT_EQ(country.fortCombatShift, before.fortCombatShift);
  EXPECT_EQ(country.opPenaltyBonus, before.opPenaltyBonus);
  EXPECT_EQ(country.airStrike2Range, before.airStrike2Range);
  EXPECT_EQ(country.reserved14, before.reserved14);
}

TEST(CountrySerializers, ShortCountryRulesFollowEachOtherInAnOldRulesBlock) {
  const std::vector<uint8_t> bytes = patternBytes(kShortRulesBlockBytes);
  CountryData data;
  ASSERT_TRUE(readBlock(bytes, data, ofVersion(rulesBlock, 21)));
  // The last country starts at 606 + 6 * 64 = 990 and ends with the block's last byte at 1053. A
  // reader stepping by the full 100 bytes would look for it at 1206, past the end.
  const size_t lastCountry = kWeatherRuleBytes + 2 * kSideRecordBlockBytes + 6 * kShortCountryRulesBytes;
  EXPECT_EQ(data.countries[6].side, bytes[lastCountry]);
  EXPECT_EQ(data.countries[6].specialOverrunEffect, bytes.back());
}

TEST(CountrySerializers, SideRecordStoresHiddenThresholdsByUnitType) {
  using R = SideRecord;
  // The thresholds are stored with the second index outermost: element [a][b] is at 6 + 4 * b + a,
  // so [3][0] is at 9 and [0][1] at 10. turnDistances runs the usual way, with [79][2] at 40 + 79
  // * 3 + 2 = 279.
  expectFieldsAtOffsets<R>(
      serializeSideRecord,
      {
          {"sidePictureLoaded", [](R& r) { r.sidePictureLoaded = 1; }, 0, {1}},
          {"hiddenThresholds[0][0]", [](R& r) { r.hiddenThresholds[0][0] = 2; }, 6, {2}},
          {"hiddenThresholds[3][0]", [](R& r) { r.hiddenThresholds[3][0] = 3; }, 9, {3}},
          {"hiddenThresholds[0][1]", [](R& r) { r.hiddenThresholds[0][1] = 4; }, 10, {4}},
          {"hiddenThresholds[1][5]", [](R& r) { r.hiddenThresholds[1][5] = 5; }, 6 + 4 * 5 + 1, {5}},
          {"minePenalty", [](R& r) { r.minePenalty = 6; }, 30, {6}},
          {"mineCombatShift", [](R& r) { r.mineCombatShift = -2; }, 34, {0xFE}},
          {"turnDistances[0][0]", [](R& r) { r.turnDistances[0][0] = 5; }, 40, {5}},
          {"turnDistances[79][2]", [](R& r) { r.turnDistances[79][2] = 7; }, 279, {7}},
          {"badAirPenalty", [](R& r) { r.badAirPenalty = {8, 4}; }, 283, {8, 4}},
          {"pointsForAllUnits", [](R& r) { r.pointsForAllUnits = 200; }, 287, {200}},
          {"reserved5[7]", [](R& r) { r.reserved5[7] = 9; }, 295, {9}},
      });
}

TEST(CountrySerializers, CountryRuleFieldsFollowTheFileOrder) {
  using R = CountryRecord;
  // The expected bytes for the doubled bonus also cover the eleven bytes between the copies, which
  // must stay 0. specialOverrunEffect at 63 is the last field of the short form and
  // fortCombatShift at 64 the first that only the full form has.
  expectFieldsAtOffsets<R>(
      writtenCountryRules,
      {
          {"side", [](R& r) { r.side = 2; }, 0, {2}},
          {"counterCellCount", [](R& r) { r.counterCellCount = 0x1234; }, 1, {0x34, 0x12}},
          {"reserved6", [](R& r) { r.reserved6 = 3; }, 3, {3}},
          {"dugInCombatShift", [](R& r) { r.dugInCombatShift = 4; }, 27, {4}},
          // Stored twice, eleven bytes apart.
          {"dugInIndirectFireBonus",
           [](R& r) { r.dugInIndirectFireBonus = 5; },
           kIndirectFireBonusOffset,
           {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}},
          {"tacticalShifts[6]", [](R& r) { r.tacticalShifts[6] = 14; }, 43, {14}},
          {"surrenderIsolatedChance", [](R& r) { r.surrenderIsolatedChance = 6; }, 45, {6}},
          {"majorCountry", [](R& r) { r.majorCountry = 1; }, 47, {1}},
          {"qualityChance[2]", [](R& r) { r.qualityChance[2] = 7; }, 51, {7}},
          {"specialAttackActive", [](R& r) { r.specialAttackActive = 1; }, 58, {1}},
          {"specialOverrunEffect", [](R& r) { r.specialOverrunEffect = 5; }, 63, {5}},
          {"fortCombatShift", [](R& r) { r.fortCombatShift = 3; }, 64, {3}},
          {"opPenaltyBonus", [](R& r) { r.opPenaltyBonus = 4; }, 69, {4}},
          {"airStrike1Active", [](R& r) { r.airStrike1Active = 1; }, 72, {1}},
          {"airStrike1Range", [](R& r) { r.airStrike1Range = 90; }, 80, {90}},
          {"airStrike2Active", [](R& r) { r.airStrike2Active = 1; }, 86, {1}},
          {"reserved14[4]", [](R& r) { r.reserved14[4] = 8; }, 99, {8}},
      });
}

TEST(CountrySerializers, RulesBlockPlacesWeatherSidesAndCountries) {
  using R = CountryData;
  // An empty byte list marks a field that this block does not store. The other offsets follow from
  // the part sizes: the allied side starts at 14 + 296 = 310, the countries at 310 + 296 = 606,
  // and the last byte is 606 + 6 * 100 + 99 = 1305.
  expectFieldsAtOffsets<R>(
      writtenRulesBlock,
      {
          {"heavyCongestion", [](R& r) { r.sideRules.weather.heavyCongestion = 1; }, 0, {1}},
          {"weather reserved4", [](R& r) { r.sideRules.weather.reserved4 = 2; }, 13, {2}},
          {"weather reserved5 is not stored", [](R& r) { r.sideRules.weather.reserved5 = {3, 4}; }, 0, {}},
          {"axisRules.sidePictureLoaded", [](R& r) { r.sideRules.axisRules.sidePictureLoaded = 5; }, 14, {5}},
          {"alliedRules.sidePictureLoaded", [](R& r) { r.sideRules.alliedRules.sidePictureLoaded = 6; }, 310, {6}},
          {"alliedRules.reserved5[7]", [](R& r) { r.sideRules.alliedRules.reserved5[7] = 7; }, 605, {7}},
          {"countries[0].side", [](R& r) { r.countries[0].side = 1; }, 606, {1}},
          {"countries[1].side", [](R& r) { r.countries[1].side = 2; }, 706, {2}},
          {"countries[6].reserved14[4]", [](R& r) { r.countries[6].reserved14[4] = 9; }, 1305, {9}},
      });
}

TEST(CountrySerializers, TablesBlockPlacesWeatherAndCountryStates) {
  using R = CountryData;
  constexpr size_t kFirstCountry = 327;
  constexpr size_t kFirstAsset = kFirstCountry + 5;
  // One asset kind is a count of 2 bytes followed by four slots of 6 bytes, a slot being its value
  // and the two words of its target. Slots and targets are thus interleaved in the file, although
  // they are separate arrays in the record.
  constexpr size_t kAssetKindBytes = 26;
  // A country entry takes 1608 - 327 = 1281 bytes, so the last byte of country 6 is at 327 + 6 *
  // 1281 + 1280 = 9293. Only the first byte of reserved5 is stored, and it closes the entry.
  expectFieldsAtOffsets<R>(
      tablesBlock,
      {
          {"turnWeather[0][0]", [](R& r) { r.sideRules.weather.turnWeather[0][0] = 1; }, 0, {1}},
          {"turnWeather[79][3]", [](R& r) { r.sideRules.weather.turnWeather[79][3] = 2; }, 319, {2}},
          {"alliedDeactivationPoints", [](R& r) { r.sideRules.weather.alliedDeactivationPoints = 3; }, 320, {3}},
          {"axisDeactivationPoints", [](R& r) { r.sideRules.weather.axisDeactivationPoints = 4; }, 321, {4}},
          {"weather reserved2[1]", [](R& r) { r.sideRules.weather.reserved2[1] = 0x1234; }, 325, {0x34, 0x12}},
          {"weather rules are not stored", [](R& r) { r.sideRules.weather.heavyCongestion = 5; }, 0, {}},
          {"mechanizedReplacementFlag", [](R& r) { r.countries[0].mechanizedReplacementFlag = 6; }, 331, {6}},
          {"assetCounts[0]", [](R& r) { r.countries[0].assetCounts[0] = 0x0102; }, kFirstAsset, {0x02, 0x01}},
          {"assetSlots[0][0]", [](R& r) { r.countries[0].assetSlots[0][0] = 3; }, kFirstAsset + 2, {3}},
          {"assetTargets[0][0]",
           [](R& r) { r.countries[0].assetTargets[0][0] = {0x0A0B, 0x0C0D}; },
           kFirstAsset + 4,
           {0x0B, 0x0A, 0x0D, 0x0C}},
          {"assetSlots[0][1]", [](R& r) { r.countries[0].assetSlots[0][1] = 2; }, kFirstAsset + 8, {2}},
          {"assetCounts[1]", [](R& r) { r.countries[0].assetCounts[1] = 7; }, kFirstAsset + kAssetKindBytes, {7}},
          {"assetTargets[7][3].row",
           [](R& r) { r.countries[0].assetTargets[7][3].row = -2; },
           kFirstAsset + 7 * kAssetKindBytes + 2 + 3 * 6 + 4,
           {0xFE, 0xFF}},
          {"infantryPool", [](R& r) { r.countries[0].infantryPool = 200; }, 541, {200}},
          {"turnTable[0][0]", [](R& r) { r.countries[0].turnTable[0][0] = 8; }, 545, {8}},
          {"turnTable[79][12]", [](R& r) { r.countries[0].turnTable[79][12] = 9; }, 1584, {9}},
          {"lastSelectedUnit", [](R& r) { r.countries[0].lastSelectedUnit = 0x0304; }, 1585, {0x04, 0x03}},
          {"finderMode", [](R& r) { r.countries[0].finderMode = 10; }, 1589, {10}},
          {"surrenderObjectiveHeld", [](R& r) { r.countries[0].surrenderObjectiveHeld = 1; }, 1606, {1}},
          {"reserved5[0]", [](R& r) { r.countries[0].reserved5[0] = 11; }, 1607, {11}},
          {"reserved5[1] is not stored", [](R& r) { r.countries[0].reserved5[1] = 12; }, 0, {}},
          {"country rules are not stored", [](R& r) { r.countries[0].side = 2; }, 0, {}},
          {"countries[1] starts", [](R& r) { r.countries[1].infantryReplacementFlag = 13; }, 1608, {13}},
          {"countries[6].reserved5[0]", [](R& r) { r.countries[6].reserved5[0] = 14; }, 9293, {14}},
      });
}
