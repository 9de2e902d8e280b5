/*
 * Exercises the AI operations page on the fixture's battle. Opening the page brings the plans of
 * sides 1 and 2 in line with the formations; commands then change the page state or write plan
 * files, and the tests check the global side blocks, that state and the disk. State and blocks are
 * global, so the fixture clears them before and after each test. Tests that save a plan first
 * point the folders at a temporary copy of the battle. Control states are polled before they are
 * read, and the same poll refreshes texts and carries out a chosen load.
 */
#include "editor/plans/ai_operations/operations_page/ai_operations_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/files/ai_plan_files.h"
#include "data/game_database.h"
#include "editor/plans/ai_operations/operations_page/ai_operations_state.h"
#include "editor/plans/ai_operations/operations_page/ai_plan_file_choice.h"
#include "editor/plans/ai_operations/operations_page/ai_plan_preparation.h"
#include "editor/editor_page_fixture.h"
#include "editor/page_grid/fields/name_field.h"
#include "support/files/temp_folder.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace {

namespace fs = std::filesystem;

constexpr int16_t kOpportunityCardsButton = 65;
constexpr int16_t kEditOperationsButton = 66;
constexpr int16_t kSavePlanButton = 73;

class AiOperationsPageTest : public EditorPageTest {
protected:
  void SetUp() override {
    EditorPageTest::SetUp();
    resetAiOperationsState();
    clearAiSideBlocks();
  }
  void TearDown() override {
    // useBattleCopy may have pointed this at a temporary folder local to the test body, which no
    // longer exists here.
    folders().programFolder = keptProgramFolder_;
    EditorPageTest::TearDown();
    resetAiOperationsState();
    clearAiSideBlocks();
  }

  static void openPage() {
    openAiOperationsPage(kAiOperationsScreen);
    ASSERT_NE(findScreenControl(kSavePlanButton), nullptr) << "the page did not open";
  }
  static void reopenPage() {
    closeScreen();
    openPage();
  }

  static AiSideBlock& side(int slot) { return gameGlobals().aiSideBlocks.at(static_cast<size_t>(slot)); }
  static std::vector<FormationRecord>& formations() { return gameDatabase().formations; }
  static AiOperationsState& state() { return aiOperationsState(); }

  // Gives one more than the highest id in use: ids 3 and 7 give 8, and an empty list gives 1. Add
  // the record before the next call, or the same id comes out again.
  static uint16_t freeFormationId() {
    uint16_t id = 1;
    for (const FormationRecord& formation : formations()) id = std::max<uint16_t>(id, formation.uniqueId + 1);
    return id;
  }

  static void typePlanName(const std::string& name) { loadNameField(state().planNameField, name); }

  // The battle copied, so that saves leave the kit's own as it is; the
  // dated copies of the plan go to the copy's "SaveAI".
  void useBattleCopy(const TempFolder& copy) {
    fs::copy(battleFolder(), copy.path(), fs::copy_options::recursive);
    folders().scenarioFolder = copy.path().string();
    folders().programFolder = copy.path().string();
  }

  // Taken when the fixture object is built, before a test body can redirect the folder. GoogleTest
  // builds a new object for each test.
  std::string keptProgramFolder_ = folders().programFolder;
};

TEST_F(AiOperationsPageTest, ASideWithoutBasesHasNoCurrentBaseAndCannotOpenItsOperations) {
  // With all formations on side 2 and no plan file named, side 1 has nothing to build bases from,
  // so its current base is -1.
  for (FormationRecord& formation : formations()) formation.side = 2;
  activeScenario().aiFileName.clear();
  openPage();
  EXPECT_TRUE(side(1).bases.empty());
  EXPECT_EQ(state().currentBase, -1);
  pollControlStates();
  EXPECT_EQ(drawnState(kOpportunityCardsButton), kControlStateDisabled);
  EXPECT_EQ(drawnState(kEditOperationsButton), kControlStateDisabled);
  for (int16_t slot = 0; slot < 16; ++slot) EXPECT_EQ(state().listPage.slotRecords.at(slot), -1);
}

