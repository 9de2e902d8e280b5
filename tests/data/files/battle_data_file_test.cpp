/*
 * Checks how the battle description moves between memory and its file, from single bytes of the
 * fixed block up to whole files found through the folder settings. The block of numbers comes
 * first and the texts follow it, and the helpers build their data in that order. Writing goes to
 * the scenario folder while reading looks in the battle folder, so a test that needs both copies
 * the written bytes across in between. The results land in the global battle, which the failure
 * tests fill beforehand to see that a bad read leaves it alone.
 */
#include "data/files/battle_data_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/serializers/data_file_header.h"
#include "data/game_database.h"
#include "data/files/scenario_file_io.h"
#include "platform/files/file_system.h"
#include "support/files/block_round_trip.h"
#include "support/files/scenario_folder_fixture.h"

using namespace vostrel;

namespace {

constexpr size_t kBlockOffset = kDataFileHeaderSize;

// A description with every field distinct.
BattleInfo distinctBattle() {
  BattleInfo battle;
  // The numbers are decoded from a byte pattern by the block serializer itself. The texts lie
  // outside the block, so they are set by hand afterwards.
  const std::vector<uint8_t> pattern = test::patternBytes(kBattleInfoBlockBytes);
  EXPECT_TRUE(test::readBlock(pattern, battle, serializeBattleInfoBlock));
  battle.battleFolderName = "Stored folder";
  battle.gameName = "Game";
  battle.axisPictureName = "axis.bmp";
  battle.alliedPictureName = "allied.bmp";
  for (int c = 0; c < kCountryCount; ++c) {
    battle.countryPictureNames[c] = "picture " + std::to_string(c);
    battle.countryNames[c] = "country " + std::to_string(c);
  }
  battle.axisSideName = "Axis side";
  battle.alliedSideName = "Allied side";
  battle.resourceFolder = "Resources";
  battle.mapFolder = "Maps";
  return battle;
}

class BattleDataFileTest : public test::ScenarioFolderTest {
protected:
  // The battle folder is a subfolder of its own, so a read that looked in the scenario folder by
  // mistake would not find the file.
  void SetUp() override {
    test::ScenarioFolderTest::SetUp();
    battleFolder = temp.makeFolder("Battle").string();
    folders().battleFolder = battleFolder;
  }

  void writeBattleFile(std::string_view fileName, const std::vector<uint8_t>& bytes) const {
    writeFileBytes("Battle/" + std::string(fileName), bytes);
  }

  // A file of `version` holding `battle` as a writer of that version lays it out.
  static std::vector<uint8_t> battleFileBytes(int16_t version, BattleInfo battle) {
    // The serializers both read and write, so they need an object they may change; the battle is
    // passed by value for that reason.
    return test::dataFileBytes(version, false, [&](DataStream& out) {
      serializeBattleInfoBlock(battle, out);
      serializeBattleInfoTexts(battle, out, version);
    });
  }

