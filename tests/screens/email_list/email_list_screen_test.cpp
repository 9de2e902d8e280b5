/*
 * Drives the screen that lists stored e-mail games through commands, clicks and drawn pixels.
 * Records are saved into a temporary program folder, read back with refreshEmailGameList(), and
 * the screen is then opened on them; the checks read emailListState() and count coloured pixels in
 * the work picture. The screen, the list, the folder, the calendar and the loaded game's turn are
 * globals, so the fixture sets them before a test and puts them back after it. The sentences of a
 * row and the note about a full list are tested without a screen, and a derived fixture repeats
 * the clicks in the larger layout.
 */
#include "screens/email_list/email_list_screen.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "gfx/system/ready_graphics.h"
#include "screens/email_list/email_list_rows.h"
#include "support/files/temp_folder.h"
#include "support/games/demo_view_fixture.h"
#include "support/stand_ins/recording_game_services.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/command_areas.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace email_list_screen_test {
namespace {

// A fixed day in place of the real calendar, so that nothing dated depends on when the tests run.
CalendarDay emailListDay() { return {.day = 9, .month = 0, .year = 2025}; }

// The number tells the games apart: it goes into the opponent's name and the first byte of the id,
// so it has to stay below 256 for the ids to differ. Odd numbers have the Allied side to move and
// are secure, even ones neither.
EmailGameRecord listedGame(int number) {
  EmailGameRecord record;
  record.alliedToMove = static_cast<uint8_t>(number % 2);
  record.turn = 3;
  record.lastTurn = 10;
  record.opponentName = "Opponent " + std::to_string(number);
  record.scenarioName = "Marlingen";
  record.secure = static_cast<uint8_t>(number % 2);
  record.gameId[0] = static_cast<uint8_t>(number);
  record.gameId[1] = 0x5E;
  return record;
}

// The screen is closed while its state still describes it; the screen state and the list state are
// replaced afterwards.
void putEmailListBack() {
  closeScreen();
  screenState() = ScreenState{};
  resetEmailListState();
}

class EmailListScreenTest : public ::testing::Test {
protected:
  // Without graphics the assertion ends the set-up and the test body does not run. The folder and
  // the turn are saved before they are overwritten, because TearDown() writes those saved values
  // back.
  void SetUp() override {
    view_.emplace(layout());
    ASSERT_TRUE(view_->ready()) << view_->failure();
    savedFolder_ = folders().programFolder;
    folders().programFolder = temp_.path().string();
    setEmailDetailsCalendar(emailListDay);
    savedTurn_ = gameState().turn;
    gameState().turn = 5;
    putEmailListBack();
  }
  void TearDown() override {
    putEmailListBack();
    gameState().turn = savedTurn_;
    setEmailDetailsCalendar(nullptr);
    folders().programFolder = savedFolder_;
  }

  // SetUp() asks for this through the virtual call, so a derived fixture changes the display size
  // by overriding it alone.
  virtual int32_t layout() const { return kDisplayLayout1024x768; }

  // Saves games 1 to count and lists them in that order, so index 0 is "Opponent 1". The refresh
  // has to follow the saving, as the screen shows the records held in the list state, not the
  // file.
  void openWithGames(int count) {
    for (int number = 1; number <= count; ++number) ASSERT_TRUE(saveEmailGameRecord(listedGame(number)));
    ASSERT_TRUE(refreshEmailGameList());
    openEmailGameListScreen(kEmailListScreen);
    ASSERT_NE(findScreenControl(kEmailListArea), nullptr) << "the screen is open";
  }

  // The x stays at 400, inside the list, so that the y alone decides what is hit.
  void clickAt(int32_t y) {
    InputEvent event{};
    event.x = 400;
    event.y = y;
    dispatchCommandAreaEvent(kEmailListArea, event);
  }

  // Pixels of the colour in a row's band of the list (by default x 36 to 957).
  int rowPixels(int row, uint16_t colour, int32_t left = 36, int32_t right = 958) {
    int count = 0;
    // The pixels are read under the display lock, which lasts until the count is returned.
    const DisplayLock lock(&view_->graphics());
    const PictureSurface* work = view_->graphics().qvgsGetPictureSurface(kScreenWorkPicture);
    // Rows are 30 pixels high and the first begins at y 50, so row 18 covers y 590 to 619.
    const int32_t top = 50 + 30 * row;
    for (int32_t y = top; y < top + 30; ++y) {
      for (int32_t x = left; x < right; ++x) {
        if (work->pixels[static_cast<size_t>(y * work->width + x)] == colour) ++count;
      }
    }
    return count;
  }

