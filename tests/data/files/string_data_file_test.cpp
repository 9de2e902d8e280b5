/*
 * Checks the string data file: the round trip, the order of the texts, the layouts of older
 * versions, damaged input and loading from the working folder. The tests fill the global string
 * tables with texts that name their own place, so a text that lands in the wrong slot is noticed.
 * Reading replaces the global tables, and a failed read must leave them empty, so several tests
 * fill them beforehand to prove that old contents do not survive.
 */
#include "data/files/string_data_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/serializers/data_file_header.h"
#include "data/game_database.h"
#include "data/serializers/string_index_serializer.h"
#include "support/files/scenario_folder_fixture.h"

using namespace vostrel;

namespace {

// The index stands between the header and the texts: two bytes for each message, then two for each
// option word of each side slot.
constexpr size_t kIndexBytes = kTurnMessages * 2 + kSideSlots * kSideOptionWords * 2;
constexpr int kTextCount = 6 * kStringTableEntries + kTurnTableEntries + kScenarioDescriptionLines +
                           kTurnMessages * kTurnMessageLines + kSideTextGroups * kSideTextItems * kSideTextLines;

// Unused places become 0, so tag("turn", 7) gives "turn7.0.0" and tag("side", 0, 3, 3) gives
// "side0.3.3".
std::string tag(const char* kind, int a, int b = 0, int c = 0) {
  return std::string(kind) + std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(c);
}

// Every text names its own place; the numbers differ too.
GameStringTables distinctStrings() {
  GameStringTables strings;
  // The six tables are separate members, and the pointers let one loop fill them by number.
  StringTable* tables[] = {&strings.stringTable0, &strings.stringTable1, &strings.stringTable2,
                           &strings.stringTable3, &strings.stringTable4, &strings.stringTable5};
  for (int t = 0; t < 6; ++t) {
    for (int e = 0; e < kStringTableEntries; ++e) (*tables[t])[e] = tag("table", t, e);
  }
  for (int i = 0; i < kTurnTableEntries; ++i) strings.turnTexts[i] = tag("turn", i);
  for (int i = 0; i < kScenarioDescriptionLines; ++i) strings.scenarioDescription[i] = tag("description", i);
  for (int m = 0; m < kTurnMessages; ++m) {
    // Counting from 1 keeps each stored turn different from the 0 of an empty entry, which the
    // tests of older versions look for.
    strings.messageTurn[m] = static_cast<uint8_t>(m + 1);
    strings.messageSide[m] = static_cast<uint8_t>(m % 2 + 1);
    for (int l = 0; l < kTurnMessageLines; ++l) strings.messageLines[m][l] = tag("message", m, l);
  }
  for (int g = 0; g < kSideTextGroups; ++g) {
    for (int i = 0; i < kSideTextItems; ++i) {
      for (int l = 0; l < kSideTextLines; ++l) strings.sideTexts[g][i][l] = tag("side", g, i, l);
    }
  }
  for (int slot = 0; slot < kSideSlots; ++slot) {
    for (int word = 0; word < kSideOptionWords; ++word) {
      // The flags run 100 above the defaults, so a value that ends up in the other array is
      // noticed.
      strings.gameOptionDefaults[slot][word] = static_cast<int16_t>(slot * 10 + word);
      strings.gameOptionFlags[slot][word] = static_cast<uint8_t>(100 + slot * 10 + word);
    }
  }
  return strings;
}

// Builds a file in the layout of the given version. The tables are a copy, so the serializer gets
// an object it may change without touching the caller's.
std::vector<uint8_t> stringFileBytes(int16_t version, GameStringTables strings) {
  return test::dataFileBytes(version, true,
                             [&](DataStream& out) { serializeStringData(strings, out, version); });
}

// The texts of a current file in stored order.
std::vector<std::string> storedTexts(const std::vector<uint8_t>& file) {
  DataStream in = DataStream::reader(file);
  // Skips the header and the index, whose size here is that of the current layout only.
  in.seek(kTableFileHeaderSize + kIndexBytes);
  std::vector<std::string> texts;
  // Stops on a failed read as well, since the remaining bytes might then never run out.
  while (in.remaining() > 0 && !in.failed()) {
    texts.emplace_back();
    readString(in, texts.back());
  }
  return texts;
}

class StringDataFileTest : public test::ScenarioFolderTest {
protected:
  void TearDown() override {
    // The working folder belongs to the whole process. It is put back before the base class cleans
    // up, or later tests would start inside a folder that is about to go.
    std::filesystem::current_path(startFolder);
    test::ScenarioFolderTest::TearDown();
  }

