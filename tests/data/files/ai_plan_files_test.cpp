/*
 * Saves the sides' plans with saveAiFiles, reads them back with loadAiFiles or readAiSideFile, and
 * compares both the plans and the file bytes. Both directions work on the side blocks in the game
 * globals: a test fills them through side(), saves, perhaps patches the file at a fixed offset,
 * then loads and compares with asStored(). A save writes both sides, so a patched file has to be
 * written after it. The fixture keeps the scenario folder, the program folder and the current
 * directory inside one temporary folder, and a fixed save time makes the names of the copies
 * predictable.
 */
#include "data/files/ai_plan_files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/records/ai/ai_side_block.h"
#include "data/game_database.h"
#include "data/serializers/data_file_header.h"
#include "data/serializers/data_stream.h"
#include "support/files/scenario_folder_fixture.h"
#include "support/files/temp_folder.h"

using namespace vostrel;

namespace {

// Offsets in a plan file.
constexpr size_t kVersionOffset = 27;
constexpr size_t kBlockFormatOffset = 31;
constexpr size_t kHeadOffset = 33;
// Block format 3 keeps its counts here as two single bytes, bases first and operations in the byte
// after. Later formats use the words at the two offsets below.
constexpr size_t kOldBaseCountOffset = kHeadOffset + 18;
constexpr size_t kBaseCountOffset = kHeadOffset + 26;
constexpr size_t kOperationCountOffset = kHeadOffset + 28;
// The flags word sits at 33 + 40 = 73 and ends where the lists marker begins, at 75. The first
// base follows that marker at 77.
constexpr size_t kSideFlagsOffset = kHeadOffset + 40;
constexpr size_t kFirstBaseOffset = 77;
// Within an operation's fixed part.
constexpr size_t kAreaHexCountOffset = 68;

const std::string kAxisFile = "Scenario/Plan_Axis.ai";
const std::string kAlliedFile = "Scenario/Plan_Allied.ai";

// A side's plan with fields set all through the head and the fixed parts.
AiSideBlock samplePlan(uint8_t seed) {
  // The seed keeps plans apart in comparisons: samplePlan(1) has bases 1 and 2, samplePlan(2) has
  // bases 2 and 3. The counts are not set here, as the save has to take them from the lists.
  AiSideBlock plan;
  plan.head.reserved1[0] = seed;
  plan.head.defensiveIntegrity = 7;
  plan.head.computerPlusBonus = seed;
  plan.head.reserved4[9] = 0x5A;
  // Uses the highest and the lowest bit, so losing either byte of the word would show.
  plan.head.sideFlags = 0x8001;
  plan.sideText = "Hold the river";

  for (uint8_t b = 0; b < 2; ++b) {
    AiBaseRecord base;
    base.formationIndex = static_cast<uint8_t>(seed + b);
    base.formationId = -2;
    base.baseSpare2[17] = 9;
    base.baseFlags = 0xBEEF;
    base.baseName = "Base " + std::to_string(seed + b);
    plan.bases.push_back(base);
  }

  AiOperationRecord thrust;
  thrust.formationIndex = seed;
  thrust.aboveVp = -300;
  thrust.enemyObjectives = {1, 2, 3};
  thrust.operationFlags = 0x1234;
  thrust.spare13[19] = 0x77;
  thrust.operationName = "Thrust";
  thrust.operationLine1 = "first line";
  // The version test depends on these three: the first carries the bit that old files lose beside
  // one that must stay, and the other two must come through unchanged.
  thrust.areaHexes = {{kSubStandardPark | kHexClassPrimary, 4, 5}, {kVitalDefensiveHex, 6, 7}, {0x8000, 255, 0}};
  plan.operations.push_back(thrust);
  // An operation with nothing set covers the empty case: no area hexes, and texts that are stored
  // as a length of 0 alone.
  plan.operations.push_back(AiOperationRecord{});
  return plan;
}

// The plan as reading it back gives it: counts filled in, loaded.
AiSideBlock asStored(AiSideBlock plan) {
  plan.head.baseCount = static_cast<int16_t>(plan.bases.size());
  plan.head.operationCount = static_cast<int16_t>(plan.operations.size());
  for (AiOperationRecord& operation : plan.operations) {
    operation.areaHexCount = static_cast<int16_t>(operation.areaHexes.size());
  }
  // Set by loading and not by saving, so a plan that was only saved lacks it in its file.
  plan.head.sideFlags |= kAiSideLoaded;
  return plan;
}

// 2010-03-15 14:02:07 local time, a Monday.
std::time_t fixedSaveTime() {
  std::tm local{};
  // Years count from 1900 and months from 0, so 110 and 2 mean March 2010.
  local.tm_year = 110;
  local.tm_mon = 2;
  local.tm_mday = 15;
  local.tm_hour = 14;
  local.tm_min = 2;
  local.tm_sec = 7;
  // Lets mktime work out daylight saving itself, so the hour stays 14 in local time whatever the
  // time zone.
  local.tm_isdst = -1;
  return std::mktime(&local);
}

void putWord(std::vector<uint8_t>& bytes, size_t offset, int16_t word) {
  // A failure here returns from putWord alone; the calling test goes on with its bytes unpatched.
  ASSERT_LE(offset + 2, bytes.size());
  // Low byte first: 30000 is 0x7530 and is stored as 0x30, 0x75.
  bytes[offset] = static_cast<uint8_t>(word & 0xFF);
  bytes[offset + 1] = static_cast<uint8_t>((word >> 8) & 0xFF);
}

int16_t wordAt(const std::vector<uint8_t>& bytes, size_t offset) {
  // The at() calls throw beyond the end, so a file that came out too short fails the test instead
  // of being read past its end.
  return static_cast<int16_t>(bytes.at(offset) | (bytes.at(offset + 1) << 8));
}

AiSideBlock& side(int slot) { return gameGlobals().aiSideBlocks[static_cast<size_t>(slot)]; }

// The scenario folder is a sub-folder of the temporary one, which is also the
// program folder and the current directory.
class AiPlanFilesTest : public test::ScenarioFolderTest {
protected:
  void SetUp() override {
    test::ScenarioFolderTest::SetUp();
    folders().scenarioFolder = temp.makeFolder("Scenario").string();
    folders().programFolder = temp.path().string();
    // Remembered before the change, because the current directory belongs to the whole process and
    // would otherwise carry over into later tests.
    previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(temp.path());
  }