  std::vector<std::string> listedOpponents() {
    std::vector<std::string> names;
    for (const EmailGameRecord& record : emailListState().records) names.push_back(record.opponentName);
    return names;
  }

  std::optional<DemoView> view_;
  RecordingScreen screen_;
  TempFolder temp_;
  std::string savedFolder_;
  int16_t savedTurn_ = 0;
};

// Nineteen rows fit, so of 21 games the indices 0 to 18 are visible at first. The selected row is
// drawn in white and the others in yellow, which lets the pixel counts tell which row is selected.
TEST_F(EmailListScreenTest, NineteenRowsAreShownAndTheTwentiethSelectedScrollsOntoTheLastRow) {
  openWithGames(21);
  const UiColourTable& colours = uiColours();
  EXPECT_EQ(emailListState().selected, 0);
  EXPECT_GT(rowPixels(0, colours.colourWhite.packed), 0) << "the selection";
  EXPECT_GT(rowPixels(18, colours.colourYellow.packed), 0);
  EXPECT_EQ(rowPixels(19, colours.colourYellow.packed), 0) << "no twentieth row";

  // Eighteen steps bring the selection from 0 to 18, the last visible row, without scrolling. The
  // next step selects 19 and moves the first visible index to 1, so 19 is drawn on row 18.
  for (int step = 0; step < 18; ++step) handleEmailListCommand(kEmailListSelectionDown, 0);
  EXPECT_EQ(emailListState().firstVisible, 0);
  EXPECT_EQ(handleEmailListCommand(kEmailListSelectionDown, 0), 2);
  EXPECT_EQ(emailListState().selected, 19);
  EXPECT_EQ(emailListState().firstVisible, 1);
  EXPECT_GT(rowPixels(18, colours.colourWhite.packed), 0);
  EXPECT_EQ(rowPixels(18, colours.colourYellow.packed), 0);
  // Row 0 now shows index 1, which is not selected; white left here would mean that the old
  // selection was not painted over.
  EXPECT_EQ(rowPixels(0, colours.colourWhite.packed), 0);

  // Back up to the first game: the list scrolls back to its top.
  for (int step = 0; step < 19; ++step) handleEmailListCommand(kEmailListSelectionUp, 0);
  // Nineteen steps up from 19 end at 0, and the first visible index has to follow the selection
  // down to 0.
  EXPECT_EQ(emailListState().selected, 0);
  EXPECT_EQ(emailListState().firstVisible, 0);
}

TEST_F(EmailListScreenTest, AClickPicksTheVisibleRowUnderThePointer) {
  openWithGames(21);
  struct Case {
    int32_t y;
    int16_t selected;
  };
  // The cases share one screen and their order matters: the last two clicks miss, and 18 is what
  // the click at 619 left selected. The y values 80 and 619 are the first line of row 1 and the
  // last line of row 18.
  const Case cases[] = {
      {70, 0},    // 25 pixels into the list
      {80, 1},    // the second row
      {619, 18},  // the last row shown
      {630, 18},  // below the last row shown: nothing
      {15, 18},   // above the list: nothing
  };
  for (const Case& item : cases) {
    clickAt(item.y);
    EXPECT_EQ(emailListState().selected, item.selected) << "y " << item.y;
  }

  // Scrolled by one, the first visible row is the second game.
  handleEmailListCommand(kEmailListSelectionDown, 0);
  // The selection stood at 18, so one step down selected 19 and scrolled. A click on visible row 0
  // must then add the first visible index: 0 + 1 = 1.
  ASSERT_EQ(emailListState().firstVisible, 1);
  clickAt(70);
  EXPECT_EQ(emailListState().selected, 1);
}

// The opponent's column runs from x 350 to the turn's at 510; a cut name
// stops 8 pixels short of it.
TEST_F(EmailListScreenTest, ALongOpponentNameIsCutToItsColumn) {
  EmailGameRecord longName = listedGame(2);
  // 255 wide letters cannot fit into the 160 pixels between x 350 and 510. The name is given to
  // the second game because the first row is selected and would be drawn in white, not yellow.
  longName.opponentName = std::string(255, 'W');
  ASSERT_TRUE(saveEmailGameRecord(listedGame(1)));
  ASSERT_TRUE(saveEmailGameRecord(longName));
  ASSERT_TRUE(refreshEmailGameList());
  openEmailGameListScreen(kEmailListScreen);
  const uint16_t yellow = uiColours().colourYellow.packed;
  EXPECT_GT(rowPixels(1, yellow, 350, 500), 0);
  // The gap from 502 to 509 has to be empty, while yellow from 510 on shows that the rest of the
  // row was still drawn.
  EXPECT_EQ(rowPixels(1, yellow, 502, 510), 0);
  EXPECT_GT(rowPixels(1, yellow, 510, 610), 0) << "the turn";
}

TEST_F(EmailListScreenTest, TheButtonsFollowTheSelection) {
  openWithGames(3);
  struct Case {
    int16_t selected;
    int16_t up;
    int16_t down;
    int16_t remove;
  };
  // With three games the last index is 2. No selection, -1, disables all three buttons; the first
  // row has nothing above it and the last nothing below it, but both can be deleted.
  const Case cases[] = {
      {-1, kControlStateDisabled, kControlStateDisabled, kControlStateDisabled},
      {0, kControlStateDisabled, kControlStateNormal, kControlStateNormal},
      {1, kControlStateNormal, kControlStateNormal, kControlStateNormal},
      {2, kControlStateNormal, kControlStateDisabled, kControlStateNormal},
  };
  for (const Case& item : cases) {
    // The selection is written straight into the state, since the query works out the buttons from
    // it at the moment of asking.
    emailListState().selected = item.selected;
    SCOPED_TRACE(item.selected);
    EXPECT_EQ(queryEmailListControlState(kEmailListSelectionUp), item.up);
    EXPECT_EQ(queryEmailListControlState(kEmailListSelectionDown), item.down);
    EXPECT_EQ(queryEmailListControlState(kEmailListDelete), item.remove);
  }
  EXPECT_EQ(queryEmailListControlState(kEmailListGoBack), kNoStateWish);

  EXPECT_EQ(handleEmailListCommand(kEmailListGoBack, 0), 9);
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{2});
}

