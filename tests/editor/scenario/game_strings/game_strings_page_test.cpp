/*
 * Drives the editor's game strings page through its command handler, its control-state query and
 * the poll, and checks what reaches the string tables in the game database. Typing is simulated by
 * writing straight into the page's line fields, so a text arrives in the tables only when a poll
 * or a further command runs. The page state and the tables are globals that the tests and the page
 * code share, which is why tests fill the tables before opening the page when they want it to show
 * prepared text.
 */
#include "editor/scenario/game_strings/game_strings_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/files/string_data_file.h"
#include "data/game_database.h"
#include "editor/scenario/game_strings/game_string_items.h"
#include "editor/scenario/game_strings/game_strings_state.h"
#include "editor/editor_page_fixture.h"
#include "support/files/archive_fixture.h"
#include "support/files/temp_folder.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace {

// Control ids as the command handler and the state query take them. A list row's id is
// kStringsFirstRow plus its place on the visible page: 83 is the fifth row, which is item 4 at
// list offset 0 and item 20 at offset 16.
constexpr int16_t kStringsCopyLines = 39;
constexpr int16_t kStringsPasteLines = 40;
constexpr int16_t kStringsFirstRow = 79;
constexpr int16_t kStringsPreviousPage = 76;
constexpr int16_t kStringsNextPage = 78;

// The page state is global and remembers the mode and the items chosen, so it is reset on both
// sides of a test. The reset runs inside the base fixture's set-up and tear-down: after the one,
// before the other.
class GameStringsPageTest : public EditorPageTest {
protected:
  void SetUp() override {
    EditorPageTest::SetUp();
    resetGameStringsPage();
  }
  void TearDown() override {
    resetGameStringsPage();
    EditorPageTest::TearDown();
  }

  // Control 64 is the first mode button, so finding it shows that the page built its controls.
  // ASSERT_NE needs a void function and ends only this helper, not the test that called it.
  static void openPage() {
    openGameStringsPage(kGameStringsScreen);
    ASSERT_NE(findScreenControl(64), nullptr) << "the page did not open";
  }
  static GameStringTables& strings() { return gameDatabase().gameStrings; }
  static GameStringsPageState& page() { return gameStringsPageState(); }
  static std::string status() { return page().turnStatus.data(); }
  // What the designer's typing leaves in an edit line's field.
  static void typeLine(size_t line, const std::string& text) {
    // The zero fill comes first because the copy writes no terminator, and the tail of a longer
    // earlier text would otherwise follow the new one. The copy checks no bounds, so the text must
    // be shorter than the field.
    page().lines[line].fill('\0');
    std::copy_n(text.begin(), text.size(), page().lines[line].begin());
  }
  // Drops the handler's answer; tests that check the answer call handleGameStringsCommand
  // themselves.
  static void command(int16_t id) { handleGameStringsCommand(id, 0); }
  // The mode buttons have consecutive ids from 64 in the order of the mode values, so a mode's
  // value is its button's distance from 64.
  static void chooseMode(int16_t mode) { command(static_cast<int16_t>(64 + mode)); }
};

TEST_F(GameStringsPageTest, TheFirstVisitShowsTheFirstTurnsLabel) {
  // An empty label makes the row fall back to a numbered name, while item 11 below shows its own
  // text. Items count from 0 and turns from 1, so item 0 reads as turn 1.
  strings().turnTexts[0].clear();
  strings().turnTexts[11] = "Dawn attack";
  openPage();
  EXPECT_EQ(page().mode, kTurnStringsMode);
  EXPECT_EQ(page().item, 0);
  EXPECT_EQ(status(), "Info for Turn Number 1");
  EXPECT_EQ(gameStringRowText(strings(), kTurnStringsMode, 0), "Turn Number  1");
  EXPECT_EQ(gameStringRowText(strings(), kTurnStringsMode, 11), "Dawn attack");
  EXPECT_EQ(drawnState(-97), kControlStateNormal);
}