  void TearDown() override {
    // Steps out of the temporary folder before the base fixture cleans up, as some platforms
    // cannot remove the current directory.
    std::filesystem::current_path(previousFolder);
    test::ScenarioFolderTest::TearDown();
  }

  // The Axis file a save writes for `plan`.
  std::vector<uint8_t> savedAxisFile(const AiSideBlock& plan) {
    // Leaves `plan` in the Axis slot, and the save writes the Allied file too, from whatever that
    // slot holds at the time.
    side(kSideAxis) = plan;
    EXPECT_EQ(saveAiFiles("Plan", fixedSaveTime()), 1);
    return fileBytes(kAxisFile);
  }

  void saveBothSides() {
    side(kSideAxis) = samplePlan(1);
    side(kSideAllied) = samplePlan(2);
    ASSERT_EQ(saveAiFiles("Plan", fixedSaveTime()), 1);
  }

  std::set<std::string> filesBelowTemp() const {
    std::set<std::string> files;
    // Folders are listed along with files, so even an empty folder created by mistake changes the
    // set. Changed contents do not.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.path())) {
      files.insert(entry.path().lexically_relative(temp.path()).string());
    }
    return files;
  }

  std::filesystem::path previousFolder;
};

TEST_F(AiPlanFilesTest, BothSidesRoundTripAtTheCurrentVersion) {
  saveBothSides();
  // Empties both slots, so that what is compared after the load must have come from the files.
  for (int slot : {kSideAxis, kSideAllied}) side(slot) = AiSideBlock{};

  EXPECT_EQ(loadAiFiles("Plan"), kAxisAiFileRead | kAlliedAiFileRead);
  EXPECT_EQ(side(kSideAxis), asStored(samplePlan(1)));
  EXPECT_EQ(side(kSideAllied), asStored(samplePlan(2)));

  // Saving what was read writes the same bytes again, the sides now marked loaded.
  std::vector<uint8_t> axis = fileBytes(kAxisFile);
  std::vector<uint8_t> allied = fileBytes(kAlliedFile);
  // The first save ran before any load had marked the sides, so its bytes differ from the second
  // save's in this flag alone. Changing the low byte of the word is enough.
  axis[kSideFlagsOffset] |= kAiSideLoaded;
  allied[kSideFlagsOffset] |= kAiSideLoaded;
  ASSERT_EQ(saveAiFiles("Plan", fixedSaveTime()), 1);
  EXPECT_EQ(fileBytes(kAxisFile), axis);
  EXPECT_EQ(fileBytes(kAlliedFile), allied);
}