TEST_F(EmailListScreenTest, DeletingTheLastRowAndThenTheOnlyGameEmptiesTheList) {
  openWithGames(3);
  // Index 2 would lie past the end once two games remain, so the selection goes back to 0.
  emailListState().selected = 2;
  EXPECT_EQ(handleEmailListCommand(kEmailListDelete, 0), 2);
  EXPECT_EQ(listedOpponents(), (std::vector<std::string>{"Opponent 1", "Opponent 2"}));
  EXPECT_EQ(emailListState().selected, 0);

  // Both deletions act on index 0: the first takes "Opponent 1", the second the game that moved
  // up. With the last game its file goes too, and the row has to be painted empty.
  handleEmailListCommand(kEmailListDelete, 0);
  handleEmailListCommand(kEmailListDelete, 0);
  EXPECT_TRUE(emailListState().records.empty());
  EXPECT_EQ(emailListState().selected, -1);
  EXPECT_FALSE(std::filesystem::exists(temp_.path() / "SaveEmail" / "EmailDetails.dat"));
  EXPECT_EQ(rowPixels(0, uiColours().colourYellow.packed), 0);
  EXPECT_EQ(rowPixels(0, uiColours().colourWhite.packed), 0);
}

TEST_F(EmailListScreenTest, AListThatCannotBeReadWholeShowsNoRows) {
  openWithGames(2);
  // A selection other than the default is set first, so that its fall to -1 is seen to come from
  // the failed refresh.
  emailListState().selected = 1;
  // At 24 + 844 + 400 = 1268 bytes the file ends before the list does. The refresh answers false
  // and empties the list instead of keeping part of it or the games listed before.
  std::filesystem::resize_file(temp_.path() / "SaveEmail" / "EmailDetails.dat", 24 + 844 + 400);
  EXPECT_FALSE(refreshEmailGameList());
  EXPECT_TRUE(emailListState().records.empty());
  EXPECT_EQ(emailListState().selected, -1);
  EXPECT_EQ(queryEmailListControlState(kEmailListDelete), kControlStateDisabled);
}

