/*
 * Checks that creating a scenario from the edited battle either writes a complete cut-down
 * scenario into a subfolder or leaves the game state and the battle's files as they were. The
 * tests set the cut with setScenarioLocation, call createNewScenario, and compare the globals, the
 * prompt and the folder contents with snapshots taken just before. A name or folder refused up
 * front gives the prompt "Cannot Create Scenario", while a write that fails gives "Save Failed".
 * The last test kills the save at one step after another to check the same rule across a crash.
 */
#include "editor/scenario/new_scenario/new_scenario_creation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/files/scenario_data_file.h"
#include "data/game_database.h"
#include "editor/editor_scenario_fixture.h"
#include "editor/scenario/new_scenario/scenario_location_setter.h"
#include "editor/scenario_save.h"
#include "shell/prompts/prompt.h"
#include "platform/files/sets/interrupted_writes.h"
#include "support/files/kill_at_step.h"
#include "support/files/no_hard_links.h"
#include "support/files/temp_folder.h"

namespace vostrel::test {
namespace {

using NewScenarioFolderBytes = std::map<std::string, std::string>;

// The small scenario saved as a battle into a folder of its own, which the
// editor edits.
class NewScenarioCreationTest : public EditorScenarioTest {
protected:
  void SetUp() override {
    EditorScenarioTest::SetUp();
    // Both folders name the same place, so the scenario being edited is the battle itself. A
    // successful creation later moves only the scenario folder.
    folders().battleFolder = battle.path().string();
    folders().scenarioFolder = battle.path().string();
    // Set before the save so that the change to 0 in a new scenario can be seen, both in memory
    // and in its file.
    activeScenario().ownPictures = 1;
    ASSERT_EQ(saveScenarioData(), 1);
    // Taken after the save, so the snapshot holds the data files just written and later
    // comparisons show any change to them.
    battleBytes = filesOf(battle.path());
    // Cleared last, so a prompt found open later was raised by the test's own calls.
    promptState() = PromptState{};
  }
  void TearDown() override {
    promptState() = PromptState{};
    EditorScenarioTest::TearDown();
  }

  // Maps names to bytes for the regular files directly in the folder. Subfolders are not entered,
  // so a new "Ridge" folder does not upset a comparison of the battle folder. The iterator throws
  // if the folder does not exist.
  static NewScenarioFolderBytes filesOf(const std::filesystem::path& folder) {
    NewScenarioFolderBytes files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.is_regular_file()) files[entry.path().filename().string()] = readWholeFile(entry.path());
    }
    return files;
  }

  TempFolder battle;
  NewScenarioFolderBytes battleBytes;
};

TEST_F(NewScenarioCreationTest, MakesTheFolderAndSavesTheCutScenarioIntoIt) {
  // The third argument is the last column of the cut, and the stored end is one past it: columns 2
  // to 8 give playFirstColumn 2 and playEndColumn 9.
  setScenarioLocation(2, 2, 8, 6);
  ASSERT_TRUE(createNewScenario("Ridge", "Ridge"));

  const std::filesystem::path folder = battle.path() / "Ridge";
  EXPECT_EQ(folders().scenarioFolder, folder.string());
  EXPECT_EQ(folders().battleFolder, battle.path().string());
  EXPECT_EQ(activeScenario().ownPictures, 0);
  EXPECT_EQ(promptState().open, 0);
  // Reads the scenario back from the new folder, so the checks below cover what was written and
  // not just the state in memory.
  const ScenarioInfo* stored = readScenarioData(folder.string());
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->scenarioName, "Ridge");
  EXPECT_EQ(stored->ownPictures, 0);
  EXPECT_EQ(stored->playFirstColumn, 2);
  EXPECT_EQ(stored->playEndColumn, 9);
  EXPECT_EQ(filesOf(battle.path()), battleBytes);
}

TEST_F(NewScenarioCreationTest, RefusesAFolderThatIsNoSingleNameOrHoldsAScenario) {
  // A folder that already holds scenario data must be refused. The list below asks for it as "Old"
  // and "OLD", so the match has to ignore case even where the file system does not.
  const std::filesystem::path old = battle.makeFolder("Old");
  std::filesystem::copy_file(battle.path() / "ScenarioData.tev", old / "ScenarioData.tev");
  setScenarioLocation(2, 2, 8, 6);
  // Copied after the cut is set, so the comparison covers createNewScenario alone.
  const auto before = std::make_unique<GameGlobals>(gameGlobals());
  // The names cover the empty one, the two dot folders, both kinds of path separator and a colon,
  // none of which may pass as a single folder name.
  for (const char* name : {"", ".", "..", "a\\b", "a/b", "c:x", "Old", "OLD"}) {
    // Without this reset, the prompt from the previous name would satisfy the checks for the next
    // one.
    promptState() = PromptState{};
    EXPECT_FALSE(createNewScenario("Ridge", name)) << name;
    EXPECT_EQ(promptState().open, 1) << name;
    EXPECT_EQ(promptState().title, "Cannot Create Scenario") << name;
    EXPECT_TRUE(gameGlobals() == *before) << name;
    EXPECT_EQ(filesOf(battle.path()), battleBytes) << name;
  }
  // Refusal has to come before any folder is made: "a/b" must not leave its first part behind.
  EXPECT_FALSE(std::filesystem::exists(battle.path() / "a"));
  EXPECT_FALSE(std::filesystem::exists(battle.path() / "c:x"));
}