TEST_F(AiPlanFilesTest, FileLaysOutTheHeadTheListsAndTheTexts) {
  saveBothSides();
  const std::vector<uint8_t> file = fileBytes(kAxisFile);
  // The fixed parts come first, two bases and then two operations, and the texts follow them,
  // beginning with the side's text.
  const size_t firstOperation = kFirstBaseOffset + 2 * kAiBaseFixedSize;
  const size_t sideText = firstOperation + 2 * kAiOperationFixedSize;

  struct WordAt {
    const char* field;
    size_t offset;
    int16_t word;
  };
  const std::vector<WordAt> cases = {
      {"version", kVersionOffset, kAiFileVersion},
      {"head marker", 29, 33},
      {"block format", kBlockFormatOffset, kAiBlockFormat},
      {"head's first byte", kHeadOffset, 1},
      {"base count", kBaseCountOffset, 2},
      {"operation count", kOperationCountOffset, 2},
      {"side flags", kSideFlagsOffset, static_cast<int16_t>(0x8001)},
      {"lists marker", 75, 34},
      {"first base's formation", kFirstBaseOffset, 1},
      {"first base's flags", kFirstBaseOffset + 32, static_cast<int16_t>(0xBEEF)},
      {"second base's formation", kFirstBaseOffset + kAiBaseFixedSize, 2},
      {"first operation's area count", firstOperation + kAreaHexCountOffset, 3},
      {"first operation's flags", firstOperation + 140, 0x1234},
      {"side text length", sideText, 15},
  };
  for (const WordAt& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(static_cast<uint16_t>(wordAt(file, c.offset)), static_cast<uint16_t>(c.word));
  }
  // The stored length of 15 is one more than the 14 characters compared here, which start after
  // the two bytes of the length.
  EXPECT_EQ(std::string(file.begin() + static_cast<std::ptrdiff_t>(sideText + 2),
                        file.begin() + static_cast<std::ptrdiff_t>(sideText + 16)),
            "Hold the river");
  // The last operation has no area, so the file ends with its last text.
  EXPECT_EQ(wordAt(file, file.size() - 2), 0);
}

TEST_F(AiPlanFilesTest, CountsComeFromTheHeadBytesInBlockFormat3AndFromTheWordsAfter) {
  struct FormatCase {
    int16_t blockFormat;
    uint8_t oldCounts;
    int16_t wordCounts;
  };
  // Each file holds two bases and two operations; the other counts are decoys.
  const std::vector<FormatCase> cases = {{3, 2, 0}, {4, 200, 2}};
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.blockFormat);
    std::vector<uint8_t> file = savedAxisFile(samplePlan(1));
    putWord(file, kBlockFormatOffset, c.blockFormat);
    // A reader that looked in the wrong place would find no bases in format 3, and in format 4 it
    // would find 200, far more than the file holds.
    file[kOldBaseCountOffset] = c.oldCounts;
    file[kOldBaseCountOffset + 1] = c.oldCounts;
    putWord(file, kBaseCountOffset, c.wordCounts);
    putWord(file, kOperationCountOffset, c.wordCounts);
    writeFileBytes(kAxisFile, file);

    // The Allied file is there as well and sets its own bit in the result, so only the Axis bit is
    // tested.
    ASSERT_TRUE(loadAiFiles("Plan") & kAxisAiFileRead);
    const AiSideBlock expected = asStored(samplePlan(1));
    // Compares the lists and the text but not the head, whose bytes were patched above.
    EXPECT_EQ(side(kSideAxis).bases, expected.bases);
    EXPECT_EQ(side(kSideAxis).operations, expected.operations);
    EXPECT_EQ(side(kSideAxis).sideText, expected.sideText);
  }
}