TEST(EmailListRowTest, ARowTellsSideTurnAndTheCurrentScoreWithinThirtyOneThousand) {
  // No fixture puts the globals back here, so the test saves the loaded game's turn and restores
  // it at its end.
  const int16_t savedTurn = gameState().turn;
  gameState().turn = 4;
  struct Case {
    int32_t allied;
    int32_t axis;
    const char* score;
  };
  // The Allied points less the Axis points decide the sentence: 200 - 300 = -100 reads as an Axis
  // lead of 100. Leads beyond 31000 are told as "over 31000". The last pair differs by more than
  // 32 bits can hold, and the Axis must still be named as the leader.
  const Case cases[] = {
      {45000, 0, "Allied currently winning by over 31000 points"},
      {200, 300, "Axis currently winning by 100 points"},
      {150, 150, "Current score is tied"},
      {INT32_MIN, INT32_MAX, "Axis currently winning by over 31000 points"},
  };
  EmailGameRecord record;
  record.alliedToMove = 1;
  record.turn = 4;
  record.lastTurn = 12;
  for (const Case& item : cases) {
    record.alliedPoints = item.allied;
    record.axisPoints = item.axis;
    EXPECT_EQ(emailListRowTexts(record, 0).score, item.score) << item.allied << " " << item.axis;
  }
  EXPECT_EQ(emailListRowTexts(record, 0).side, "1: Allies");
  EXPECT_EQ(emailListRowTexts(record, 0).turn, "Turn 4 of 12");
  record.alliedToMove = 0;
  // The number before the side is the row's index plus one, so index 6 reads as 7.
  EXPECT_EQ(emailListRowTexts(record, 6).side, "7: Axis");
  gameState().turn = savedTurn;
}

// Each row's sentence stands on its own game's turn: a game on turn 1 has no
// score yet, one on turn 5 has its own, whatever turn the loaded game is on.
TEST(EmailListRowTest, EachGameTellsItsOwnScoreWhateverTheLoadedGamesTurn) {
  const int16_t savedTurn = gameState().turn;
  EmailGameRecord first;
  first.turn = 1;
  // The 40 points must not show: a game on turn 1 has no score to tell even when its record holds
  // points.
  first.alliedPoints = 40;
  EmailGameRecord fifth;
  fifth.turn = 5;
  fifth.alliedPoints = 200;
  fifth.axisPoints = 300;
  for (const int16_t loadedTurn : {1, 5}) {
    SCOPED_TRACE(loadedTurn);
    gameState().turn = loadedTurn;
    EXPECT_EQ(emailListRowTexts(first, 0).score, "No current score");
    EXPECT_EQ(emailListRowTexts(fifth, 1).score, "Axis currently winning by 100 points");
  }
  gameState().turn = savedTurn;
}

// A full list says that new games make room by the oldest finished ones.
TEST(EmailListRowTest, AFullListSaysHowItMakesRoom) {
  // The limit itself counts as full: 9999 games leave the note empty and 10000 bring it up.
  EXPECT_EQ(emailListNote(9999), "");
  EXPECT_EQ(emailListNote(10000), "The list is full: a new game takes the place of the oldest finished one");
}

// Takes over the base fixture whole; the display size is the one thing that differs.
class EmailListLargeScreenTest : public EmailListScreenTest {
protected:
  int32_t layout() const override { return kDisplayLayout1280x1024; }
};

// The screen stands 128 pixels lower in the larger layout.
TEST_F(EmailListLargeScreenTest, AClickAtY208PicksTheSecondRow) {
  openWithGames(3);
  // 208 - 128 = 80, the first line of the second row. 140 - 128 = 12 lies above the list, so the
  // second click leaves the selection at 1.
  clickAt(208);
  EXPECT_EQ(emailListState().selected, 1);
  clickAt(140);
  EXPECT_EQ(emailListState().selected, 1) << "above the list";
}

}  // namespace
}  // namespace email_list_screen_test
}  // namespace vostrel::test