TEST_F(GameStringsPageTest, ListRowsNameTheirItems) {
  struct Case {
    int16_t mode;
    int16_t item;
    uint8_t side;
    uint8_t turn;
    const char* row;
  };
  // In the briefings, side 0 gives "Not Allocated" even with turn 4 set, side 2 is Allied, and
  // both 1 and 3 read as Axis. In the variant modes item 0 is the historic one and later items
  // show their own index.
  const std::vector<Case> cases{
      {kBriefingsMode, 0, 0, 4, "Not Allocated"},        {kBriefingsMode, 1, 1, 3, "Axis Turn 3"},
      {kBriefingsMode, 2, 2, 5, "Allied Turn 5"},        {kBriefingsMode, 3, 3, 7, "Axis Turn 7"},
      {kAlliedVariantsMode, 0, 0, 0, "Allied Historic"}, {kAlliedVariantsMode, 3, 0, 0, "Variant #3"},
      {kAxisVariantsMode, 0, 0, 0, "Axis Historic"},     {kAxisVariantsMode, 10, 0, 0, "Variant #10"},
  };
  // The row text is worked out from the tables, the mode and the item alone, so the page need not
  // be open here.
  for (const Case& test : cases) {
    strings().messageSide[static_cast<size_t>(test.item)] = test.side;
    strings().messageTurn[static_cast<size_t>(test.item)] = test.turn;
    EXPECT_EQ(gameStringRowText(strings(), test.mode, test.item), test.row) << test.row;
  }
}

TEST_F(GameStringsPageTest, CopiedLinesPasteIntoAnotherItemOfTheVariantModesOnly) {
  // The first index is the side and the second the item: the axis mode copies from side 1, and the
  // allied mode pastes into side 2.
  strings().sideTexts[1][0] = {"Hold the bridges", "until relieved"};
  openPage();
  // Relies on the order of the mode values: both variant modes come before the briefings, so the
  // comparison with kAxisVariantsMode separates the modes that can copy from those that cannot.
  for (int16_t mode = kAlliedVariantsMode; mode <= kBriefingsMode; ++mode) {
    chooseMode(mode);
    // Nothing to paste before a copy.
    EXPECT_EQ(queryGameStringsControlState(kStringsPasteLines), kControlStateDisabled) << mode;
    EXPECT_EQ(queryGameStringsControlState(kStringsCopyLines),
              mode <= kAxisVariantsMode ? kControlStateNormal : kControlStateDisabled)
        << mode;
  }
  chooseMode(kAxisVariantsMode);
  command(kStringsCopyLines);
  EXPECT_EQ(queryGameStringsControlState(kStringsPasteLines), kControlStateNormal);
  // The copied lines must survive a change of mode, and the row has to be chosen before pasting
  // because the paste goes to the current item.
  chooseMode(kAlliedVariantsMode);
  command(static_cast<int16_t>(kStringsFirstRow + 3));
  ASSERT_EQ(page().item, 3);
  command(kStringsPasteLines);
  EXPECT_EQ(strings().sideTexts[2][3], strings().sideTexts[1][0]);
  // The edit field must show the pasted line too, not just the table, since the page stores its
  // fields back into the tables.
  EXPECT_EQ(std::string(page().lines[1].data()), "until relieved");
  // Lines are still held from the copy above, so here it is the mode alone that disables pasting.
  for (const int16_t mode : {kTurnStringsMode, kScenarioInfoMode, kBriefingsMode}) {
    chooseMode(mode);
    EXPECT_EQ(queryGameStringsControlState(kStringsPasteLines), kControlStateDisabled) << mode;
  }
}