TEST_F(AiPlanFilesTest, Version11FilesLoseBit5OfEachAreaHex) {
  struct VersionCase {
    int16_t version;
    AiAreaHexFlags firstHexFlags;
  };
  const std::vector<VersionCase> cases = {
      {10, kHexClassPrimary},
      {11, kHexClassPrimary},
      {12, kSubStandardPark | kHexClassPrimary},
  };
  for (const VersionCase& c : cases) {
    SCOPED_TRACE(c.version);
    std::vector<uint8_t> file = savedAxisFile(samplePlan(1));
    // Nothing but the version word changes, so any difference in the hexes comes from how the
    // reader treats older versions.
    putWord(file, kVersionOffset, c.version);
    writeFileBytes(kAxisFile, file);

    ASSERT_TRUE(loadAiFiles("Plan") & kAxisAiFileRead);
    const std::vector<AiAreaHex>& hexes = side(kSideAxis).operations.at(0).areaHexes;
    ASSERT_EQ(hexes.size(), 3u);
    EXPECT_EQ(hexes[0].flags, c.firstHexFlags);
    // The other bits stay.
    EXPECT_EQ(hexes[1].flags, kVitalDefensiveHex);
    EXPECT_EQ(hexes[2].flags, 0x8000);
  }
}

TEST_F(AiPlanFilesTest, SaveLeavesTimeStampedCopiesAndWritesScenarioData) {
  saveBothSides();
  for (const char* suffix : {"_Axis", "_Allied"}) {
    // The copy's name ends in weekday, date, hour with minute, and second: 14:02:07 becomes
    // 1402_07.
    const std::string copy = std::string("SaveAI/Plan") + suffix + "_Mon_2010_03_15_1402_07.ai";
    EXPECT_EQ(fileBytes(copy), fileBytes(std::string("Scenario/Plan") + suffix + ".ai")) << copy;
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(temp.path() / "Scenario" / "ScenarioData.tev"));
}

TEST_F(AiPlanFilesTest, CopiesGoToTheProgramFoldersSaveAiWhateverTheCurrentFolder) {
  // Moves the current directory away from the program folder, which SetUp had made the same, so
  // the two can be told apart.
  std::filesystem::current_path(temp.makeFolder("Elsewhere"));
  saveBothSides();
  EXPECT_EQ(fileBytes("SaveAI/Plan_Axis_Mon_2010_03_15_1402_07.ai"), fileBytes(kAxisFile));
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "Elsewhere" / "SaveAI"));
}

TEST_F(AiPlanFilesTest, NoCopyIsMadeThroughASaveAiLink) {
  const test::TempFolder outside;
  std::filesystem::create_directory_symlink(outside.path(), temp.path() / "SaveAI");
  // This also asserts that the save returns 1, so leaving out the copies does not make it fail.
  saveBothSides();
  EXPECT_TRUE(std::filesystem::is_empty(outside.path()));
  EXPECT_TRUE(std::filesystem::is_regular_file(temp.path() / kAxisFile)) << "the plan itself is still saved";
}