TEST_F(AiOperationsPageTest, AFormationAddedAfterThePlanGetsABaseAndADefaultOperationAtTheNextOpening) {
  openPage();
  const size_t bases = side(1).bases.size();
  const size_t operations = side(1).operations.size();
  ASSERT_GT(bases, 0u);
  FormationRecord added;
  added.side = 1;
  added.country = 3;
  // The id must be unused, because plans are matched to formations by id; a repeated one could
  // pass for a formation that already has its base.
  added.uniqueId = freeFormationId();
  formations().push_back(added);
  reopenPage();
  ASSERT_EQ(side(1).bases.size(), bases + 1);
  ASSERT_EQ(side(1).operations.size(), operations + 1);
  const AiBaseRecord& base = side(1).bases.back();
  EXPECT_EQ(base.formationIndex, formations().size() - 1);
  EXPECT_EQ(base.formationId, added.uniqueId);
  EXPECT_EQ(base.baseCountry, 3);
  EXPECT_EQ(base.baseName, "New Base");
  const AiOperationRecord& operation = side(1).operations.back();
  EXPECT_EQ(operation.operationName, "Default Operation");
  EXPECT_EQ(operation.operationFlags, kOperationIsFormationDefault);
  EXPECT_EQ(operation.formationId, added.uniqueId);
}

TEST_F(AiOperationsPageTest, AfterAFormationIsDeletedTheLaterFormationsPlansStillFindThem) {
  ASSERT_GE(formations().size(), 4u);
  openPage();
  const int slot = formations()[3].side;
  ASSERT_TRUE(slot == 1 || slot == 2);
  const uint16_t movedId = formations()[3].uniqueId;
  // Reads the global block on each call, so it stays usable after the page has been reopened. An
  // id without a base gives -1.
  const auto baseIndexOf = [slot](uint16_t id) {
    for (const AiBaseRecord& base : gameGlobals().aiSideBlocks.at(static_cast<size_t>(slot)).bases) {
      if (static_cast<uint16_t>(base.formationId) == id) return static_cast<int>(base.formationIndex);
    }
    return -1;
  };
  ASSERT_EQ(baseIndexOf(movedId), 3);
  // Erasing index 2 moves the formation at 3 down to 2 while its id stays the same. Reopening has
  // to find it by id and correct the index in both its base and its operation.
  formations().erase(formations().begin() + 2);
  reopenPage();
  EXPECT_EQ(baseIndexOf(movedId), 2);
  const std::vector<AiOperationRecord>& operations = side(slot).operations;
  EXPECT_TRUE(std::any_of(operations.begin(), operations.end(), [movedId](const AiOperationRecord& operation) {
    return static_cast<uint16_t>(operation.formationId) == movedId && operation.formationIndex == 2;
  }));
}

TEST_F(AiOperationsPageTest, FormationsFromIndex255OnGetNoPlanBase) {
  // All 300 formations go on side 1, so the index alone limits the plan: 0 to 254 get a base and
  // an operation each, which makes 255, and 255 to 299 get none.
  formations().resize(300);
  for (size_t index = 0; index < formations().size(); ++index) {
    formations()[index].side = 1;
    formations()[index].uniqueId = static_cast<uint16_t>(index + 1);
  }
  AiSideBlock block;
  createDefaultPlan(block, 1);
  EXPECT_EQ(block.bases.size(), 255u);
  EXPECT_EQ(block.operations.size(), 255u);
  EXPECT_TRUE(std::none_of(block.bases.begin(), block.bases.end(),
                           [](const AiBaseRecord& base) { return base.formationIndex == 255; }));
}

TEST_F(AiOperationsPageTest, BonusTextsShowTenPointsPerStep) {
  openPage();
  state().plusBonus = 25;
  state().plusPlusBonus = 0;
  // Polling writes the texts from the steps: 25 times 10 gives 250, while 0 has a wording of its
  // own.
  pollControlStates();
  EXPECT_STREQ(state().plusBonusText.data(), "[ 250 points bonus ]");
  EXPECT_STREQ(state().plusPlusBonusText.data(), "[ no bonus ]");
}

TEST_F(AiOperationsPageTest, NineteenSavedPlansOfferTheFirstEighteenNeverTheCurrent) {
  const TempFolder folder;
  folders().scenarioFolder = folder.path().string();
  activeScenario().aiFileName = "Current";
  folder.writeFile("Current_Allied.ai", "x");
  // Starting at 10 gives each name two digits, so alphabetical and numeric order agree. Of Plan10
  // to Plan28 the list takes 18, up to Plan27, and the current plan's file does not use up a
  // place.
  for (int plan = 0; plan < 19; ++plan) {
    folder.writeFile("Plan" + std::to_string(10 + plan) + "_Allied.ai", "x");
  }
  refreshSavedAiList();
  ASSERT_EQ(state().savedPlanCount, 18);
  for (int entry = 0; entry < 18; ++entry) {
    EXPECT_EQ(std::string(state().savedPlans.at(static_cast<size_t>(entry)).data()),
              "Plan" + std::to_string(10 + entry) + "_Allied");
  }
}