  std::string battleFolder;
};

// Each entry sets one field and names the bytes expected at its offset. The word 0x1234 comes out
// as 0x34, 0x12, low byte first, and flagPictures takes one byte per element, so index 8 lands at
// 2 + 8 = 10.
TEST(BattleInfoBlock, FieldsSitAtTheirFileOffsets) {
  using Field = test::FieldAtOffset<BattleInfo>;
  // Offsets within the block; the file puts it right after the header.
  test::expectFieldsAtOffsets<BattleInfo>(
      serializeBattleInfoBlock,
      {
          Field{"battleWord", [](BattleInfo& b) { b.battleWord = 0x1234; }, 0, {0x34, 0x12}},
          Field{"flagPictures[0]", [](BattleInfo& b) { b.flagPictures[0] = 5; }, 2, {5}},
          Field{"flagPictures[8]", [](BattleInfo& b) { b.flagPictures[8] = 6; }, 10, {6}},
          Field{"mapColumns", [](BattleInfo& b) { b.mapColumns = 40; }, 11, {40}},
          Field{"mapRows", [](BattleInfo& b) { b.mapRows = 30; }, 12, {30}},
          Field{"playArea", [](BattleInfo& b) { b.playArea = {39, 29, 1, 2}; }, 13, {39, 29, 1, 2}},
          Field{"battleExtraByte", [](BattleInfo& b) { b.battleExtraByte = 7; }, 17, {7}},
          Field{"battleFlags", [](BattleInfo& b) { b.battleFlags = 8; }, 18, {8}},
          Field{"reserved1", [](BattleInfo& b) { b.reserved1 = 9; }, 19, {9}},
      });
  // The offsets alone would not notice bytes added after the last listed field; the total size
  // does.
  EXPECT_EQ(test::writeBlock(BattleInfo{}, serializeBattleInfoBlock).size(), kBattleInfoBlockBytes);
}

TEST_F(BattleDataFileTest, SavedIntoTheScenarioFolderAndReadFromTheBattleFolder) {
  battleInfo() = distinctBattle();
  ASSERT_TRUE(writeBattleData());
  const std::vector<uint8_t> written = fileBytes("battleData.tev");
  ASSERT_GT(written.size(), kBlockOffset + kBattleInfoBlockBytes);
  DataStream in = DataStream::reader(written);
  EXPECT_EQ(readDataFileHeader(in).version, kBattleDataVersion);
  // The first text must start directly after the block, with no padding between them.
  ASSERT_TRUE(in.seek(kBlockOffset + kBattleInfoBlockBytes));
  std::string firstText;
  readString(in, firstText);
  EXPECT_EQ(firstText, "Stored folder");

  writeBattleFile("BattleData.tev", written);
  // Emptied first, so that the values compared below can come only from the file.
  battleInfo() = BattleInfo{};
  ASSERT_TRUE(readBattleData());
  BattleInfo expected = distinctBattle();
  // The reader replaces the folder name stored in the file with the folder it read from.
  expected.battleFolderName = battleFolder;
  EXPECT_EQ(battleInfo(), expected);
}

TEST_F(BattleDataFileTest, RoundTripGivesTheSameBytes) {
  battleInfo() = distinctBattle();
  // Reading puts the real battle folder into the description, so the first file must already hold
  // that name or the second would differ in this text.
  battleInfo().battleFolderName = battleFolder;
  ASSERT_TRUE(writeBattleData());
  const std::vector<uint8_t> written = fileBytes("battleData.tev");
  writeBattleFile("BattleData.tev", written);

  ASSERT_TRUE(readBattleData());
  ASSERT_TRUE(writeBattleData());
  EXPECT_EQ(fileBytes("battleData.tev"), written);
}

TEST_F(BattleDataFileTest, OlderFileEndsAfterTheCountryPictureNames) {
  // Nothing follows the picture names, so a reader that went on would fail.
  writeBattleFile("BattleData.vts", battleFileBytes(29, distinctBattle()));
  // A leftover from an earlier battle: the texts an older file lacks must be cleared, not kept.
  battleInfo().axisSideName = "from the battle read before";

  ASSERT_TRUE(readBattleData());
  const BattleInfo& battle = battleInfo();
  EXPECT_EQ(battle.mapColumns, distinctBattle().mapColumns);
  EXPECT_EQ(battle.countryPictureNames, distinctBattle().countryPictureNames);
  EXPECT_EQ(battle.axisSideName, "");
  EXPECT_EQ(battle.countryNames, BattleInfo{}.countryNames);
  EXPECT_EQ(battle.mapFolder, "");
  EXPECT_EQ(battle.battleFolderName, battleFolder);
}

TEST_F(BattleDataFileTest, MissingFileIsNoErrorAndChangesNothing) {
  battleInfo() = distinctBattle();
  // A missing battle file counts as success, unlike a damaged one.
  EXPECT_TRUE(readBattleData());
  EXPECT_EQ(battleInfo(), distinctBattle());
}

TEST_F(BattleDataFileTest, BadFileFailsAndChangesNothing) {
  const std::vector<uint8_t> good = battleFileBytes(kBattleDataVersion, distinctBattle());
  const std::vector<test::FileCase> cases = {
      {"cut in the block", test::cutTo(good, kBlockOffset + 10)},
      {"cut in the texts", test::cutTo(good, good.size() - 3)},
      {"text length 300", test::withTextLength(good, "Game", 300)},
      {"negative text length", test::withTextLength(good, "Maps", -2)},
  };
  for (const test::FileCase& c : cases) {
    placeFile("Battle/BattleData.tev", c.bytes);
    battleInfo() = BattleInfo{};
    battleInfo().gameName = "kept";
    EXPECT_FALSE(readBattleData()) << c.name;
    EXPECT_EQ(battleInfo().gameName, "kept") << c.name;
    // Three of the four cases hold a whole block and fail later, in the texts. This catches
    // numbers passed on before the whole file was read.
    EXPECT_EQ(battleInfo().mapColumns, 0) << c.name;
  }
}

TEST_F(BattleDataFileTest, FileThatCannotBeReadFails) {
  const std::string path = temp.writeFile("Battle/BattleData.tev", "").string();
  // The empty file is stretched to one byte over the size limit. It exists but is refused, which
  // must not be taken for a missing file.
  ASSERT_TRUE(platform::truncateFile(path, kMaxDataFileBytes + 1));
  battleInfo() = distinctBattle();
  EXPECT_FALSE(readBattleData());
  EXPECT_EQ(battleInfo(), distinctBattle());
}

}  // namespace
