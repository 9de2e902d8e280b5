/*
 * Checks how the combat tables page moves data between its fields and the tables in the game
 * database. A test fills the table list, opens the page and then sends numbered commands. The page
 * loads the current table into an edit copy and the selected column into a column view, and a
 * command stores both back before it acts. Control states are read back as numbers: 0 for a usable
 * control, 1 for one that is off, 2 for a hidden one and 3 for the selected column. Page state and
 * database are shared globals, so tables and the starting position must be set before the page
 * opens.
 */
#include "editor/scenario/combat_tables/combat_tables_page.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "editor/scenario/combat_tables/combat_tables_state.h"
#include "editor/scenario/combat_tables/crt_column_view.h"
#include "editor/editor_page_fixture.h"
#include "gfx/system/ready_graphics.h"
#include "support/graphics/picture_pixels.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_pages.h"

namespace vostrel::test {
namespace {

CrtRecord namedCrt(const std::string& name) {
  CrtRecord table;
  table.name = name;
  return table;
}

// The names T0, T1 and so on record the starting order, so a test can read from the names alone
// which table was moved, inserted or deleted.
std::vector<CrtRecord> numberedCrts(int count) {
  std::vector<CrtRecord> tables;
  for (int at = 0; at < count; ++at) tables.push_back(namedCrt("T" + std::to_string(at)));
  return tables;
}

// The page state outlives the page, which lets it reopen where it was left. It is therefore reset
// both before and after a test, or one test's current table and column would carry over into the
// next.
class CombatTablesPageTest : public EditorPageTest {
protected:
  void SetUp() override {
    EditorPageTest::SetUp();
    resetCombatTablesState();
  }
  void TearDown() override {
    EditorPageTest::TearDown();
    resetCombatTablesState();
  }

  // Control 64 stands for the whole page: it is found once the page is open and is missing when
  // opening gave up. A failed assertion here ends this helper, not the test that called it.
  void openPage() {
    openCombatTablesPage(kCombatTablesScreen);
    ASSERT_NE(findScreenControl(64), nullptr) << "the page did not open";
  }