TEST_F(AiPlanFilesTest, SavingTwiceWithinASecondOverwritesTheSameCopies) {
  saveBothSides();
  // A changed text makes the two saves differ, so the comparison at the end proves that the later
  // copy replaced the earlier one.
  side(kSideAxis).sideText = "Changed plan";
  ASSERT_EQ(saveAiFiles("Plan", fixedSaveTime()), 1);

  std::set<std::string> copies;
  for (const auto& entry : std::filesystem::directory_iterator(temp.path() / "SaveAI")) {
    copies.insert(entry.path().filename().string());
  }
  EXPECT_EQ(copies, (std::set<std::string>{"Plan_Allied_Mon_2010_03_15_1402_07.ai",
                                           "Plan_Axis_Mon_2010_03_15_1402_07.ai"}));
  EXPECT_EQ(fileBytes("SaveAI/Plan_Axis_Mon_2010_03_15_1402_07.ai"), fileBytes(kAxisFile));
}

TEST_F(AiPlanFilesTest, OnlyTheAxisFileGivesResult1AndClearsTheOtherSides) {
  saveBothSides();
  std::filesystem::remove(temp.path() / kAlliedFile);
  // Fills the two slots that have no file to read, so that their clearing can be seen.
  side(0) = samplePlan(3);
  side(kSideAllied) = samplePlan(2);

  EXPECT_EQ(loadAiFiles("Plan"), kAxisAiFileRead);
  EXPECT_EQ(side(kSideAxis), asStored(samplePlan(1)));
  for (int slot : {0, static_cast<int>(kSideAllied)}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(side(slot).head, AiSideBlockHead{});
    EXPECT_TRUE(side(slot).bases.empty());
    EXPECT_TRUE(side(slot).operations.empty());
  }
}

TEST_F(AiPlanFilesTest, NamesThatAreNotOneComponentTouchNoFile) {
  saveBothSides();
  // A plan that "..\x" would reach from the scenario folder.
  writeFileBytes("x_Axis.ai", fileBytes(kAxisFile));
  // Takes away what the good save left behind. A refused save that created either of them again
  // would then show up as a new name.
  std::filesystem::remove_all(temp.path() / "SaveAI");
  std::filesystem::remove(temp.path() / "Scenario" / "ScenarioData.tev");
  const std::set<std::string> before = filesBelowTemp();

  for (const char* name : {"..\\x", "a/b", "", "..", "c:x"}) {
    SCOPED_TRACE(name);
    // Filled so that the check after the load has something to see cleared: a refused name still
    // empties the side.
    side(kSideAxis) = samplePlan(1);
    EXPECT_EQ(loadAiFiles(name), 0);
    EXPECT_TRUE(side(kSideAxis).operations.empty());
    // The load has just emptied the slot; filling it again gives the save a plan it could have
    // written.
    side(kSideAxis) = samplePlan(1);
    EXPECT_EQ(saveAiFiles(name, fixedSaveTime()), 0);
    EXPECT_EQ(filesBelowTemp(), before);
  }
}