TEST_F(AiOperationsPageTest, SaveOpernWritesBothPlanFilesTheirDatedCopiesAndTheScenarioData) {
  const TempFolder copy;
  useBattleCopy(copy);
  // Removed so that finding the file later proves the save wrote it, not that the copy brought it
  // along.
  fs::remove(copy.path() / "ScenarioData.tev");
  openPage();
  typePlanName("Spring");
  EXPECT_EQ(handleAiOperationsCommand(kSavePlanButton, 0), kAnswerHandled);
  EXPECT_TRUE(fs::exists(copy.path() / "Spring_Axis.ai"));
  EXPECT_TRUE(fs::exists(copy.path() / "Spring_Allied.ai"));
  EXPECT_TRUE(fs::exists(copy.path() / "ScenarioData.tev"));
  ASSERT_TRUE(fs::is_directory(copy.path() / "SaveAI"));
  EXPECT_EQ(std::distance(fs::directory_iterator(copy.path() / "SaveAI"), fs::directory_iterator{}), 2);
  EXPECT_EQ(activeScenario().aiFileName, "Spring");
}

TEST_F(AiOperationsPageTest, APlanNameThatIsNotOneFileNameWritesNothing) {
  const TempFolder copy;
  useBattleCopy(copy);
  openPage();
  const std::string kept = activeScenario().aiFileName;
  // The cases are a climb out of the folder, a backslash inside the name, the parent folder itself
  // and an empty name. Each must leave the scenario's plan name as it was.
  for (const std::string name : {"../x", "a\\b", "..", ""}) {
    SCOPED_TRACE(name);
    typePlanName(name);
    handleAiOperationsCommand(kSavePlanButton, 0);
    EXPECT_EQ(state().planName, kNoAiFileName);
    EXPECT_EQ(activeScenario().aiFileName, kept);
    EXPECT_FALSE(fs::exists(copy.path() / "SaveAI"));
  }
  EXPECT_FALSE(fs::exists(copy.path().parent_path() / "x_Axis.ai"));
}

TEST_F(AiOperationsPageTest, AFailedSaveKeepsThePlanNameAndLoadingAnOldPlanThenKeepsThePlan) {
  const TempFolder copy;
  useBattleCopy(copy);
  copy.writeFile("Older_Allied.ai", "not a plan");
  // A directory with the Axis file's name makes that file impossible to write.
  fs::create_directory(copy.path() / "Blocked_Axis.ai");
  openPage();
  const std::string kept = activeScenario().aiFileName;
  typePlanName("Blocked");
  handleAiOperationsCommand(kSavePlanButton, 0);
  EXPECT_EQ(activeScenario().aiFileName, kept);
  EXPECT_TRUE(promptState().open);
  resetPromptState();
  // A copy rather than a reference, since the comparison needs the plan as it was before the load.
  const AiSideBlock planBefore = side(1);
  const auto older = std::find_if(state().savedPlans.begin(), state().savedPlans.end(),
                                  [](const auto& name) { return std::string(name.data()) == "Older_Allied"; });
  ASSERT_NE(older, state().savedPlans.end());
  // The choice counts from 1 because 0 means none: the entry at index 0 is choice 1. The next poll
  // acts on it and sets it back to 0, even when the file holds no plan.
  state().loadChoice = static_cast<uint8_t>(older - state().savedPlans.begin() + 1);
  pollControlStates();
  EXPECT_EQ(state().loadChoice, 0);
  EXPECT_EQ(side(1), planBefore);
  EXPECT_EQ(activeScenario().aiFileName, kept);
}

// The plan files and the description that names the plan go in place
// together: a link where the Allied file goes fails the save before the Axis
// file or the description has changed, and the prompt says which file and why.
TEST_F(AiOperationsPageTest, ASaveThatCannotWriteOneFileNamesItAndChangesNone) {
  const TempFolder copy;
  useBattleCopy(copy);
  const TempFolder elsewhere;
  copy.writeFile("Spring_Axis.ai", "an older axis plan");
  fs::create_symlink(elsewhere.writeFile("victim", "kept"), copy.path() / "Spring_Allied.ai");
  const std::string description = readWholeFile(copy.path() / "ScenarioData.tev");
  openPage();
  typePlanName("Spring");

  EXPECT_EQ(handleAiOperationsCommand(kSavePlanButton, 0), kAnswerHandled);

  ASSERT_TRUE(promptState().open);
  EXPECT_EQ(promptState().title, "Save Failed");
  // The copy is the game folder too: its file is named below it, as the
  // program names a place inside the game folder.
  EXPECT_EQ(promptState().message, "Spring_Allied.ai: Too many levels of symbolic links");
  EXPECT_EQ(readWholeFile(copy.path() / "Spring_Axis.ai"), "an older axis plan");
  EXPECT_EQ(readWholeFile(elsewhere.path() / "victim"), "kept");
  EXPECT_EQ(readWholeFile(copy.path() / "ScenarioData.tev"), description);
  EXPECT_FALSE(fs::exists(copy.path() / "SaveAI"));
}

