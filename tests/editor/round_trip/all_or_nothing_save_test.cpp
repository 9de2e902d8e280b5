// The hub's SAVE puts the scenario's files in place together or not at all:
// a save that fails leaves the battle's folder as the last good save left it,
// its description vouching for every file, and says why in the prompt.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/files/ai_plan_files.h"
#include "data/files/data_fingerprints.h"
#include "data/files/scenario_data_file.h"
#include "editor/editor_screen_services.h"
#include "editor/round_trip/round_trip_fixture.h"
#include "editor/scenario_save.h"
#include "platform/files/sets/interrupted_writes.h"
#include "support/files/kill_at_step.h"
#include "support/files/no_hard_links.h"

namespace vostrel::test::all_or_nothing_save_test {
namespace {

constexpr int16_t kWoods = 2;
constexpr int16_t kPaintedColumn = 12;
constexpr int16_t kPaintedRow = 9;

class AllOrNothingSaveTest : public RoundTripTest {
protected:
  void SetUp() override {
    RoundTripTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_EQ(saveScenarioData(), 1);
    // A change the next save would write into the map file, the second of the save.
    ASSERT_NE(terrainAt(kPaintedColumn, kPaintedRow), kWoods);
    paintTerrain(kWoods, kPaintedColumn, kPaintedRow);
  }

  std::filesystem::path battleFile(const std::string& name) const { return battleFolder() / name; }

  void expectSaveFailedPrompt(const std::string& fileName, const std::string& reason) const {
    ASSERT_TRUE(isPromptOpen());
    EXPECT_EQ(promptState().kind, kPromptMessage);
    EXPECT_EQ(promptState().title, "Save Failed");
    // Named below the game folder, as the editor's pages name the battle's folder.
    EXPECT_EQ(promptState().message, "Scenarios\\Brenndorf\\" + fileName + ": " + reason);
  }

  void expectEveryKillLeavesEveryOldFileOrEveryNewOne(const std::function<void()>& save);

