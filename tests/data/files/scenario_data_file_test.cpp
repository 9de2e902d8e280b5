/*
 * Tests reading and writing the description of a scenario, a file made of a header, a fixed block
 * of numbers and a run of texts. Writing takes activeScenario() and the folder set in folders();
 * reading takes a folder, or the current directory if none is given, and returns a pointer to the
 * description or null. Some fields do not come back as stored: the subfolder name follows the
 * folder, the picture flag follows the archive beside the file, and the turn count is limited.
 * Helpers build files of chosen versions so that old layouts and damaged files can be read too.
 */
#include "data/files/scenario_data_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <string>
#include <vector>

#include "data/serializers/data_file_header.h"
#include "data/game_database.h"
#include "support/files/block_round_trip.h"
#include "support/files/scenario_folder_fixture.h"

using namespace vostrel;

namespace scenario_data_file_test {

namespace {

// The block follows the header directly, with no count word as in the table files.
constexpr size_t kBlockOffset = kDataFileHeaderSize;

// A description that a read from the test folder returns unchanged. The block is filled from a
// byte pattern, then the fields that reading would alter get values it leaves alone: a turn count
// below the limit, no own pictures, and the name of the folder. The texts all differ, so an
// exchanged pair would be noticed.
ScenarioInfo distinctScenario() {
  ScenarioInfo scenario;
  const std::vector<uint8_t> pattern = test::patternBytes(kScenarioInfoBlockBytes);
  // EXPECT and not ASSERT, because the fatal form returns without a value and does not compile in
  // a function that returns one.
  EXPECT_TRUE(test::readBlock(pattern, scenario, serializeScenarioInfoBlock));
  scenario.turnCount = 40;
  scenario.ownPictures = 0;
  scenario.scenarioSubfolder = "Day1";
  scenario.scenarioName = "Name";
  scenario.bigMapName = "big";
  scenario.badBigMapName = "bigbad";
  scenario.scenarioText4 = "text4";
  scenario.stratMapName = "strat";
  scenario.mapOverlayName = "overlay";
  scenario.aiFileName = "aifile";
  scenario.scenarioText8 = "text8";
  scenario.scenarioText9 = "text9";
  scenario.goodWeatherName = "good";
  scenario.badWeatherName = "bad";
  scenario.axisTurnName = "axis";
  scenario.alliedTurnName = "allied";
  return scenario;
}

// The program path of a folder below the temporary one, in backslash form.
std::string programPath(const std::filesystem::path& hostPath) {
  std::string path = hostPath.string();
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

class ScenarioDataFileTest : public test::ScenarioFolderTest {
protected:
  void SetUp() override {
    test::ScenarioFolderTest::SetUp();
    temp.makeFolder("Battle/Day1");
    // The last part has to be Day1, as the reader takes the subfolder name from it and
    // distinctScenario() expects that name.
    folder = programPath(temp.path() / "Battle" / "Day1");
  }

  void placeScenarioData(const std::vector<uint8_t>& bytes) const {
    writeFileBytes("Battle/Day1/ScenarioData.tev", bytes);
  }

  // A file of `version` that holds `numbers` after the header, then `texts` texts of `scenario`.
  static std::vector<uint8_t> scenarioFileBytes(int16_t version, std::vector<uint8_t> numbers, int texts,
                                                ScenarioInfo scenario = distinctScenario()) {
    // The numbers go out as raw bytes of any length, so the same helper can build files with the
    // current block, with the old one, or with fewer texts.
    return test::dataFileBytes(version, false, [&](DataStream& out) {
      out.bytes(numbers.data(), numbers.size());
      serializeScenarioInfoTexts(scenario, out, texts);
    });
  }

  // Serializes the block alone, which lets a test compare the numbers of two descriptions and
  // leave the texts aside.
  static std::vector<uint8_t> blockBytes(ScenarioInfo scenario) {
    return test::writeBlock(scenario, serializeScenarioInfoBlock);
  }

  std::string folder;
};

TEST(ScenarioInfoBlock, FieldsSitAtTheirFileOffsets) {
  using Field = test::FieldAtOffset<ScenarioInfo>;
  // Offsets within the block; the file puts it right after the 29-byte header.
  test::expectFieldsAtOffsets<ScenarioInfo>(
      serializeScenarioInfoBlock,
      {
          Field{"scenarioWord", [](ScenarioInfo& s) { s.scenarioWord = 0x0102; }, 0, {0x02, 0x01}},
          Field{"areaRight", [](ScenarioInfo& s) { s.areaRight = 3; }, 2, {3}},
          Field{"turnCount", [](ScenarioInfo& s) { s.turnCount = 12; }, 8, {12}},
          Field{"reserved2[1]", [](ScenarioInfo& s) { s.reserved2[1] = 4; }, 13, {4}},
          Field{"playFirstRow", [](ScenarioInfo& s) { s.playFirstRow = 5; }, 17, {5}},
          Field{"fileChecksums[24]", [](ScenarioInfo& s) { s.fileChecksums[24] = 0x0A0B0C0D; }, 18,
                {0x0D, 0x0C, 0x0B, 0x0A}},
          Field{"fileSizes[24]", [](ScenarioInfo& s) { s.fileSizes[24] = 0x11; }, 22, {0x11, 0, 0, 0}},
          Field{"fileChecksums[0]", [](ScenarioInfo& s) { s.fileChecksums[0] = 0x22; }, 210, {0x22, 0, 0, 0}},
          Field{"fileSizes[0]", [](ScenarioInfo& s) { s.fileSizes[0] = 0x33; }, 214, {0x33, 0, 0, 0}},
          Field{"scenarioTable[21]", [](ScenarioInfo& s) { s.scenarioTable[21] = 0x44; }, 218, {0x44, 0, 0, 0}},
          Field{"scenarioTable[0]", [](ScenarioInfo& s) { s.scenarioTable[0] = -1; }, 302, {0xFF, 0xFF, 0xFF, 0xFF}},
          Field{"reserved4", [](ScenarioInfo& s) { s.reserved4 = {1, 2, 3}; }, 306, {3, 2, 1}},
          Field{"alliedTurnPicture", [](ScenarioInfo& s) { s.alliedTurnPicture = 6; }, 309, {6}},
          Field{"windowOffsetRow", [](ScenarioInfo& s) { s.windowOffsetRow = 7; }, 317, {7}},
          Field{"scenarioWord2", [](ScenarioInfo& s) { s.scenarioWord2 = 8; }, 318, {8, 0}},
          Field{"ownPictures", [](ScenarioInfo& s) { s.ownPictures = 0; }, 320, {0, 0}},
          Field{"windowed", [](ScenarioInfo& s) { s.windowed = 1; }, 322, {1, 0}},
          Field{"scenarioWords[1]", [](ScenarioInfo& s) { s.scenarioWords[1] = 9; }, 326, {9, 0}},
          Field{"scenarioWords2[10]", [](ScenarioInfo& s) { s.scenarioWords2[10] = 10; }, 328, {10, 0}},
          Field{"scenarioWords2[0]", [](ScenarioInfo& s) { s.scenarioWords2[0] = 11; }, 348, {11, 0}},
      });
  // The total size catches a field added or lost after the last offset listed above.
  EXPECT_EQ(test::writeBlock(ScenarioInfo{}, serializeScenarioInfoBlock).size(), kScenarioInfoBlockBytes);
}

TEST_F(ScenarioDataFileTest, RoundTripThroughTheScenarioFolder) {
  folders().scenarioFolder = folder;
  activeScenario() = distinctScenario();
  // Differs from the folder name on purpose: the file must hold this text, while the read must
  // return Day1.
  activeScenario().scenarioSubfolder = "stored name";
  ASSERT_TRUE(writeScenarioData());
  const std::vector<uint8_t> written = fileBytes("Battle/Day1/ScenarioData.tev");
  DataStream in = DataStream::reader(written);
  EXPECT_EQ(readDataFileHeader(in).version, kScenarioDataVersion);
  // Skips the header and the block to reach the first text, which is the subfolder name.
  ASSERT_TRUE(in.seek(kBlockOffset + kScenarioInfoBlockBytes));
  std::string firstText;
  readString(in, firstText);
  EXPECT_EQ(firstText, "stored name");

  const ScenarioInfo* read = readScenarioData(folder);
  ASSERT_NE(read, nullptr);
  // The folder's own name replaces the stored one; no picture archive here.
  EXPECT_EQ(*read, distinctScenario());

  activeScenario() = *read;
  // The read replaced this name with Day1, so it is put back before the second write. Identical
  // bytes then show that reading loses nothing of what was written.
  activeScenario().scenarioSubfolder = "stored name";
  ASSERT_TRUE(writeScenarioData());
  EXPECT_EQ(fileBytes("Battle/Day1/ScenarioData.tev"), written);
}

TEST_F(ScenarioDataFileTest, OwnPicturesFollowsThePictureArchive) {
  placeScenarioData(scenarioFileBytes(kScenarioDataVersion, blockBytes(distinctScenario()), kScenarioInfoTexts));
  // Present first, then removed: the second pass fails if the flag is carried over from the first
  // read. An empty archive is enough, since its presence alone sets the flag.
  for (const bool archive : {true, false}) {
    // Found whatever its letter case.
    const std::filesystem::path archivePath = temp.path() / "Battle/Day1/scenariopicts.QVR";
    if (archive) {
      temp.writeFile("Battle/Day1/scenariopicts.QVR", "");
    } else {
      std::filesystem::remove(archivePath);
    }
    const ScenarioInfo* read = readScenarioData(folder);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->ownPictures, archive ? 1 : 0);
  }
}

TEST_F(ScenarioDataFileTest, TurnCountIsClampedTo79) {
  // 79 is the highest value kept and 80 the first one lowered; 255 is the largest a byte can hold.
  const std::pair<uint8_t, uint8_t> cases[] = {{0, 0}, {79, 79}, {80, 79}, {255, 79}};
  for (const auto& [stored, read] : cases) {
    ScenarioInfo scenario = distinctScenario();
    scenario.turnCount = stored;
    placeScenarioData(scenarioFileBytes(kScenarioDataVersion, blockBytes(scenario), kScenarioInfoTexts));
    const ScenarioInfo* result = readScenarioData(folder);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->turnCount, read) << int{stored};
  }
}

TEST_F(ScenarioDataFileTest, Version29HoldsTenTexts) {
  // Nothing follows the tenth text, so a reader that went on would fail.
  placeScenarioData(scenarioFileBytes(29, blockBytes(distinctScenario()), 10));
  const ScenarioInfo* read = readScenarioData(folder);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->scenarioText9, "text9");
  EXPECT_EQ(read->aiFileName, "aifile");
  // The four weather and turn texts come after the tenth, so they stay empty.
  EXPECT_EQ(read->goodWeatherName, "");
  EXPECT_EQ(read->alliedTurnName, "");
  // A field near the end of the block, which shows that version 29 already uses the current block.
  EXPECT_EQ(read->windowOffsetRow, distinctScenario().windowOffsetRow);
}