TEST_F(AiOperationsPageTest, AListedNameThatClimbsOutOfTheFolderLoadsNothing) {
  openPage();
  // The name goes straight to the loader, past the list, to show that loading itself refuses it
  // and marks neither side as loaded.
  loadSavedAiPlan("..\\x_Allied");
  EXPECT_EQ(state().planName, kNoAiFileName);
  EXPECT_EQ(side(1).head.sideFlags & kAiSideLoaded, 0);
  EXPECT_EQ(side(2).head.sideFlags & kAiSideLoaded, 0);
}

TEST_F(AiOperationsPageTest, SwitchingSidesSelectsTheOtherSidesRememberedBase) {
  openPage();
  ASSERT_FALSE(side(2).bases.empty());
  handleAiOperationsCommand(150, 0);
  EXPECT_EQ(state().side, 2);
  EXPECT_EQ(state().currentBase, 0);
  pollControlStates();
  // Buttons 149 and 150 stand for sides 1 and 2, and the one for the shown side is drawn selected.
  EXPECT_EQ(drawnState(150), kControlStateSelected);
  EXPECT_EQ(drawnState(149), kControlStateNormal);
}

TEST_F(AiOperationsPageTest, NextPageTurnsTheBaseListBySixteen) {
  for (int added = 0; added < 20; ++added) {
    FormationRecord formation;
    formation.side = 1;
    formation.uniqueId = freeFormationId();
    formations().push_back(formation);
  }
  openPage();
  ASSERT_GT(state().listPage.listedCount, 16);
  EXPECT_EQ(handleAiOperationsCommand(78, 0), kAnswerHandled);
  EXPECT_EQ(state().listPage.offset, 16);
  // The total depends on the battle's own formations, so the rest is worked out: 20 listed bases
  // leave 4 for the second page, and 40 would fill its 16 slots.
  const int rest = std::min(16, state().listPage.listedCount - 16);
  const auto used = std::count_if(state().listPage.slotRecords.begin(), state().listPage.slotRecords.end(),
                                  [](int16_t base) { return base != -1; });
  EXPECT_EQ(used, rest);
  EXPECT_EQ(state().listPage.slotRecords.at(0) > 15, true);
  pollControlStates();
  // A third page needs more than 2 x 16 = 32 bases, so the button stays enabled from 33 on.
  EXPECT_EQ(drawnState(78), state().listPage.listedCount > 32 ? kControlStateNormal : kControlStateDisabled);
  EXPECT_EQ(handleAiOperationsCommand(76, 0), kAnswerHandled);
  EXPECT_EQ(state().listPage.offset, 0);
  EXPECT_EQ(handleAiOperationsCommand(76, 0), kAnswerFrameworkAction);
}

TEST_F(AiOperationsPageTest, APressOnTheHeadquartersCounterPicksItsUnit) {
  openPage();
  const FormationRecord* formation = currentAiFormation();
  ASSERT_NE(formation, nullptr);
  // An hqUnit of -1 would look the same as no unit pressed, and the check after the press would
  // prove nothing.
  ASSERT_GE(formation->hqUnit, 0);
  InputEvent press;
  press.x = 400;
  press.y = 410;
  pressAiOperationsRoster(9, press);
  EXPECT_EQ(state().pressedUnit, formation->hqUnit);
  press.y = 400;  // the counter's edge
  // Cleared between the presses, since the first pick would otherwise remain and a miss could not
  // be told from a hit.
  state().pressedUnit = -1;
  pressAiOperationsRoster(9, press);
  EXPECT_EQ(state().pressedUnit, -1);
}

TEST_F(AiOperationsPageTest, ADescriptionLongerThanItsFieldIsKeptUntilEdited) {
  const std::string longText(60, 'd');
  openPage();
  closeScreen();
  side(1).sideText = longText;
  openPage();
  EXPECT_EQ(std::string(state().descriptionField.data()), std::string(45, 'd'));
  // The field shows 45 of the 60 letters. Storing it unedited must not cut the side's text down to
  // what is shown; the later call, after an edit, does replace it.
  handleAiOperationsCommand(36, 0);
  EXPECT_EQ(side(1).sideText, longText);
  loadNameField(state().descriptionField, "Hold the river line");
  handleAiOperationsCommand(36, 0);
  EXPECT_EQ(side(1).sideText, "Hold the river line");
}

}  // namespace
}  // namespace vostrel::test