  // Whether the description the folder holds vouches for each of its data files.
  void expectFingerprintsMatchTheFolder() const {
    const ScenarioInfo* stored = readScenarioData(battleFolder().string());
    ASSERT_NE(stored, nullptr);
    DataFileStates states{};
    EXPECT_EQ(scanDataFiles(battleFolder().string(), true, &stored->fileChecksums, &states), 0);
    for (int slot = 0; slot < kFingerprintedFileCount; ++slot) {
      EXPECT_EQ(states[slot], kDataFileMatches) << dataFileSlotNames[slot];
    }
  }
};

// The folder made to hold exactly the files and bytes of `files` again from
// `now`, what it holds: only what differs is written or removed.
void putBack(const std::filesystem::path& folder, const FolderBytes& files, const FolderBytes& now) {
  for (const std::string& name : differingFiles(files, now)) {
    const auto kept = files.find(name);
    if (kept == files.end()) {
      std::filesystem::remove(folder / name);
    } else {
      std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << kept->second;
    }
  }
}

// The editor killed at each step of a save of its (the journal placed, each
// file's rename, the journal kept, the backups removed), then started
// again: the battle's folder holds every file as the last good save left
// it, or every file as this one wrote it, its description vouching for
// each, and nothing else.
void AllOrNothingSaveTest::expectEveryKillLeavesEveryOldFileOrEveryNewOne(const std::function<void()>& save) {
  const FolderBytes oldFiles = readFolderBytes(battleFolder());
  FolderBytes now = oldFiles;
  const auto saveInANewProcess = [&](int killStep) {
    putBack(battleFolder(), oldFiles, now);
    return runKilledAtFileStep(killStep, save);
  };
  ASSERT_EQ(saveInANewProcess(1000), ChildEnd::finished);
  const FolderBytes newFiles = readFolderBytes(battleFolder());
  now = newFiles;
  ASSERT_GE(differingFiles(oldFiles, newFiles).size(), 2u) << "the files and the description that vouches for them";

  for (int step = 1;; ++step) {
    SCOPED_TRACE("killed at step " + std::to_string(step));
    const ChildEnd end = saveInANewProcess(step);
    ASSERT_NE(end, ChildEnd::failed);
    EXPECT_EQ(platform::finishInterruptedWrites(gameFolder().string()), std::vector<std::string>{});
    const FolderBytes after = readFolderBytes(battleFolder());
    now = after;
    EXPECT_TRUE(after == oldFiles || after == newFiles)
        << "differing from the old: " << testing::PrintToString(differingFiles(oldFiles, after))
        << "; from the new: " << testing::PrintToString(differingFiles(newFiles, after));
    expectFingerprintsMatchTheFolder();
    if (end == ChildEnd::finished) break;
    ASSERT_LT(step, 100) << "the save never finished";
  }
  putBack(battleFolder(), oldFiles, now);
}

TEST_F(AllOrNothingSaveTest, AKillAtAnyStepOfTheSaveLeavesEveryOldFileOrEveryNewOne) {
  expectEveryKillLeavesEveryOldFileOrEveryNewOne([] { EditorScreens().saveScenarioData(); });
}

// A game folder on a stick or a shared mount that makes no hard links: the
// hub's SAVE and the plan files' save are each whole, and all or nothing
// across a kill.
TEST_F(AllOrNothingSaveTest, EverySaveHoldsWhereTheFileSystemMakesNoHardLinks) {
  const NoHardLinks noLinks;
  struct Case {
    const char* what;
    std::function<void()> save;
  };
  const Case cases[] = {
      {"the SAVE", [] { EditorScreens().saveScenarioData(); }},
      {"the plan save", [] { saveAiFiles("Plan"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expectEveryKillLeavesEveryOldFileOrEveryNewOne(c.save);
  }
}

TEST_F(AllOrNothingSaveTest, ASaveWhoseFourthFileCannotBeWrittenChangesNoFileAndSaysWhich) {
  const FolderBytes before = readFolderBytes(battleFolder());
  // The unknown types are the fourth file written, after the region, the map and the units.
  gameDatabase().unknownTypes.resize(32768);

  EditorScreens().saveScenarioData();

  expectSaveFailedPrompt("unknown.tev", "more records than a 16-bit count can hold");
  EXPECT_EQ(differingFiles(before, readFolderBytes(battleFolder())), std::vector<std::string>{})
      << "no file changed and no temporary is left";
  expectFingerprintsMatchTheFolder();
}

// A link where a file of the save goes would carry the file out of the
// folder: it is refused as a file that cannot be written.
TEST_F(AllOrNothingSaveTest, ALinkAtAFileTheSaveWritesIsRefusedAndWhatItPointsToIsKept) {
  for (const char* linked : {"region.tev", "supply.tev", "stringData.tev"}) {
    SCOPED_TRACE(linked);
    const TempFolder elsewhere;
    const std::filesystem::path victim = elsewhere.writeFile("victim", "kept");
    const std::filesystem::path kept = elsewhere.path() / linked;
    std::filesystem::rename(battleFile(linked), kept);
    std::filesystem::create_symlink(victim, battleFile(linked));
    const FolderBytes before = readFolderBytes(battleFolder());
    resetPromptState();

    EditorScreens().saveScenarioData();

    expectSaveFailedPrompt(linked, "Too many levels of symbolic links");
    EXPECT_EQ(readWholeFile(victim), "kept");
    EXPECT_TRUE(std::filesystem::is_symlink(battleFile(linked)));
    EXPECT_EQ(differingFiles(before, readFolderBytes(battleFolder())), std::vector<std::string>{});
    std::filesystem::remove(battleFile(linked));
    std::filesystem::rename(kept, battleFile(linked));
  }
}

// The description is the save's last file: when it cannot be written, the
// fingerprints already taken of the new files must not outlive the save, or
// the next write of the description alone (the plan files' save) would
// vouch for files that never reached the folder.
TEST_F(AllOrNothingSaveTest, ADescriptionThatCannotBeWrittenLeavesItsFingerprintsAsTheFolderHoldsThem) {
  const TempFolder elsewhere;
  const std::filesystem::path description = battleFile("ScenarioData.tev");
  const std::filesystem::path keptDescription = elsewhere.path() / "ScenarioData.tev";
  std::filesystem::rename(description, keptDescription);
  std::filesystem::create_symlink(keptDescription, description);
  const FolderBytes before = readFolderBytes(battleFolder());

  EditorScreens().saveScenarioData();

  expectSaveFailedPrompt("ScenarioData.tev", "Too many levels of symbolic links");
  EXPECT_EQ(differingFiles(before, readFolderBytes(battleFolder())), std::vector<std::string>{});
  std::filesystem::remove(description);
  std::filesystem::rename(keptDescription, description);
  ASSERT_EQ(saveAiFiles("Plan"), 1);
  expectFingerprintsMatchTheFolder();
}

}  // namespace
}  // namespace vostrel::test::all_or_nothing_save_test