TEST_F(GameStringsPageTest, AModeReturnsToItsLastItem) {
  openPage();
  // One page holds 16 rows, so after this step row 4 is item 16 + 4 = 20, shown as turn 21.
  command(kStringsNextPage);
  EXPECT_EQ(page().listOffset, 16);
  command(static_cast<int16_t>(kStringsFirstRow + 4));
  EXPECT_EQ(page().item, 20);
  EXPECT_EQ(status(), "Info for Turn Number 21");
  chooseMode(kBriefingsMode);
  EXPECT_EQ(page().item, 0);
  command(static_cast<int16_t>(kStringsFirstRow + 2));
  // The variants' eleven items follow their own page of the list.
  chooseMode(kAlliedVariantsMode);
  EXPECT_EQ(page().listOffset, 0);
  // Eleven items fill rows 0 to 10; a row past the end holds -1 and its control is disabled.
  EXPECT_EQ(page().rowItems[10], 10);
  EXPECT_EQ(page().rowItems[11], -1);
  EXPECT_EQ(queryGameStringsControlState(static_cast<int16_t>(kStringsFirstRow + 11)), kControlStateDisabled);
  chooseMode(kTurnStringsMode);
  // Coming back restores the item together with the list page that shows it: item 20 lies on the
  // page starting at 16. The visits to the two other modes must not disturb either value.
  EXPECT_EQ(page().item, 20);
  EXPECT_EQ(page().listOffset, 16);
  EXPECT_EQ(status(), "Info for Turn Number 21");
  chooseMode(kBriefingsMode);
  EXPECT_EQ(page().item, 2);
}

TEST_F(GameStringsPageTest, TheListPagesThroughTheTurnsAndTheBriefings) {
  openPage();
  struct Case {
    int16_t mode;
    int16_t lastOffset;
  };
  // Offsets move in steps of 16, so 64 is the fifth page of turns and 48 the fourth page of
  // briefings. The paging loop ends only because the next-page button is disabled on the last
  // page.
  for (const Case test : {Case{kTurnStringsMode, 64}, Case{kBriefingsMode, 48}}) {
    chooseMode(test.mode);
    EXPECT_EQ(queryGameStringsControlState(kStringsPreviousPage), kControlStateDisabled);
    while (queryGameStringsControlState(kStringsNextPage) == kControlStateNormal) command(kStringsNextPage);
    EXPECT_EQ(page().listOffset, test.lastOffset) << test.mode;
    EXPECT_EQ(queryGameStringsControlState(kStringsPreviousPage), kControlStateNormal);
    while (page().listOffset != 0) command(kStringsPreviousPage);
  }
  // This mode has no list, so neither paging nor the first row is available.
  chooseMode(kScenarioInfoMode);
  EXPECT_EQ(queryGameStringsControlState(kStringsNextPage), kControlStateDisabled);
  EXPECT_EQ(queryGameStringsControlState(kStringsFirstRow), kControlStateDisabled);
}

TEST_F(GameStringsPageTest, ATypedDescriptionLineIsStoredAtTheNextPoll) {
  openPage();
  chooseMode(kScenarioInfoMode);
  // The description mode swaps control -97, which the turn mode draws, for control -96.
  EXPECT_EQ(drawnState(-96), kControlStateNormal);
  EXPECT_EQ(drawnState(-97), kControlStateHidden);
  typeLine(0, "Winter 1944: the last bridge over the Var");
  // The poll alone stores the line; no command is given.
  pollControlStates();
  // The start menu's description panel shows these lines.
  EXPECT_EQ(strings().scenarioDescription[0], "Winter 1944: the last bridge over the Var");
}

TEST_F(GameStringsPageTest, ATypedDescriptionLineShowsOnTheStartMenu) {
  // A copy of the battle, so that the kit's own stays as it is.
  const TempFolder copy;
  std::filesystem::copy(battleFolder(), copy.path(), std::filesystem::copy_options::recursive);
  openPage();
  chooseMode(kScenarioInfoMode);
  typeLine(2, "Hold Brenndorf until the fourth turn");
  pollControlStates();
  // The scenario folder is redirected before the write so that the file lands in the copy, and
  // after the poll so that the tables already hold the typed line.
  folders().scenarioFolder = copy.path().string();
  ASSERT_TRUE(writeStringDataFile());
  closeScreen();
  // Declared after the temporary folder, so it is destroyed before it.
  const CurrentFolderSwitch inCopy(copy.path());
  openStartMenu(1);
  queryEditButtonState();
  EXPECT_EQ(strings().scenarioDescription[2], "Hold Brenndorf until the fourth turn");
}

