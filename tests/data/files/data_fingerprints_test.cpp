/*
 * Checks how the data files of a folder are fingerprinted, compared with recorded values and
 * searched for in a tree of folders. A scan in record mode stores checksums and sizes in the
 * active scenario; a scan in compare mode holds another folder against them and marks each slot as
 * matching, differing or missing. The folder search relies on such comparisons, so a test records
 * the reference folder first. Results gather in a global search state that outlives a single scan,
 * which is why it is reset between cases. Report mode changes the outcome: differences are counted
 * to the end and the best folder is remembered.
 */
#include "data/files/data_fingerprints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "data/game_database.h"
#include "data/files/xor_checksum.h"
#include "support/files/temp_folder.h"

using namespace vostrel;

namespace {

std::vector<int> allSlots() {
  std::vector<int> slots(kFingerprintedFileCount);
  for (int slot = 0; slot < kFingerprintedFileCount; ++slot) slots[slot] = slot;
  return slots;
}

// Used for folders that lack some files; the order of the remaining slots is kept.
std::vector<int> slotsExcept(const std::vector<int>& leftOut) {
  std::vector<int> slots;
  for (int slot : allSlots()) {
    if (std::find(leftOut.begin(), leftOut.end(), slot) == leftOut.end()) slots.push_back(slot);
  }
  return slots;
}

// The reference contents of a slot's file, of a different length for every slot;
// a differing file is longer still.
std::string fileContents(int slot, bool differing = false) {
  // Slot 5, for example, gives 15 letters F, and 22 characters when differing. Because no two
  // slots share a length, a size stored in the wrong slot is noticed.
  return std::string(10 + slot, static_cast<char>('A' + slot)) + (differing ? "changed" : "");
}

// The tests name folders with backslashes, as the paths given to the search do; the host's file
// system needs forward slashes to create them.
std::string hostFolderOf(std::string programRelative) {
  std::replace(programRelative.begin(), programRelative.end(), '\\', '/');
  return programRelative;
}

DataFileStates statesWith(const std::vector<std::pair<int, int32_t>>& states) {
  DataFileStates expected;
  // A slot that is not listed counts as missing, so a caller names just the files it expects to be
  // found.
  expected.fill(kDataFileMissing);
  for (const auto& [slot, state] : states) expected[slot] = state;
  return expected;
}

// Every data file matches except those of `differing`.
DataFileStates matchesExcept(const std::vector<int>& differing) {
  DataFileStates expected = statesWith({});
  // Only the fingerprinted slots are set to matching; any slot beyond them stays missing.
  for (int slot : allSlots()) expected[slot] = kDataFileMatches;
  for (int slot : differing) expected[slot] = kDataFileDiffers;
  return expected;
}

class DataFingerprintsTest : public ::testing::Test {
protected:
  // The search state is separate from the game globals and needs its own reset, before and after
  // each test, or one test's best folder would reach the next.
  void SetUp() override {
    resetGameGlobals();
    resetDataFileSearch();
  }
  void TearDown() override {
    resetGameGlobals();
    resetDataFileSearch();
  }

  // Writes the files of `slots` into `folder` (below the temporary folder,
  // backslashes between its parts) and returns the folder's path. The files
  // of the slots in `differing` do not match the reference.
  std::string writeDataFiles(const std::string& folder, const std::vector<int>& slots,
                             const std::vector<int>& differing = {}) {
    // The folder is created even for an empty slot list, which gives the tests a folder without
    // data files.
    const std::filesystem::path path = temp.makeFolder(hostFolderOf(folder));
    for (int slot : slots) {
      const bool differs = std::find(differing.begin(), differing.end(), slot) != differing.end();
      temp.writeFile(hostFolderOf(folder) + "/" + std::string(dataFileSlotNames[slot]), fileContents(slot, differs));
    }
    return path.string();
  }

  // Records the fingerprints of the 15 reference files as a saved scenario holds them.
  void recordReference() {
    // Record mode needs neither sums nor flags, hence the two null pointers; the values go to the
    // active scenario. A failed assertion ends just this helper, and the calling test goes on.
    ASSERT_EQ(scanDataFiles(writeDataFiles("reference", allSlots()), false, nullptr, nullptr), 0);
  }