TEST_F(ScenarioDataFileTest, Version19SkipsItsOldBlockAndKeepsDefaults) {
  // Pattern bytes rather than zeros, so that a value taken from the old block would differ from
  // the defaults. The texts are found only if exactly this many bytes are skipped.
  const std::vector<uint8_t> oldBlock = test::patternBytes(kOldScenarioInfoBlockBytes);
  placeScenarioData(scenarioFileBytes(19, oldBlock, 10));
  temp.writeFile("Battle/Day1/ScenarioPicts.qvr", "");

  const ScenarioInfo* read = readScenarioData(folder);
  ASSERT_NE(read, nullptr);
  ScenarioInfo expectedBlock;
  // The one field of the block that is not a default, because the archive was placed beside the
  // file.
  expectedBlock.ownPictures = 1;
  EXPECT_EQ(blockBytes(*read), blockBytes(expectedBlock));
  EXPECT_EQ(read->scenarioName, "Name");
  EXPECT_EQ(read->scenarioSubfolder, "Day1");
}

TEST_F(ScenarioDataFileTest, WithoutAFolderReadsTheCurrentDirectory) {
  const std::filesystem::path previous = std::filesystem::current_path();
  placeScenarioData(scenarioFileBytes(kScenarioDataVersion, blockBytes(distinctScenario()), kScenarioInfoTexts));
  temp.writeFile("Battle/Day1/ScenarioPicts.qvr", "");
  std::filesystem::current_path(temp.path() / "Battle" / "Day1");

  const ScenarioInfo* read = readScenarioData();
  // The current directory belongs to the whole process. It is restored before the first assertion,
  // as a failed ASSERT leaves the test at once and later tests would then run in the temporary
  // folder.
  std::filesystem::current_path(previous);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->scenarioSubfolder, "Day1");  // as stored: no folder to name it
  EXPECT_EQ(read->scenarioName, "Name");
  EXPECT_EQ(read->ownPictures, 1);
}