  // Set when the fixture is constructed, and so before a test body can change the working folder.
  const std::filesystem::path startFolder = std::filesystem::current_path();
};

TEST_F(StringDataFileTest, RoundTripKeepsEveryTextAndByte) {
  gameDatabase().gameStrings = distinctStrings();
  ASSERT_TRUE(writeStringDataFile());
  const std::vector<uint8_t> written = fileBytes("stringData.tev");
  DataStream in = DataStream::reader(written);
  EXPECT_EQ(readDataFileHeader(in).version, kStringDataVersion);

  // Emptied so that the texts compared below can only come from the file.
  gameDatabase().gameStrings = GameStringTables{};
  ASSERT_TRUE(readStringDataFile());
  EXPECT_EQ(gameDatabase().gameStrings, distinctStrings());
  ASSERT_TRUE(writeStringDataFile());
  // Writing what was read must give the same bytes, which also covers stored data that the
  // comparison of the tables would not show.
  EXPECT_EQ(fileBytes("stringData.tev"), written);
}

TEST_F(StringDataFileTest, TextsAreStoredInTheFilesOrder) {
  gameDatabase().gameStrings = distinctStrings();
  ASSERT_TRUE(writeStringDataFile());
  const std::vector<std::string> texts = storedTexts(fileBytes("stringData.tev"));
  ASSERT_EQ(texts.size(), static_cast<size_t>(kTextCount));
  // The six tables side by side.
  EXPECT_EQ(texts[0], tag("table", 0, 0));
  EXPECT_EQ(texts[5], tag("table", 5, 0));
  // The tables are interleaved: entry e of table t is text 6 * e + t, so entry 1 of table 0 is
  // text 6 and entry 31 of table 5 is text 191.
  EXPECT_EQ(texts[6], tag("table", 0, 1));
  EXPECT_EQ(texts[191], tag("table", 5, 31));
  // The six tables of 32 entries take 192 texts, the turn texts the next 80 and the description
  // 10, which puts the first message at 282.
  EXPECT_EQ(texts[192], tag("turn", 0));
  EXPECT_EQ(texts[272], tag("description", 0));
  // Messages item by item.
  EXPECT_EQ(texts[282], tag("message", 0, 0));
  // Each message has ten lines, so the next one begins ten texts later.
  EXPECT_EQ(texts[292], tag("message", 1, 0));
  // Side texts: groups and items last first, lines first first.
  EXPECT_EQ(texts[922], tag("side", 2, 10, 0));
  EXPECT_EQ(texts[931], tag("side", 2, 10, 9));
  EXPECT_EQ(texts[932], tag("side", 2, 9, 0));
  // A group is 11 items of ten lines, or 110 texts, so the group after the one at 922 begins at
  // 1032. As groups and items run backwards, the file ends with the last line of group 0, item 0.
  EXPECT_EQ(texts[1032], tag("side", 1, 10, 0));
  EXPECT_EQ(texts.back(), tag("side", 0, 0, 9));
}

TEST_F(StringDataFileTest, OlderVersionsHoldSixteenMessagesAndNoSideTexts) {
  struct Case {
    int16_t version;
    bool sideTexts;
  };
  // Each file ends where its version's layout ends, so a reader that went on would fail.
  for (const Case& c : {Case{21, true}, Case{20, false}}) {
    writeFileBytes("stringData.tev", stringFileBytes(c.version, distinctStrings()));
    // All tables are filled before the read, so the messages the older file does not hold must be
    // cleared, not merely skipped.
    gameDatabase().gameStrings = distinctStrings();

    ASSERT_TRUE(readStringDataFile()) << c.version;
    const GameStringTables& read = gameDatabase().gameStrings;
    const GameStringTables stored = distinctStrings();
    for (int m = 0; m < kTurnMessages; ++m) {
      const bool inFile = m < kShortMessageIndexEntries;
      EXPECT_EQ(read.messageLines[m], inFile ? stored.messageLines[m] : TurnMessageLines{}) << c.version << " " << m;
      EXPECT_EQ(read.messageTurn[m], inFile ? stored.messageTurn[m] : 0) << c.version << " " << m;
    }
    // Version 21 still stores the side texts; version 20 ends before them and leaves them empty.
    EXPECT_EQ(read.sideTexts, c.sideTexts ? stored.sideTexts : GameStringTables{}.sideTexts) << c.version;
    EXPECT_EQ(read.scenarioDescription, stored.scenarioDescription) << c.version;
    EXPECT_EQ(read.gameOptionFlags, stored.gameOptionFlags) << c.version;
  }
}

TEST_F(StringDataFileTest, MissingOrBadFileLeavesTheStringsEmpty) {
  const std::vector<uint8_t> good = stringFileBytes(kStringDataVersion, distinctStrings());
  // The damage reaches both parts of the file: a cut 20 bytes into the index, the last byte gone,
  // and text lengths that are too large or negative.
  const std::vector<test::FileCase> cases = {
      {"missing", std::nullopt},
      {"cut in the index", test::cutTo(good, kTableFileHeaderSize + 20)},
      {"cut in the texts", test::cutTo(good, good.size() - 1)},
      {"text length 300", test::withTextLength(good, tag("turn", 7), 300)},
      {"negative text length", test::withTextLength(good, tag("side", 0, 3, 3), -7)},
  };
  for (const test::FileCase& c : cases) {
    placeFile("stringData.tev", c.bytes);
    // Filled again for each case, so the empty tables expected below are the work of the failed
    // read, even when there is no file at all.
    gameDatabase().gameStrings = distinctStrings();

    EXPECT_FALSE(readStringDataFile()) << c.name;
    EXPECT_EQ(gameDatabase().gameStrings, GameStringTables{}) << c.name;
  }
}

TEST_F(StringDataFileTest, WorkingFolderIsReadOnlyWithTheFirstExtension) {
  struct Case {
    const char* fileName;
    bool read;
  };
  for (const Case& c : {Case{"StringData.TEV", true}, Case{"stringData.vts", false}}) {
    // Each case has its own folder, so the file of the first case cannot be found by the second.
    const std::filesystem::path working = temp.makeFolder(std::string("working-") + c.fileName);
    writeFileBytes(std::string("working-") + c.fileName + "/" + c.fileName,
                   stringFileBytes(kStringDataVersion, distinctStrings()));
    std::filesystem::current_path(working);
    gameDatabase().gameStrings = GameStringTables{};

    EXPECT_EQ(loadStringDataFromWorkingFolder(), c.read) << c.fileName;
    // The scenario folder is set to the working folder even when no strings could be loaded from
    // it.
    EXPECT_EQ(std::filesystem::path(folders().scenarioFolder), working) << c.fileName;
    EXPECT_EQ(gameDatabase().gameStrings == distinctStrings(), c.read) << c.fileName;
  }
}

}  // namespace