TEST_F(GameStringsPageTest, ATurnLabelIsStoredWithTheNextCommand) {
  openPage();
  typeLine(0, "Counterattack");
  // The handler must store the open line before it moves to the chosen row. In the opposite order
  // "Counterattack" would go to item 1 instead of item 0.
  command(kStringsFirstRow + 1);
  EXPECT_EQ(strings().turnTexts[0], "Counterattack");
  EXPECT_EQ(page().item, 1);
  EXPECT_EQ(status(), "Info for Turn Number 2");
}

TEST_F(GameStringsPageTest, ALineLongerThanItsFieldIsKeptUntilChanged) {
  const std::string longLine(70, 'x');
  strings().scenarioDescription[1] = longLine;
  openPage();
  chooseMode(kScenarioInfoMode);
  // The field shows just the first 55 of the 70 characters, so storing it back blindly would cut
  // the text.
  EXPECT_EQ(std::string(page().lines[1].data()), std::string(55, 'x'));
  pollControlStates();
  // Neither a poll nor a command may write the field back while it still holds what the page put
  // there. Typing 54 characters makes it differ from the 55 shown, and only then is the stored
  // line replaced.
  command(kStringsFirstRow);
  EXPECT_EQ(strings().scenarioDescription[1], longLine);
  typeLine(1, std::string(54, 'x'));
  pollControlStates();
  EXPECT_EQ(strings().scenarioDescription[1], std::string(54, 'x'));
}

TEST_F(GameStringsPageTest, ABriefingsSideAndTurnAreStoredAndNamed) {
  strings().messageSide[4] = 0;
  openPage();
  chooseMode(kBriefingsMode);
  command(static_cast<int16_t>(kStringsFirstRow + 4));
  // The side and the turn are set in the page state and, like the typed line, reach the tables
  // with the poll. Side 2 with turn 5 then turns the unallocated row into "Allied Turn 5".
  page().briefingSide = 2;
  page().briefingTurn = 5;
  typeLine(0, "Reinforcements arrive at Kalt");
  pollControlStates();
  EXPECT_EQ(strings().messageSide[4], 2);
  EXPECT_EQ(strings().messageTurn[4], 5);
  EXPECT_EQ(strings().messageLines[4][0], "Reinforcements arrive at Kalt");
  EXPECT_EQ(status(), "Info for Turn Number 5");
  EXPECT_EQ(gameStringRowText(strings(), kBriefingsMode, 4), "Allied Turn 5");
}

TEST_F(GameStringsPageTest, GoBackLeavesTheDialogForTheHub) {
  openPage();
  EXPECT_EQ(isModalMode(), 1);
  EXPECT_EQ(handleGameStringsCommand(75, 0), kAnswerScreenClosed);
  // Comparing the whole vector also proves that exactly one screen was requested.
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{6});
  EXPECT_EQ(isModalMode(), 0);
  EXPECT_EQ(queryGameStringsControlState(77), kControlStateDisabled);
  EXPECT_EQ(queryGameStringsControlState(74), kControlStateDisabled);
  // Of the record buttons only copy and paste belong to the page.
  for (const int16_t id : {36, 37, 38, 41}) EXPECT_EQ(queryGameStringsControlState(id), kControlStateHidden) << id;
  EXPECT_EQ(handleGameStringsCommand(96, 0), kAnswerFrameworkAction);
}

TEST_F(EditorPageWithoutPicturesTest, TheGameStringsPageNeedsItsButtons) {
  // This test runs on another fixture, so it has to clear the page state itself. Without the
  // pictures the open must leave no controls behind, which the missing first mode button shows.
  resetGameStringsPage();
  openGameStringsPage(kGameStringsScreen);
  EXPECT_EQ(findScreenControl(64), nullptr);
}

}  // namespace
}  // namespace vostrel::test