TEST_F(AiPlanFilesTest, CorruptAxisFilesFailAloneAndLeaveTheSideCleared) {
  // An empty side padded with zeros leaves some bytes after the head, but far too few for the
  // counts put in. With more than 140 bytes to an operation's fixed part, 30000 of them would need
  // over four million.
  const auto emptySideIn200Bytes = [this] {
    std::vector<uint8_t> file = savedAxisFile(AiSideBlock{});
    file.resize(200, 0);
    return file;
  };
  const auto sample = [this] { return savedAxisFile(samplePlan(1)); };
  const size_t firstAreaCount = kFirstBaseOffset + 2 * kAiBaseFixedSize + kAreaHexCountOffset;

  struct CorruptCase {
    const char* name;
    // A function, because making the bytes runs a save that overwrites both files and the Axis
    // slot. It therefore has to happen inside the loop, once per case.
    std::function<std::vector<uint8_t>()> bytes;
  };
  const std::vector<CorruptCase> cases = {
      {"operation count 30000 in 200 bytes",
       [&] {
         std::vector<uint8_t> file = emptySideIn200Bytes();
         putWord(file, kOperationCountOffset, 30000);
         return file;
       }},
      {"old byte count beyond the data",
       [&] {
         std::vector<uint8_t> file = emptySideIn200Bytes();
         putWord(file, kBlockFormatOffset, 3);
         file[kOldBaseCountOffset + 1] = 255;
         return file;
       }},
      {"negative base count",
       [&] {
         std::vector<uint8_t> file = sample();
         putWord(file, kBaseCountOffset, -1);
         return file;
       }},
      {"area count beyond the data",
       [&] {
         std::vector<uint8_t> file = sample();
         EXPECT_EQ(wordAt(file, firstAreaCount), 3);
         putWord(file, firstAreaCount, 1000);
         return file;
       }},
      {"text length no text can have", [&] { return test::withTextLength(sample(), "Hold the river", 300); }},
      {"header only", [&] { return test::cutTo(sample(), kDataFileHeaderSize); }},
  };
  for (const CorruptCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Must be set before c.bytes() runs, since that call writes the Allied file from this slot.
    side(kSideAllied) = samplePlan(2);
    writeFileBytes(kAxisFile, c.bytes());  // saves the Allied side too
    side(kSideAxis) = AiSideBlock{};

    // The damaged Axis file costs only its own bit; the Allied side is still read in full.
    EXPECT_EQ(loadAiFiles("Plan"), kAlliedAiFileRead);
    EXPECT_EQ(side(kSideAxis), AiSideBlock{});
    EXPECT_EQ(side(kSideAllied), asStored(samplePlan(2)));
  }
}

TEST_F(AiPlanFilesTest, ASideCutAnywhereFailsAndIsCleared) {
  const std::vector<uint8_t> file = savedAxisFile(samplePlan(1));
  // Starts with a complete header and nothing after it and ends one byte short of the whole file,
  // so every cut in between is tried.
  for (size_t length = kDataFileHeaderSize; length < file.size(); ++length) {
    // A different, full plan goes in before each try, so anything left over from it after the
    // failed read would show.
    side(kSideAxis) = asStored(samplePlan(3));
    const std::vector<uint8_t> cut = test::cutTo(file, length);
    DataStream in = DataStream::reader(cut);
    const int16_t version = readDataFileHeader(in).version;
    ASSERT_FALSE(readAiSideFile(in, kSideAxis, version)) << length;
    // Fatal, so the loop stops at the first bad length instead of reporting hundreds.
    ASSERT_EQ(side(kSideAxis).head, AiSideBlockHead{}) << length;
    ASSERT_TRUE(side(kSideAxis).bases.empty()) << length;
    ASSERT_TRUE(side(kSideAxis).operations.empty()) << length;
  }
}

TEST_F(AiPlanFilesTest, ClearingOneSlotLeavesTheOthers) {
  struct ClearCase {
    int slot;
    // Indexed by slot in the loops below, so it needs an entry for each of the kSideSlots slots.
    std::vector<bool> cleared;
  };
  // Slots -1 and 3 lie outside the blocks, and clearing them must change nothing.
  const std::vector<ClearCase> cases = {
      {0, {true, false, false}}, {2, {false, false, true}}, {-1, {false, false, false}}, {3, {false, false, false}}};
  for (const ClearCase& c : cases) {
    SCOPED_TRACE(c.slot);
    for (int slot = 0; slot < kSideSlots; ++slot) side(slot) = asStored(samplePlan(1));
    clearAiSideBlock(c.slot);
    for (int slot = 0; slot < kSideSlots; ++slot) {
      EXPECT_EQ(side(slot).operations.empty(), c.cleared[static_cast<size_t>(slot)]) << slot;
      EXPECT_EQ(side(slot).head == AiSideBlockHead{}, c.cleared[static_cast<size_t>(slot)]) << slot;
    }
  }
  // The last case cleared nothing, so the slots are still full here and clearing them all has a
  // visible effect.
  clearAiSideBlocks();
  for (int slot = 0; slot < kSideSlots; ++slot) EXPECT_TRUE(side(slot).bases.empty()) << slot;
}

}  // namespace