TEST_F(NewScenarioCreationTest, ASaveFailingPartWayShowsThePromptAndChangesNothing) {
  // A folder where the first data file must go cannot be replaced by it.
  battle.makeFolder("Ridge/region.tev");
  // The battle as a loaded game names it: the game folder joined to the
  // battle's stored path with a backslash.
  const std::string battleName = battle.path().filename().string();
  folders().programFolder = battle.path().parent_path().string();
  folders().battleFolder = folders().programFolder + "\\" + battleName;
  setScenarioLocation(2, 2, 8, 6);
  const auto before = std::make_unique<GameGlobals>(gameGlobals());

  EXPECT_FALSE(createNewScenario("Ridge", "Ridge"));

  EXPECT_EQ(promptState().open, 1);
  EXPECT_EQ(promptState().title, "Save Failed");
  // The file is named below the game folder, one way.
  EXPECT_EQ(promptState().message.rfind(battleName + "\\Ridge\\region.tev: ", 0), 0u) << promptState().message;
  EXPECT_TRUE(gameGlobals() == *before);
  EXPECT_EQ(filesOf(battle.path()), battleBytes);
}

// The plans are copied with the scenario's files as one set: a save that
// fails leaves no plan in the new folder, which would otherwise stand there
// as part of a scenario that was never written.
TEST_F(NewScenarioCreationTest, ACutWhoseSaveFailsLeavesNoPlanBehind) {
  // The plan files' names are built from this one, with "_Axis.ai" or "_Allied.ai" added.
  activeScenario().aiFileName = "Plan";
  battle.writeFile("Plan_Axis.ai", "axis plan");
  battle.makeFolder("Ridge/region.tev");
  // A new snapshot is needed because battleBytes was taken before the plan file existed.
  const NewScenarioFolderBytes before = filesOf(battle.path());
  setScenarioLocation(2, 2, 8, 6);

  EXPECT_FALSE(createNewScenario("Ridge", "Ridge"));

  EXPECT_EQ(promptState().title, "Save Failed");
  EXPECT_EQ(filesOf(battle.path()), before);
  // The blocking "region.tev" is a folder and is not counted, so an empty map means that no file
  // at all was left.
  EXPECT_EQ(filesOf(battle.path() / "Ridge"), NewScenarioFolderBytes{});
}

TEST_F(NewScenarioCreationTest, ThePlanFilesOfTheBattleGoIntoTheNewFolderUnchanged) {
  activeScenario().aiFileName = "Plan";
  // The explicit length of 9 keeps the zero byte and the four characters after it. A copy that
  // treated the plan as text ending at a zero would shorten it to "axis".
  const std::string axisPlan = readWholeFile(battle.writeFile("Plan_Axis.ai", std::string("axis\0plan", 9)));
  const std::string alliedPlan = readWholeFile(battle.writeFile("Plan_Allied.ai", "allied plan"));
  setScenarioLocation(2, 2, 8, 6);

  ASSERT_TRUE(createNewScenario("Ridge", "Ridge")) << promptState().message;

  EXPECT_EQ(readWholeFile(battle.path() / "Ridge" / "Plan_Axis.ai"), axisPlan);
  EXPECT_EQ(readWholeFile(battle.path() / "Ridge" / "Plan_Allied.ai"), alliedPlan);
  EXPECT_EQ(readScenarioData((battle.path() / "Ridge").string())->aiFileName, "Plan");
}

TEST_F(NewScenarioCreationTest, ABattleWithoutAPlanForASideGivesTheScenarioNoneForIt) {
  // The name is set but just one side's file exists; the missing plan is no error and must not
  // produce an empty file.
  activeScenario().aiFileName = "Plan";
  battle.writeFile("Plan_Allied.ai", "allied plan");
  setScenarioLocation(2, 2, 8, 6);
  ASSERT_TRUE(createNewScenario("Ridge", "Ridge")) << promptState().message;
  EXPECT_FALSE(std::filesystem::exists(battle.path() / "Ridge" / "Plan_Axis.ai"));
  EXPECT_TRUE(std::filesystem::exists(battle.path() / "Ridge" / "Plan_Allied.ai"));
}

