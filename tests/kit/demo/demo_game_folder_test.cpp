/*
 * Writes the demo game folder to a temporary place and reads it back with the game's own loaders:
 * battle and scenario data, unit files, computer plans and the picture archive. The suite set-up
 * does the writing once and keeps the outcome in static members, and every test first asserts that
 * it succeeded. Loaders that look in the current folders need useFolders before them. Tests that
 * compare with the built demo build it again in the game globals and keep the expected values
 * before a loader refills the same globals, which are reset after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/files/ai_plan_files.h"
#include "data/files/battle_data_file.h"
#include "data/files/data_fingerprints.h"
#include "data/files/scenario_data_file.h"
#include "data/files/tables/unit_files.h"
#include "data/game_database.h"
#include "gfx/archives/archive_set.h"
#include "gfx/colour_packing.h"
#include "gfx/pictures/bmp_picture.h"
#include "kit/demo_battle/demo_battle.h"
#include "support/files/temp_folder.h"

using namespace vostrel;
using namespace vostrel::kit;
namespace fs = std::filesystem;

namespace {

// A bitmap read back from the archive, its pixels in 5-6-5.
struct DecodedBmp {
  BmpHeader header;
  std::vector<uint16_t> pixels;

  // Rows follow each other without padding: on a sheet 660 pixels wide, (2, 33) is element 33 *
  // 660 + 2 = 21782. The coordinates are not checked and must lie inside the picture.
  uint16_t at(int x, int y) const { return pixels[static_cast<size_t>(y * header.width + x)]; }
};

// Gives nothing for bytes that are too short, have headers that do not parse or lack part of the
// pixel data. An archive entry that could not be opened arrives as an empty vector and ends at the
// first check.
std::optional<DecodedBmp> decodeBmp(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < kBmpHeadersSize) return std::nullopt;
  // The span has a fixed length and does not check it against the vector, so the size test above
  // has to come first.
  const std::optional<BmpHeader> header =
      parseBmpHeaders(std::span<const uint8_t, kBmpHeadersSize>(bytes.data(), kBmpHeadersSize));
  if (!header) return std::nullopt;
  const int64_t bodySize = bmpBodySize(*header);
  // The sign is tested before the cast: -1 as size_t would wrap the sum round to kBmpHeadersSize -
  // 1, and a file with nothing after its headers would pass.
  if (bodySize < 0 || bytes.size() < kBmpHeadersSize + static_cast<size_t>(bodySize)) return std::nullopt;
  DecodedBmp decoded{*header, std::vector<uint16_t>(static_cast<size_t>(header->width * header->height))};
  // Each 5-6-5 pixel takes two bytes, so a row of 660 pixels is 1320 bytes long. This tight
  // packing is what at() counts on.
  convertBmpPixels(*header, std::span<const uint8_t>(bytes).subspan(kBmpHeadersSize), decoded.pixels.data(),
                   header->width * 2, false);
  return decoded;
}

// Takes a colour as 0xRRGGBB; each cast keeps the lowest eight bits after the shift, so 0xFF00FF
// becomes red 0xFF, green 0x00 and blue 0xFF.
uint16_t packed565(uint32_t rgb) {
  return packColour565(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
}

// The game folder is written once for all tests; each test reads what it needs.
class DemoGameFolderTest : public ::testing::Test {
protected:
  // The working directory is noted on both sides of the write so that a test can tell whether the
  // save left the process where it was. A failed write is only recorded here; the tests report it.
  static void SetUpTestSuite() {
    game_ = std::make_unique<test::TempFolder>();
    folderBefore_ = fs::current_path();
    result_ = writeDemoGameFolder(game_->path());
    folderAfter_ = fs::current_path();
  }
  static void TearDownTestSuite() {
    // As a static member the folder object would otherwise live until the program ends.
    game_.reset();
    resetGameGlobals();
  }
  void TearDown() override { resetGameGlobals(); }

  static fs::path battleFolder() { return game_->path() / "Scenarios" / kDemoBattleFolderName; }
  static fs::path cutFolder() { return battleFolder() / kDemoCutFolderName; }

  // Points the loaders at the written files, since readBattleData, readUnitFiles and loadAiFiles
  // are given no folder. The battle folder stays the same for the cut too; only the scenario
  // folder changes. TearDown undoes the setting.
  static void useFolders(const fs::path& scenarioFolder) {
    folders().battleFolder = programPath(battleFolder());
    folders().scenarioFolder = programPath(scenarioFolder);
  }

  // Reads one entry whole and closes its stream again. An entry that cannot be opened gives an
  // empty vector, which decodeBmp turns into a missing picture, so the caller's assertion can name
  // it.
  static std::vector<uint8_t> archiveEntry(PictureArchiveSet& archives, const std::string& entryName) {
    const int32_t stream = archives.openArchiveEntry(kScenarioPictureArchive, entryName);
    if (stream < 0) return {};
    std::vector<uint8_t> bytes(static_cast<size_t>(archives.getArchiveStreamSize(stream)));
    archives.readArchiveStream(stream, bytes);
    archives.closeArchiveStream(stream);
    return bytes;
  }

  static inline std::unique_ptr<test::TempFolder> game_;
  static inline DemoFolderResult result_;
  static inline fs::path folderBefore_;
  static inline fs::path folderAfter_;
};

TEST_F(DemoGameFolderTest, WritesTheBattleAndTheCutScenario) {
  ASSERT_TRUE(result_.written) << result_.failure;
  EXPECT_EQ(folderAfter_, folderBefore_);
  const std::string battle = "Scenarios/" + std::string(kDemoBattleFolderName) + "/";
  const std::string cut = battle + std::string(kDemoCutFolderName) + "/";
  // Each name is looked up in the save's own report and on the disk, so a file reported but not
  // written fails as surely as one written but not reported. Reported names are relative to the
  // game folder and use forward slashes.
  for (const std::string& file :
       {battle + "ScenarioPicts.qvr", battle + "battleData.tev", battle + "ScenarioData.tev", battle + "terrain.tev",
        battle + "newunits.tev", battle + "formation.tev", battle + "Demo_Axis.ai", battle + "Demo_Allied.ai",
        cut + "battleData.tev", cut + "ScenarioData.tev", cut + "terrain.tev", cut + "Bridgehead_Axis.ai"}) {
    EXPECT_NE(std::find(result_.files.begin(), result_.files.end(), file), result_.files.end()) << file;
    EXPECT_TRUE(fs::is_regular_file(game_->path() / file)) << file;
  }
  // The cut has no pictures of its own and uses the battle's archive, so a second archive here
  // would be wrong.
  EXPECT_FALSE(fs::exists(cutFolder() / kScenarioPictureArchive));
  EXPECT_FALSE(fs::exists(battleFolder() / "PictureWork"));
  EXPECT_EQ(std::count_if(result_.files.begin(), result_.files.end(),
                          [](const std::string& file) { return file.starts_with("SaveAI/"); }),
            4);
}

TEST_F(DemoGameFolderTest, BattleDataDescribesTheBigMapAndItsPictures) {
  ASSERT_TRUE(result_.written) << result_.failure;
  useFolders(battleFolder());
  ASSERT_TRUE(readBattleData());
  const BattleInfo& battle = battleInfo();
  EXPECT_EQ(battle.mapColumns, kDemoMapColumns);
  EXPECT_EQ(battle.mapRows, kDemoMapRows);
  EXPECT_EQ(battle.axisPictureName, kDemoAxisPictureName);
  EXPECT_EQ(battle.alliedPictureName, kDemoAlliedPictureName);
  for (int country = 0; country < kDemoCountryCount; ++country) {
    EXPECT_EQ(battle.countryPictureNames[country], kDemoCountryPictureNames[country]);
  }
}

TEST_F(DemoGameFolderTest, ScenarioDataTellsTheBattleFromTheCut) {
  ASSERT_TRUE(result_.written) << result_.failure;
  const ScenarioInfo* battle = readScenarioData(programPath(battleFolder()));
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(battle->ownPictures, 1);
  EXPECT_EQ(battle->scenarioSubfolder, kDemoBattleFolderName);
  EXPECT_EQ(battle->aiFileName, kDemoAiFileName);
  EXPECT_EQ(battle->turnCount, kDemoTurnCount);
  // The recorded size must be 33 + 69600 = 69633. The slot found from the file name indexes the
  // sizes here and the checksums further down.
  EXPECT_EQ(battle->fileSizes[static_cast<size_t>(dataFileSlot("terrain.tev"))], 33u + 58u * 40u * 30u);

  const ScenarioInfo* cut = readScenarioData(programPath(cutFolder()));
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->ownPictures, 0);
  EXPECT_EQ(cut->scenarioSubfolder, kDemoCutFolderName);
  EXPECT_EQ(cut->scenarioName, kDemoCutScenarioName);
  EXPECT_EQ(cut->areaLeft, kDemoCutArea.left);
  EXPECT_EQ(cut->areaTop, kDemoCutArea.top);
  EXPECT_EQ(cut->areaRight, kDemoCutArea.right);
  EXPECT_EQ(cut->areaBottom, kDemoCutArea.bottom);
  EXPECT_EQ(cut->turnCount, kDemoCutTurnCount);
  EXPECT_NE(cut->fileChecksums[static_cast<size_t>(dataFileSlot("newUnits.tev"))], 0u);
}

// The editor's name fields hold twenty characters: a longer kit name would
// show cut ("Crossing at Brenndor") to every designer who opens the battle.
TEST_F(DemoGameFolderTest, EveryNameTheEditorShowsFitsItsField) {
  ASSERT_TRUE(result_.written) << result_.failure;
  useFolders(battleFolder());
  ASSERT_TRUE(readBattleData());
  const std::string gameName = battleInfo().gameName;
  const ScenarioInfo* ownScenario = readScenarioData(programPath(battleFolder()));
  ASSERT_NE(ownScenario, nullptr);
  // The battle's names are copied into strings before the cut is read, so the comparison does not
  // depend on whether the second read overwrites what the first one returned.
  const std::string battleScenarioName = ownScenario->scenarioName;
  const ScenarioInfo* cut = readScenarioData(programPath(cutFolder()));
  ASSERT_NE(cut, nullptr);
  const struct {
    const char* field;
    std::string name;
  } names[] = {
      {"the battle's game name", gameName},
      {"the battle's scenario name", battleScenarioName},
      {"the cut's scenario name", cut->scenarioName},
  };
  // Twenty characters still pass, while "Crossing at Brenndorf" with its twenty-one would fail.
  // The expectation does not stop the loop, so one run reports each name that is too long.
  for (const auto& name : names) EXPECT_LE(name.name.size(), 20u) << name.field << ": \"" << name.name << "\"";
}

// The save numbers the units waiting on the drop zone; otherwise the units read back as built.
TEST_F(DemoGameFolderTest, UnitsReadBackAsBuilt) {
  ASSERT_TRUE(result_.written) << result_.failure;
  buildDemoBattle();
  // A copy is needed because the database's own units are cleared and refilled below.
  std::vector<UnitRecord> built = gameDatabase().units;
  // Brings the expected units to the state the save leaves: arrival status 4 gets drop zone number
  // 1, all others 0.
  for (UnitRecord& unit : built) unit.dropZoneNumber = unit.arrivalStatus == 4 ? 1 : 0;
  useFolders(battleFolder());
  // Without this the units just built would still be there, and a reader that did nothing would
  // pass.
  gameDatabase().units.clear();
  ASSERT_TRUE(readUnitFiles());
  const std::vector<UnitRecord>& read = gameDatabase().units;
  // The loop indexes both lists by the same number, so a difference in length must end the test
  // here.
  ASSERT_EQ(read.size(), built.size());
  for (size_t index = 0; index < read.size(); ++index) {
    EXPECT_EQ(read[index].name, built[index].name);
    EXPECT_EQ(read[index].dropZoneNumber, built[index].dropZoneNumber) << built[index].name;
    EXPECT_EQ(read[index].column, built[index].column) << built[index].name;
    EXPECT_EQ(read[index].stepDefence, built[index].stepDefence) << built[index].name;
  }
}

TEST_F(DemoGameFolderTest, ComputerPlansReadBackAsBuilt) {
  ASSERT_TRUE(result_.written) << result_.failure;
  struct Case {
    bool cut;
    fs::path folder;
    std::string_view name;
  };
  for (const Case& scenario :
       {Case{false, battleFolder(), kDemoAiFileName}, Case{true, cutFolder(), kDemoCutAiFileName}}) {
    if (scenario.cut) {
      buildDemoScenarioCut();
    } else {
      buildDemoBattle();
    }
    // The built plans have to be kept before loadAiFiles, which puts what it reads into the same
    // blocks.
    const auto built = gameGlobals().aiSideBlocks;
    useFolders(scenario.folder);
    // The result has one flag for each side, so reading just one of the two files is not enough.
    EXPECT_EQ(loadAiFiles(scenario.name), kAxisAiFileRead | kAlliedAiFileRead) << scenario.name;
    EXPECT_EQ(gameGlobals().aiSideBlocks[kSideAxis], built[kSideAxis]) << scenario.name;
    EXPECT_EQ(gameGlobals().aiSideBlocks[kSideAllied], built[kSideAllied]) << scenario.name;
  }
}

TEST_F(DemoGameFolderTest, ArchiveHoldsEveryPictureAtItsSize) {
  ASSERT_TRUE(result_.written) << result_.failure;
  PictureArchiveSet archives;
  ASSERT_TRUE(archives.initArchiveSet());
  ASSERT_TRUE(archives.setArchiveGameFolder(battleFolder().string()));
  // The archive is found by name in the folder set before, so the order of these calls matters. A
  // negative slot means failure; a good one is needed again to list the entries.
  const int32_t slot = archives.openArchive(kScenarioPictureArchive, 0);
  ASSERT_GE(slot, 0) << archives.getArchiveError();

  struct Expected {
    std::string entry;
    int32_t width;
    int32_t height;  // 0: any
  };
  std::vector<Expected> expected = {{std::string(kDemoAxisPictureName) + ".bmp", 660, 226},
                                    {std::string(kDemoAlliedPictureName) + ".bmp", 660, 226},
                                    {std::string(kDemoBigMapEntry), 1208, 976},
                                    {std::string(kDemoBadBigMapEntry), 1208, 976},
                                    // The turn-start screen's side pictures, by the battle's and
                                    // the cut's turn-picture names.
                                    {"Varnian Turn.bmp", 1024, 768},
                                    {"Coalition Turn.bmp", 1024, 768},
                                    {"Bridgehead Varnian Turn.bmp", 1024, 768},
                                    {"Bridgehead Coalition Turn.bmp", 1024, 768}};
  // Each country adds two pictures to the eight fixed ones, a counter sheet and a data picture.
  // Only their widths are fixed here.
  for (const std::string_view country : kDemoCountryPictureNames) {
    expected.push_back({std::string(country) + ".bmp", kCounterSheetWidth, 0});
    expected.push_back({std::string(country) + "_data.bmp", kDataPictureWidth, 0});
  }
  std::vector<std::string> entries;
  // Entry numbers run from 0 without gaps, and the first one without a name ends the list.
  for (int16_t n = 0; const std::optional<std::string> name = archives.getArchiveEntryName(slot, n); ++n) {
    entries.push_back(*name);
  }
  // The loop below finds each expected picture by name, so equal counts also mean that the archive
  // holds nothing beyond them.
  EXPECT_EQ(entries.size(), expected.size());
  for (const Expected& picture : expected) {
    const std::optional<DecodedBmp> bmp = decodeBmp(archiveEntry(archives, picture.entry));
    ASSERT_TRUE(bmp.has_value()) << picture.entry;
    EXPECT_EQ(bmp->header.width, picture.width) << picture.entry;
    if (picture.height != 0) {
      EXPECT_EQ(bmp->header.height, picture.height) << picture.entry;
    }
  }
}

// The loader takes a side's colour from pixel (2, 33) unless it is magenta or black.
TEST_F(DemoGameFolderTest, SideSheetsCarryTheSideColourAtTheColourPixel) {
  ASSERT_TRUE(result_.written) << result_.failure;
  PictureArchiveSet archives;
  ASSERT_TRUE(archives.initArchiveSet());
  ASSERT_TRUE(archives.setArchiveGameFolder(battleFolder().string()));
  ASSERT_GE(archives.openArchive(kScenarioPictureArchive, 0), 0);
  struct Side {
    std::string_view pictureName;
    uint32_t colour;
  };
  for (const Side& side :
       {Side{kDemoAxisPictureName, kDemoAxisColour}, Side{kDemoAlliedPictureName, kDemoAlliedColour}}) {
    const std::optional<DecodedBmp> sheet = decodeBmp(archiveEntry(archives, std::string(side.pictureName) + ".bmp"));
    ASSERT_TRUE(sheet.has_value()) << side.pictureName;
    const uint16_t pixel = sheet->at(kSideColourPixelX, kSideColourPixelY);
    // Both sides are compared as packed values, because the low bits of a 24-bit colour are lost
    // in the picture.
    EXPECT_EQ(pixel, packed565(side.colour)) << side.pictureName;
    // Equal red and blue with no green covers black (0, 0, 0), magenta (255, 0, 255) and the
    // purples between them, so a colour near either also fails.
    EXPECT_FALSE(red565To8(pixel) == blue16To8(pixel) && green565To8(pixel) == 0) << side.pictureName;
    EXPECT_EQ(sheet->at(0, 0), packed565(0xFF00FF)) << side.pictureName;  // the colour key around the cells
  }
  // Two different 24-bit colours can pack to the same 5-6-5 value, so the sides are compared in
  // the form the game sees.
  EXPECT_NE(packed565(kDemoAxisColour), packed565(kDemoAlliedColour));
}

}  // namespace