  // Hands out the live list in the database, so an assignment to it replaces the tables behind an
  // open page too, without reloading the edit copy.
  static std::vector<CrtRecord>& crts() { return gameDatabase().crts; }
  static CombatTablesState& state() { return combatTablesState(); }
  static std::vector<std::string> crtNames() {
    std::vector<std::string> names;
    for (const CrtRecord& table : crts()) names.push_back(table.name);
    return names;
  }
};

// The faults are put in table 1 while table 0 is the current one, which shows that opening
// corrects tables beyond the one it loads. A type of 3 becomes 1, and odds of 30 are cleared to 0
// while 24 is kept.
TEST_F(CombatTablesPageTest, OpeningPutsRightTypesAndOddsThePageCannotShow) {
  crts() = numberedCrts(2);
  crts()[1].tableType = 3;
  crts()[1].columnOdds[4] = 30;
  crts()[1].columnOdds[5] = 24;
  openPage();
  EXPECT_EQ(crts()[1].tableType, 1);
  EXPECT_EQ(crts()[1].columnOdds[4], 0);
  EXPECT_EQ(crts()[1].columnOdds[5], 24);
  EXPECT_EQ(state().current, 0);
  EXPECT_EQ(state().editCopy, crts()[0]);
}

// The list shows pages of 16 rows. Table 17 lies on the page that starts at 16, so rows 0 to 3
// hold tables 16 to 19 and row 4 holds -1 for none. The button of a row is 79 plus the row, which
// makes 80 the current table and 83 an empty row.
TEST_F(CombatTablesPageTest, TheListOpensOnTheCurrentTablesPageUntilPagedAway) {
  crts() = numberedCrts(20);
  state().current = 17;
  openPage();
  EXPECT_EQ(state().listPage.offset, 16);
  EXPECT_EQ(state().listPage.slotRecords[0], 16);
  EXPECT_EQ(state().listPage.slotRecords[3], 19);
  EXPECT_EQ(state().listPage.slotRecords[4], -1);
  EXPECT_EQ(queryCombatTablesControlState(78), 1);
  EXPECT_EQ(handleCombatTablesCommand(78, 0), 0);
  EXPECT_EQ(queryCombatTablesControlState(79), 0);
  EXPECT_EQ(queryCombatTablesControlState(80), 1) << "row 1 shows the current table";
  EXPECT_EQ(queryCombatTablesControlState(83), 1) << "an empty row";

  // Paging back leaves the current table alone, and a press with no page left returns 0. Stepping
  // to the next table, 18, brings its page back into view.
  EXPECT_EQ(handleCombatTablesCommand(76, 0), 2);
  EXPECT_EQ(state().listPage.offset, 0);
  EXPECT_EQ(handleCombatTablesCommand(76, 0), 0);
  EXPECT_EQ(handleCombatTablesCommand(36, 0), 2);
  EXPECT_EQ(state().current, 18);
  EXPECT_EQ(state().listPage.offset, 16);
}

// The new table goes to index current + 1, so an empty list with current -1 gets it at index 0,
// and a current table at the end has it appended.
TEST_F(CombatTablesPageTest, NewPutsATableDirectlyAfterTheCurrentOne) {
  struct Case {
    int count;
    int16_t current;
    int16_t inserted;
  };
  for (const Case& test : std::vector<Case>{{5, 1, 2}, {1, 0, 1}, {0, -1, 0}, {3, 2, 3}}) {
    crts() = numberedCrts(test.count);
    resetCombatTablesState();
    state().current = test.current;
    openPage();
    EXPECT_EQ(handleCombatTablesCommand(38, 0), 2);
    ASSERT_EQ(crts().size(), static_cast<size_t>(test.count + 1));
    EXPECT_EQ(state().current, test.inserted) << test.count;
    EXPECT_EQ(crts()[static_cast<size_t>(test.inserted)].name, "New CRT");
    EXPECT_EQ(state().editCopy, crts()[static_cast<size_t>(test.inserted)]);
    for (const CrtRecord& table : crts()) EXPECT_EQ(table.reserved3, 0);
  }
  // The loop leaves its last case behind, where the new table was appended. The second run inserts
  // in the middle, where the later tables have to move up.
  EXPECT_EQ(crtNames(), (std::vector<std::string>{"T0", "T1", "T2", "New CRT"}));
  crts() = numberedCrts(5);
  resetCombatTablesState();
  state().current = 1;
  openPage();
  handleCombatTablesCommand(38, 0);
  EXPECT_EQ(crtNames(), (std::vector<std::string>{"T0", "T1", "New CRT", "T2", "T3", "T4"}));
}

// Deleting the last of five tables leaves nothing at index 4, so current falls back to 3. Two
// steps back reach T1; deleting it moves T2 into index 1, and current stays at 1 with T2 loaded.
TEST_F(CombatTablesPageTest, DeleteLoadsTheTableNowAtItsPlaceElseThePreviousElseNone) {
  crts() = numberedCrts(5);
  state().current = 4;
  openPage();
  EXPECT_EQ(handleCombatTablesCommand(41, 0), 2);
  EXPECT_EQ(crtNames(), (std::vector<std::string>{"T0", "T1", "T2", "T3"}));
  EXPECT_EQ(state().current, 3);
  handleCombatTablesCommand(37, 0);
  handleCombatTablesCommand(37, 0);
  handleCombatTablesCommand(41, 0);
  EXPECT_EQ(crtNames(), (std::vector<std::string>{"T0", "T2", "T3"}));
  EXPECT_EQ(state().current, 1);
  EXPECT_EQ(state().editCopy.name, "T2");

  crts() = numberedCrts(1);
  resetCombatTablesState();
  openPage();
  handleCombatTablesCommand(41, 0);
  EXPECT_TRUE(crts().empty());
  EXPECT_EQ(state().current, -1);
  EXPECT_EQ(state().editCopy, CrtRecord{});
  // The new table the fields show is stored nowhere.
  state().editCopy.name = "Typed";
  // With current at -1 there is no table to store the typed name in, so stepping, pasting,
  // deleting and changing the side must leave the list empty.
  for (const int16_t id : {36, 37, 40, 41, 44}) handleCombatTablesCommand(id, 0);
  EXPECT_TRUE(crts().empty());
  EXPECT_EQ(queryCombatTablesControlState(36), 1);
  EXPECT_EQ(queryCombatTablesControlState(37), 1);
}

// A cell reads attacker result, then defender result, with 0 shown as * and 4 as S. An overrun
// threshold counts rows from 1: a threshold of 6 marks row index 5 and those after it.
TEST_F(CombatTablesPageTest, ColumnTextsNameTheOddsAndTheCellsAndMarkTheOverrunRows) {
  crts() = numberedCrts(1);
  CrtRecord& table = crts()[0];
  table.columnOdds[2] = 6;
  table.overrunThreshold[2] = 6;
  table.defenderResults[2][0] = 4;
  table.attackerResults[2][1] = 2;
  table.attackerResults[2][2] = 1;
  table.defenderResults[2][2] = 3;
  const CrtColumnTexts texts = crtColumnTexts(0, 2, "under");
  EXPECT_EQ(texts.heading, "2 - 1");
  EXPECT_EQ(texts.rows[0], "* - S");
  EXPECT_EQ(texts.rows[1], "2 - *");
  EXPECT_EQ(texts.rows[2], "1 - 3");
  for (size_t row = 0; row < kCrtRows; ++row) EXPECT_EQ(texts.overrun[row], row >= 5) << row;

  // Columns run from 0 to 12, so -1 and 13 are the neighbours just outside the table. They take
  // the caller's text as heading and have blank cells with no overrun mark.
  const CrtColumnTexts before = crtColumnTexts(0, -1, "under");
  const CrtColumnTexts after = crtColumnTexts(0, 13, "over ");
  EXPECT_EQ(before.heading, "under");
  EXPECT_EQ(after.heading, "over ");
  for (size_t row = 0; row < kCrtRows; ++row) {
    EXPECT_EQ(before.rows[row], "  .  ");
    EXPECT_EQ(after.rows[row], "  .  ");
    EXPECT_FALSE(before.overrun[row]);
  }
  // A threshold of 1 marks the whole column. The 0 in column 4 means no overrun at all and needs
  // its own case, because a plain "row number at least threshold" test would mark each row.
  table.overrunThreshold[3] = 1;
  for (const bool overrun : crtColumnTexts(0, 3, "").overrun) EXPECT_TRUE(overrun);
  for (const bool overrun : crtColumnTexts(0, 4, "").overrun) EXPECT_FALSE(overrun);
}

TEST_F(CombatTablesPageTest, TheSelectedColumnsOverrunRowsAreDrawnDarkGreen) {
  crts() = numberedCrts(1);
  crts()[0].overrunThreshold[0] = 6;
  openPage();
  GraphicsSystem* graphics = readyGraphicsSystem();
  ASSERT_NE(graphics, nullptr);
  const uint16_t darkGreen = displayPixel(*graphics, 0x008000);
  const uint16_t yellow = displayPixel(*graphics, 0xC0C000);
  // Searches the strip where a row's text is drawn: rows are 30 pixels apart and the strip is 18
  // pixels high, so row 5 covers y 284 to 301. The lock lasts as long as the lambda runs and is
  // released on either return.
  const auto rowHas = [&](int row, uint16_t colour) {
    const DisplayLock lock(graphics);
    for (int32_t y = 136 + 30 * row - 2; y < 136 + 30 * row + 16; ++y) {
      for (int32_t x = 359; x < 459; ++x) {
        if (surfacePixel(*graphics, 12, x, y) == colour) return true;
      }
    }
    return false;
  };
  // Both colours are checked in each row, so a row drawn in the right colour and again in the
  // wrong one fails as well.
  for (int row = 0; row < kCrtRows; ++row) {
    EXPECT_EQ(rowHas(row, darkGreen), row >= 5) << row;
    EXPECT_EQ(rowHas(row, yellow), row < 5) << row;
  }
}

TEST_F(CombatTablesPageTest, AChosenResultIsInTheTableAtTheNextPollAndTheRestAtTheNextCommand) {
  crts() = numberedCrts(2);
  crts()[0].defenderResults[4][3] = 1;
  openPage();
  // Column buttons start at 102, so 106 selects column 4 and loads its cells into the column view.
  EXPECT_EQ(handleCombatTablesCommand(106, 0), 2);
  EXPECT_EQ(state().column, 4);
  EXPECT_EQ(state().columnView.defender[3], 1);
  EXPECT_EQ(queryCombatTablesControlState(106), 3);
  EXPECT_EQ(queryCombatTablesControlState(105), 0);

  // Two kinds of edit are made together. The poll stores the results and the overrun threshold,
  // while the retreat value and the table type wait for a command.
  state().columnView.defender[3] = 4;
  state().columnView.attacker[9] = 3;
  state().columnView.overrun = 7;
  state().columnView.retreat = 5;
  state().editCopy.tableType = 1;
  pollControlStates();
  EXPECT_EQ(crts()[0].defenderResults[4][3], 4);
  EXPECT_EQ(crts()[0].attackerResults[4][9], 3);
  EXPECT_EQ(crts()[0].overrunThreshold[4], 7);
  EXPECT_EQ(crts()[0].retreatLikelihood[4], 0);
  EXPECT_EQ(crts()[0].tableType, 0);

  // The step to column 5 has to store the view into column 4 first; loading the new column before
  // that would lose the retreat value.
  handleCombatTablesCommand(73, 0);
  EXPECT_EQ(crts()[0].retreatLikelihood[4], 5);
  EXPECT_EQ(crts()[0].tableType, 1);
  EXPECT_EQ(crts()[0].defenderResults[4][3], 4);
  EXPECT_EQ(state().column, 5);
}

// Button 114 is 102 + 12, the last column. At either end the step button is off, and sending its
// command anyway leaves the column where it is.
TEST_F(CombatTablesPageTest, TheColumnStepsStopAtTheTablesEnds) {
  crts() = numberedCrts(1);
  openPage();
  EXPECT_EQ(queryCombatTablesControlState(70), 1);
  handleCombatTablesCommand(70, 0);
  EXPECT_EQ(state().column, 0);
  handleCombatTablesCommand(114, 0);
  EXPECT_EQ(state().column, 12);
  EXPECT_EQ(queryCombatTablesControlState(73), 1);
  EXPECT_EQ(queryCombatTablesControlState(70), 0);
  handleCombatTablesCommand(73, 0);
  EXPECT_EQ(state().column, 12);
}

TEST_F(CombatTablesPageTest, TheSideButtonCyclesTheTablesSide) {
  struct Case {
    uint8_t stored;
    uint8_t afterOne;
    uint8_t afterThree;
  };
  // The side runs 0, 1, 2 and back to 0. A stored 7 lies outside that range and is treated as 0,
  // so one press gives 1 and three give 0.
  for (const Case& test : std::vector<Case>{{0, 1, 0}, {1, 2, 1}, {2, 0, 2}, {7, 1, 0}}) {
    crts() = numberedCrts(1);
    crts()[0].reserved1 = test.stored;
    resetCombatTablesState();
    openPage();
    EXPECT_EQ(handleCombatTablesCommand(44, 0), 2);
    EXPECT_EQ(state().editCopy.reserved1, test.afterOne);
    handleCombatTablesCommand(44, 0);
    handleCombatTablesCommand(44, 0);
    EXPECT_EQ(state().editCopy.reserved1, test.afterThree) << int{test.stored};
    // The presses change the edit copy; the copy command then stores it in the table, as other
    // commands do.
    handleCombatTablesCommand(39, 0);
    EXPECT_EQ(crts()[0].reserved1, test.afterThree);
  }
}

// References number the tables from 1 and use 0 for none. Both lambdas list the fields in the same
// order, so position n of the numbers set matches position n of the numbers read.
TEST_F(CombatTablesPageTest, TableNumbersElsewhereFollowTheirTablesThroughNewAndDelete) {
  GameDatabase& database = gameDatabase();
  const auto references = [&database] {
    const TerrainTypeRecord& terrain = database.terrainTypes[0];
    const StrongPointRecord& strongPoint = database.strongPoints[0];
    return std::vector<int>{terrain.crtGoodSide2,
                            terrain.crtGood,
                            terrain.crtBadSide2,
                            terrain.crtBad,
                            database.terrainTypes[1].crtGood,
                            strongPoint.combatCrt,
                            strongPoint.combatCrt2};
  };
  const auto setReferences = [&database](std::vector<uint8_t> numbers) {
    TerrainTypeRecord& terrain = database.terrainTypes[0];
    terrain.crtGoodSide2 = numbers[0];
    terrain.crtGood = numbers[1];
    terrain.crtBadSide2 = numbers[2];
    terrain.crtBad = numbers[3];
    database.terrainTypes[1].crtGood = numbers[4];
    database.strongPoints[0].combatCrt = numbers[5];
    database.strongPoints[0].combatCrt2 = numbers[6];
  };
  database.strongPoints = {StrongPointRecord{}};
  crts() = numberedCrts(5);
  setReferences({3, 4, 5, 1, 2, 3, 0});
  state().current = 1;
  openPage();
  // The new table takes index 2, which is number 3. References of 3 and above go up by one, while
  // 0, 1 and 2 stay.
  handleCombatTablesCommand(38, 0);
  EXPECT_EQ(references(), (std::vector<int>{4, 5, 6, 1, 2, 4, 0}));

  crts() = numberedCrts(5);
  setReferences({4, 5, 3, 1, 2, 3, 5});
  state().current = 2;
  // Deleting index 2 removes number 3: references to it become 0 and higher ones drop by one, so 4
  // becomes 3 and 5 becomes 4.
  handleCombatTablesCommand(41, 0);
  EXPECT_EQ(references(), (std::vector<int>{3, 4, 0, 1, 2, 0, 4}));
}

// Numbers start at 1 and 0 means none, so a byte can name 255 tables. The 255th is still accepted;
// after that the button is off and the command itself refuses too.
TEST_F(CombatTablesPageTest, NewIsRefusedWhenTheTableNumbersAreUsedUp) {
  crts() = numberedCrts(254);
  openPage();
  EXPECT_EQ(queryCombatTablesControlState(38), 0);
  handleCombatTablesCommand(38, 0);
  EXPECT_EQ(crts().size(), 255U);
  EXPECT_EQ(queryCombatTablesControlState(38), 1);
  handleCombatTablesCommand(38, 0);
  EXPECT_EQ(crts().size(), 255U);
}

TEST_F(CombatTablesPageTest, ShowFullCrtsHidesTheFieldsUntilPressedAgain) {
  crts() = numberedCrts(2);
  openPage();
  EXPECT_EQ(handleCombatTablesCommand(64, 0), 2);
  EXPECT_EQ(state().editMode, 0);
  for (const int16_t id : {-100, 36, 38, 40, 102}) EXPECT_EQ(queryCombatTablesControlState(id), 2) << id;
  EXPECT_EQ(queryCombatTablesControlState(70), 1);
  EXPECT_EQ(queryCombatTablesControlState(64), 0);
  handleCombatTablesCommand(64, 0);
  EXPECT_EQ(state().editMode, 1);
  EXPECT_EQ(queryCombatTablesControlState(-100), 0);
  EXPECT_EQ(queryCombatTablesControlState(102), 3);
}

// Button 77 depends on what is shown: from the fields it goes to the map and ends modal mode, but
// from the full table it goes back to the fields and modal mode stays on. Button 64 on the map
// leads to the full table, not to the fields.
TEST_F(CombatTablesPageTest, EditorShowsTheMapAndShowFullCrtsThereBringsTheWholeTable) {
  crts() = numberedCrts(2);
  openPage();
  EXPECT_EQ(isModalMode(), 1);
  EXPECT_EQ(handleCombatTablesCommand(77, 0), 2);
  EXPECT_EQ(isModalMode(), 0);
  EXPECT_EQ(state().editMode, 0);
  for (const int16_t id : {-100, 44, 36, 102}) EXPECT_EQ(queryCombatTablesControlState(id), 2) << id;
  handleCombatTablesCommand(64, 0);
  EXPECT_EQ(isModalMode(), 1);
  EXPECT_EQ(state().editMode, 0);
  EXPECT_EQ(queryCombatTablesControlState(44), 0);
  handleCombatTablesCommand(77, 0);
  EXPECT_EQ(isModalMode(), 1);
  EXPECT_EQ(state().editMode, 1);
  EXPECT_EQ(queryCombatTablesControlState(-100), 0);
}

TEST_F(CombatTablesPageTest, CopyAndPasteCarryAWholeTableAndTheNameTypedIsStored) {
  crts() = numberedCrts(3);
  crts()[0].reserved1 = 2;
  crts()[0].defenderResults[7][7] = 4;
  openPage();
  EXPECT_EQ(queryCombatTablesControlState(40), 1);
  // Writes the name as typing would, into the field's buffer. The copy command stores it before
  // copying, so the pasted table carries the new name along with the side and the results.
  std::snprintf(state().nameField.data(), state().nameField.size(), "%s", "Heavy");
  handleCombatTablesCommand(39, 0);
  EXPECT_EQ(crts()[0].name, "Heavy");
  EXPECT_EQ(queryCombatTablesControlState(40), 0);
  handleCombatTablesCommand(36, 0);
  handleCombatTablesCommand(36, 0);
  EXPECT_EQ(state().current, 2);
  handleCombatTablesCommand(40, 0);
  EXPECT_EQ(crts()[2], crts()[0]);
  EXPECT_EQ(state().editCopy, crts()[0]);
}

// The field holds 20 characters of this 25-character name. A command stores the fields even when
// nothing was typed, so the shortened text must not be written back unless it was edited.
TEST_F(CombatTablesPageTest, ANameLongerThanItsFieldIsKeptUntilEdited) {
  crts() = {namedCrt("Twenty-five characters..."), namedCrt("Other")};
  openPage();
  EXPECT_STREQ(state().nameField.data(), "Twenty-five characte");
  handleCombatTablesCommand(39, 0);
  EXPECT_EQ(crts()[0].name, "Twenty-five characters...");
}

// Table and column survive leaving the page, but the hidden fields do not: the edit mode is 1
// again on reopening.
TEST_F(CombatTablesPageTest, ReopeningReturnsToTheTableAndColumnOfTheLastVisit) {
  crts() = numberedCrts(4);
  openPage();
  handleCombatTablesCommand(79 + 2, 0);
  handleCombatTablesCommand(107, 0);
  handleCombatTablesCommand(64, 0);
  EXPECT_EQ(handleCombatTablesCommand(75, 0), 9);
  EXPECT_EQ(screen_.requestedScreens.back(), 6);
  closeScreen();
  openPage();
  EXPECT_EQ(state().current, 2);
  EXPECT_EQ(state().column, 5);
  EXPECT_EQ(state().editMode, 1);
  EXPECT_EQ(state().columnView.attacker, crts()[2].attackerResults[5]);
}

using CombatTablesWithoutPicturesTest = EditorPageWithoutPicturesTest;

// The correction of the tables must run before the step that needs the button pictures, since it
// takes effect although no control exists. This fixture does not reset the page state, so the test
// does so at both ends.
TEST_F(CombatTablesWithoutPicturesTest, ThePageDoesNotOpenWithoutItsButtonsButTheTablesArePutRight) {
  resetCombatTablesState();
  gameDatabase().crts = numberedCrts(1);
  gameDatabase().crts[0].tableType = 2;
  openCombatTablesPage(kCombatTablesScreen);
  EXPECT_EQ(findScreenControl(64), nullptr);
  EXPECT_EQ(gameDatabase().crts[0].tableType, 1);
  resetCombatTablesState();
}

}  // namespace
}  // namespace vostrel::test