// A link planted where the new scenario's folder or one of its files goes
// would carry the scenario's files out of the game folder.
TEST_F(NewScenarioCreationTest, ALinkAtTheFolderOrAmongItsFilesIsRefusedAndNothingIsWrittenThrough) {
  activeScenario().aiFileName = "Plan";
  battle.writeFile("Plan_Axis.ai", "axis plan");
  setScenarioLocation(2, 2, 8, 6);
  struct Case {
    const char* what;
    const char* linkName;  // below the battle folder
    bool linkToFolder;
  };
  // The last case links a name that the save would never write, so the check has to look at
  // everything in the folder and not only at the files about to be replaced.
  const std::vector<Case> cases{
      {"the folder itself", "Ridge", true},
      {"a data file the save writes", "Ridge/region.tev", false},
      {"a plan file", "Ridge/Plan_Axis.ai", false},
      {"a name the scenario does not use", "Ridge/notes", false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const TempFolder elsewhere;
    const std::filesystem::path target = test.linkToFolder ? elsewhere.path() : elsewhere.writeFile("victim", "kept");
    // Clears what the previous case left. remove_all deletes a link itself without following it,
    // so the folder it pointed to is untouched.
    std::filesystem::remove_all(battle.path() / "Ridge");
    // When the link stands for the folder itself, the name "Ridge" must stay free for it.
    if (!test.linkToFolder) battle.makeFolder("Ridge");
    std::filesystem::create_symlink(target, battle.path() / test.linkName);
    const auto before = std::make_unique<GameGlobals>(gameGlobals());
    const NewScenarioFolderBytes elsewhereBefore = filesOf(elsewhere.path());
    const NewScenarioFolderBytes battleBefore = filesOf(battle.path());
    promptState() = PromptState{};

    EXPECT_FALSE(createNewScenario("Ridge", "Ridge"));

    EXPECT_EQ(promptState().open, 1);
    EXPECT_EQ(promptState().title, "Cannot Create Scenario");
    EXPECT_NE(promptState().message.find("link"), std::string::npos) << promptState().message;
    EXPECT_TRUE(gameGlobals() == *before);
    // The link's target must be unchanged, and the next check shows that the link was not removed
    // or replaced by a real file or folder.
    EXPECT_EQ(filesOf(elsewhere.path()), elsewhereBefore);
    EXPECT_TRUE(std::filesystem::is_symlink(battle.path() / test.linkName));
    EXPECT_EQ(filesOf(battle.path()), battleBefore);
  }
}

// A new scenario on a game folder whose file system makes no hard links,
// killed at each step of its save and the folder then started on again:
// the new folder holds the whole scenario or none of it, and nothing of the
// program's own.
TEST_F(NewScenarioCreationTest, ANewScenarioWithoutHardLinksIsWholeOrAbsentAfterAKillAtAnyStep) {
  const NoHardLinks noLinks;
  const std::filesystem::path folder = battle.path() / "Ridge";
  // Starts each run with no new folder, so what is found afterwards comes from that run. The
  // creation happens in a child process, so this process keeps its own globals and can go on after
  // the kill.
  const auto createInANewProcess = [&](int killStep) {
    std::filesystem::remove_all(folder);
    return runKilledAtFileStep(killStep, [] {
      setScenarioLocation(2, 2, 8, 6);
      createNewScenario("Ridge", "Ridge");
    });
  };
  const auto namesIn = [](const std::filesystem::path& at) {
    std::vector<std::string> names;
    // The folder is absent when the kill came before it was made, and filesOf would throw on it;
    // no folder and an empty one both count as no scenario.
    if (!std::filesystem::exists(at)) return names;
    for (const auto& [name, bytes] : filesOf(at)) names.push_back(name);
    return names;
  };
  // Step 1000 lies beyond the steps a save takes, so this run finishes and its file names become
  // the measure of a whole scenario.
  ASSERT_EQ(createInANewProcess(1000), ChildEnd::finished);
  const std::vector<std::string> whole = namesIn(folder);
  ASSERT_NE(readScenarioData(folder.string()), nullptr);

  for (int step = 1;; ++step) {
    SCOPED_TRACE("killed at step " + std::to_string(step));
    const ChildEnd end = createInANewProcess(step);
    ASSERT_NE(end, ChildEnd::failed);
    // Has to run before the folder is examined, because it settles what the killed save left half
    // done. The empty list it returns is part of the check.
    EXPECT_EQ(platform::finishInterruptedWrites(battle.path().string()), std::vector<std::string>{});
    const std::vector<std::string> after = namesIn(folder);
    if (after.empty()) {
      EXPECT_EQ(readScenarioData(folder.string()), nullptr);
    } else {
      // Names are compared with the complete run, so a leftover temporary file fails the test just
      // as a missing data file does.
      EXPECT_EQ(after, whole);
      EXPECT_NE(readScenarioData(folder.string()), nullptr);
    }
    EXPECT_EQ(filesOf(battle.path()), battleBytes);
    // Comes after the checks, so the first run that outlasts its kill step is examined too. By
    // then every earlier step has been tried, and the limit of 100 keeps a save that never
    // finishes from looping for ever.
    if (end == ChildEnd::finished) break;
    ASSERT_LT(step, 100) << "the save never finished";
  }
}

}  // namespace
}  // namespace vostrel::test