  std::string searchRoot() const { return temp.path().string() + "\\root\\"; }

  test::TempFolder temp;
};

// The first and last slot are covered, 0 and 14. A name without a slot, the second extension and a
// missing extension all give -1.
TEST_F(DataFingerprintsTest, SlotNamesMatchWithoutRegardToCase) {
  EXPECT_EQ(dataFileSlot("reinforce.tev"), 0);
  EXPECT_EQ(dataFileSlot("NEWUNITS.TEV"), 8);
  EXPECT_EQ(dataFileSlot("operation.tev"), 14);
  EXPECT_EQ(dataFileSlot("varunits.tev"), -1);
  EXPECT_EQ(dataFileSlot("newunits.vts"), -1);
  EXPECT_EQ(dataFileSlot("newunits"), -1);
}

TEST_F(DataFingerprintsTest, RecordModeFillsTheSlotsOfTheDataFilesOnly) {
  const std::string folder = writeDataFiles("scenario", slotsExcept({1}));
  // Files that carry no fingerprint, and a name in another letter case.
  temp.writeFile("scenario/varunits.tev", "variant units");
  temp.writeFile("scenario/stringData.tev", "strings");
  temp.writeFile("scenario/bridges.vts", "old bridges");
  // The recorded slot must be found from the upper-case name, as file names are matched without
  // regard to case.
  std::filesystem::rename(temp.path() / "scenario/newUnits.tev", temp.path() / "scenario/NEWUNITS.TEV");
  // Leftover values in every slot: the one for the absent file, slot 1, must be cleared and not
  // merely skipped.
  activeScenario().fileChecksums.fill(0xEEEEEEEE);
  activeScenario().fileSizes.fill(0xEEEEEEEE);

  EXPECT_EQ(scanDataFiles(folder, false, nullptr, nullptr), 0);

  for (int slot = 0; slot < kDataFileSlots; ++slot) {
    const bool present = slot < kFingerprintedFileCount && slot != 1;
    // An absent file is expected to have the checksum and size of zero bytes of contents.
    const std::string contents = present ? fileContents(slot) : "";
    EXPECT_EQ(activeScenario().fileChecksums[slot], xorChecksumBuffer(contents.data(), contents.size())) << slot;
    EXPECT_EQ(activeScenario().fileSizes[slot], contents.size()) << slot;
  }
}

TEST_F(DataFingerprintsTest, RecordModeOnAFolderWithoutDataFilesClearsTheFingerprints) {
  temp.writeFile("old/newunits.vts", "second extension");
  activeScenario().fileChecksums.fill(7);
  activeScenario().fileSizes.fill(7);

  // With no data file found the scan gives -1, but the old fingerprints are still cleared.
  EXPECT_EQ(scanDataFiles((temp.path() / "old").string(), false, nullptr, nullptr), -1);
  EXPECT_EQ(activeScenario().fileChecksums, DataFileValues{});
  EXPECT_EQ(activeScenario().fileSizes, DataFileValues{});
}

TEST_F(DataFingerprintsTest, CompareModeResults) {
  struct Case {
    const char* folder;
    std::vector<int> present;
    std::vector<int> differing;
    bool reportMode;
    int16_t expectedResult;
    DataFileStates expectedFlags;
  };
  // In listing order bridges (slot 1), countryData (7) and crtData (5) come
  // first, and unknown (10) comes last.
  const std::vector<Case> cases = {
      {"all equal", allSlots(), {}, false, 0, matchesExcept({})},
      {"only unknown, equal", {10}, {}, false, 0, statesWith({{10, kDataFileMatches}})},
      {"no data file", {}, {}, false, -1, statesWith({})},
      {"stops at the first difference", allSlots(), {5, 10}, false, 1,
       statesWith({{1, kDataFileMatches}, {7, kDataFileMatches}, {5, kDataFileDiffers}})},
      {"report mode counts every difference", allSlots(), {5, 10}, true, 2, matchesExcept({5, 10})},
  };
  // The recorded sums serve all cases, as compare mode leaves them in place.
  recordReference();
  for (const Case& c : cases) {
    const std::string folder = writeDataFiles(c.folder, c.present, c.differing);
    temp.writeFile(std::string(c.folder) + "/newunits.vts", "never compared");
    dataFileSearch().bestFitReportMode = c.reportMode;
    DataFileStates flags;
    // A leftover value in each slot, so the scan itself has to mark as missing what it does not
    // reach. When it stops at slot 5, after slots 1 and 7, the other twelve files are marked
    // missing although they exist.
    flags.fill(5);

    // The result is -1 without any data file and 0 when all files found are equal. With slots 5
    // and 10 differing it is 1 when the scan stops early, and 2 in report mode.
    EXPECT_EQ(scanDataFiles(folder, true, &activeScenario().fileChecksums, &flags), c.expectedResult) << c.folder;
    EXPECT_EQ(flags, c.expectedFlags) << c.folder;
  }
}

TEST_F(DataFingerprintsTest, CompareModeWithoutSumsOrFlagsGivesMinusOneAtOnce) {
  recordReference();
  const std::string folder = writeDataFiles("scenario", allSlots());
  DataFileStates flags{};

  EXPECT_EQ(scanDataFiles(folder, true, nullptr, &flags), -1);
  EXPECT_EQ(scanDataFiles(folder, true, &activeScenario().fileChecksums, nullptr), -1);
  // The refusal comes before the flags are touched.
  EXPECT_EQ(flags, DataFileStates{});
}

TEST_F(DataFingerprintsTest, ReportModeKeepsTheScannedValuesAndTheBestFolder) {
  recordReference();
  const DataFileValues recordedSizes = activeScenario().fileSizes;
  // Of 15 files one is absent and one differs, which leaves 13 matches. The absent file lowers
  // that count but is no difference, so the scan gives 1.
  const std::string first = writeDataFiles("first", slotsExcept({14}), {5});
  const std::string equal = writeDataFiles("equal", slotsExcept({14}), {6});
  dataFileSearch().bestFitReportMode = true;
  DataFileStates flags{};

  EXPECT_EQ(scanDataFiles(first, true, &activeScenario().fileChecksums, &flags), 1);
  // A reference, so the checks after the second scan see the updated state.
  const DataFileSearchState& search = dataFileSearch();
  const std::string changed = fileContents(5, true);
  EXPECT_EQ(search.scannedSums[5], xorChecksumBuffer(changed.data(), changed.size()));
  EXPECT_EQ(search.scannedSizes[5], changed.size());
  EXPECT_EQ(search.scannedSizes[14], 0u);
  EXPECT_EQ(search.bestFitMatchCount, 13u);
  EXPECT_EQ(search.bestFitFolder, first);
  EXPECT_EQ(search.bestFitFileStates, flags);
  EXPECT_EQ(search.bestFitExpectedSizes, recordedSizes);
  for (int slot = 0; slot < kDataFileSlots; ++slot) {
    // The difference is the recorded size minus the scanned one: 15 - 22 = -7 for slot 5. Slot 14
    // has no file, so its whole recorded size of 24 remains.
    const int32_t expected = slot == 5 ? -7 : slot == 14 ? static_cast<int32_t>(recordedSizes[14]) : 0;
    EXPECT_EQ(search.bestFitSizeDifferences[slot], expected) << slot;
  }

  // As many matches as the best so far: the earlier folder stays.
  EXPECT_EQ(scanDataFiles(equal, true, &activeScenario().fileChecksums, &flags), 1);
  EXPECT_EQ(search.bestFitFolder, first);
  // The states must still be those of the first folder; the second one has slot 5 matching and
  // slot 6 differing.
  EXPECT_EQ(search.bestFitFileStates[5], kDataFileDiffers);
  EXPECT_EQ(search.bestFitFileStates[6], kDataFileMatches);
}

TEST_F(DataFingerprintsTest, SearchGoesDepthFirstAndEntersNothingAfterAMatch) {
  struct Case {
    const char* description;
    std::vector<std::string> matching;
    std::vector<std::string> differing;
    const char* expected;  // below the root; nullptr when nothing matches
  };
  // After a match the folders beside it and beside its parents are still compared, but none is
  // entered. With matches in a\x and b, the search goes down into a, finds a\x, returns to the
  // root's list and lets b replace it. With b differing and a match in b\y, b is compared but not
  // entered, so a\x stays.
  const std::vector<Case> cases = {
      {"a deep match", {"b\\x\\deep"}, {"a", "b", "b\\x"}, "b\\x\\deep"},
      {"the folder after a match is compared but not entered", {"a\\x", "b\\y"}, {"b"}, "a\\x"},
      {"a later match beside the way down replaces the first", {"a\\x", "b"}, {}, "b"},
      {"a later match beside the first replaces it", {"a\\x", "a\\y"}, {}, "a\\y"},
      {"a match below a match is not entered", {"a", "a\\z"}, {}, "a"},
      {"nothing matches", {}, {"a", "a\\x"}, nullptr},
  };
  recordReference();
  for (size_t index = 0; index < cases.size(); ++index) {
    const Case& c = cases[index];
    // Each case gets a root of its own, so folders left by earlier cases are out of the search's
    // reach.
    const std::string root = "case" + std::to_string(index);
    for (const std::string& folder : c.matching) writeDataFiles(root + "\\" + folder, allSlots());
    for (const std::string& folder : c.differing) writeDataFiles(root + "\\" + folder, allSlots(), {3});
    // A match left from the previous case would keep this search from entering any folder.
    resetDataFileSearch();
    // The root ends in a backslash, and a folder found is reported as this path with the relative
    // part appended.
    const std::string rootPath = temp.path().string() + "\\" + root + "\\";

    searchFoldersForMatchingData(rootPath);

    const DataFileSearchState& search = dataFileSearch();
    EXPECT_EQ(search.matchingDataFound, c.expected != nullptr) << c.description;
    EXPECT_EQ(search.matchingDataFolder, c.expected ? rootPath + c.expected : "") << c.description;
  }
}

TEST_F(DataFingerprintsTest, SearchInReportModeKeepsTheFolderWithTheMostMatches) {
  struct Case {
    const char* description;
    std::vector<int> differingInA;
    std::vector<int> differingInB;
    const char* expectedBest;
    uint32_t expectedCount;
  };
  // Slots left unchanged are the matches: 15 - 5 = 10 for a against 15 - 3 = 12 for B. In the tie
  // a is listed before B, so the listing order disregards case; by character code B would come
  // first.
  const std::vector<Case> cases = {
      {"more matches win", {0, 1, 2, 3, 4}, {0, 1, 2}, "B", 12},
      {"of equal folders the first listed wins", {0, 1, 2}, {3, 4, 5}, "a", 12},
  };
  recordReference();
  for (size_t index = 0; index < cases.size(); ++index) {
    const Case& c = cases[index];
    const std::string root = "case" + std::to_string(index);
    writeDataFiles(root + "\\a", allSlots(), c.differingInA);
    writeDataFiles(root + "\\B", allSlots(), c.differingInB);
    resetDataFileSearch();
    // Set after the reset, which would otherwise switch report mode off again.
    dataFileSearch().bestFitReportMode = true;
    const std::string rootPath = temp.path().string() + "\\" + root + "\\";

    searchFoldersForMatchingData(rootPath);

    const DataFileSearchState& search = dataFileSearch();
    // Both folders differ somewhere, so there is a best folder but no match.
    EXPECT_FALSE(search.matchingDataFound) << c.description;
    EXPECT_EQ(search.bestFitFolder, rootPath + c.expectedBest) << c.description;
    EXPECT_EQ(search.bestFitMatchCount, c.expectedCount) << c.description;
  }
}

TEST_F(DataFingerprintsTest, SearchFollowsNoSymbolicLink) {
  recordReference();
  const std::string outside = writeDataFiles("outside", allSlots());
  // This folder differs, so the search enters it and comes upon the link inside.
  writeDataFiles("root\\a", allSlots(), {2});
  // The link leads back to the root; following it would bring the search round to the same folders
  // again and again.
  std::filesystem::create_directory_symlink(temp.path() / "root", temp.path() / "root/a/loop");
  // The linked folder matches in full, so following this link would show up as a match.
  std::filesystem::create_directory_symlink(outside, temp.path() / "root/linked");

  searchFoldersForMatchingData(temp.path().string() + "\\root\\");

  EXPECT_FALSE(dataFileSearch().matchingDataFound);
  EXPECT_EQ(dataFileSearch().matchingDataFolder, "");
}

}  // namespace