TEST_F(ScenarioDataFileTest, MissingFileGivesNone) {
  EXPECT_EQ(readScenarioData(folder), nullptr);
}

TEST_F(ScenarioDataFileTest, BadFileGivesNoneAndKeepsTheLastDescription) {
  placeScenarioData(scenarioFileBytes(kScenarioDataVersion, blockBytes(distinctScenario()), kScenarioInfoTexts));
  const ScenarioInfo* good = readScenarioData(folder);
  ASSERT_NE(good, nullptr);
  // A copy of the contents, since the pointer leads to storage outside the test that a later read
  // could change.
  const ScenarioInfo kept = *good;

  const std::vector<uint8_t> valid =
      scenarioFileBytes(kScenarioDataVersion, blockBytes(distinctScenario()), kScenarioInfoTexts);
  // Each case breaks the file at another stage: an impossible text length, an end inside the
  // current block, an end one byte short of the old block, and an end one byte short of the last
  // text.
  const std::vector<test::FileCase> cases = {
      {"text length 300", test::withTextLength(valid, "strat", 300)},
      {"cut in the block", test::cutTo(valid, kBlockOffset + 100)},
      {"cut in the old block", test::cutTo(scenarioFileBytes(19, test::patternBytes(kOldScenarioInfoBlockBytes), 10),
                                           kBlockOffset + kOldScenarioInfoBlockBytes - 1)},
      {"cut in the texts", test::cutTo(valid, valid.size() - 1)},
  };
  for (const test::FileCase& c : cases) {
    placeFile("Battle/Day1/ScenarioData.tev", c.bytes);
    EXPECT_EQ(readScenarioData(folder), nullptr) << c.name;
    // The pointer from the successful read has to stay valid after failed ones and show the same
    // contents, so a failed read must not leave half-read values in the description.
    EXPECT_EQ(*good, kept) << c.name;
  }
}

}  // namespace

}  // namespace scenario_data_file_test
