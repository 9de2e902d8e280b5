#include "screens/turn_start/turn_start_screen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "data/records/ladder_logon.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/display_switches.h"
#include "screens/turn_start/recording_ladder.h"
#include "support/games/demo_view_fixture.h"
#include "support/graphics/graphics_fixture.h"
#include "support/stand_ins/recording_game_services.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace turn_start_screen_test {
namespace {

// Keeps each requested display mode instead of switching to it. It cannot be copied, because the
// destructor of a copy would remove the front end while the first object is still in use.
class RecordingDisplaySwitch : public HeadlessFrontEnd {
public:
  RecordingDisplaySwitch() { installFrontEnd(this); }
  ~RecordingDisplaySwitch() override { installFrontEnd(nullptr); }
  RecordingDisplaySwitch(const RecordingDisplaySwitch&) = delete;
  RecordingDisplaySwitch& operator=(const RecordingDisplaySwitch&) = delete;

  void switchDisplayMode(int32_t mode, bool reopen) override { switches.push_back({mode, reopen}); }

  struct Switch {
    int32_t mode;
    bool reopen;
    bool operator==(const Switch&) const = default;
  };
  std::vector<Switch> switches;
};

// The screen is closed before its state is overwritten. Game state and settings are left alone, so
// a loop that changes them has to set them again for each case.
void putTurnStartBack() {
  closeScreen();
  screenState() = ScreenState{};
  resetTurnStartScreen();
  clearLadderLogon();
  clearDisplaySwitches();
}

// An e-mail game for the ladder with a player logged on to it.
void makeEmailLadderGame() {
  gameSettings().playModeWords[kPlayModeEmailGame] = 1;
  gameSettings().playModeWords[kPlayModeInternetPlay] = 1;
  ladderLogon().ladderUser = "Field Marshal";
  ladderLogon().passwordDigest = "0c9669ec677a29edba9daea8a68227df";
}

std::vector<std::string> dataIds(const std::vector<LadderReportRequest>& reports) {
  std::vector<std::string> ids;
  for (const LadderReportRequest& report : reports) ids.push_back(report.dataId);
  return ids;
}

int16_t drawnState(int16_t id) {
  const ControlRecord* control = findScreenControl(id);
  // A control that is not on the screen gives -100, which no test expects, so a missing button
  // fails a comparison instead of passing for some state.
  return control != nullptr ? control->drawnState : -100;
}

std::string caption(int16_t id) {
  const ControlRecord* control = findScreenControl(id);
  return control != nullptr && control->caption != nullptr ? control->caption : "<none>";
}

class TurnStartScreenTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The view is made here and not as a plain member because layout() is virtual: while the base
    // class is being constructed, the override of a derived fixture would not be called yet.
    view_.emplace(layout());
    ASSERT_TRUE(view_->ready()) << view_->failure();
    putTurnStartBack();
    gameState().turn = 1;
    gameState().lastTurn = 10;
    gameState().sideToMove = 1;
  }
  void TearDown() override { putTurnStartBack(); }

  virtual int32_t layout() const { return kDisplayLayout1024x768; }

  // Whether any pixel of the work picture's rectangle is drawn.
  bool inked(int32_t x, int32_t y, int32_t width, int32_t height) {
    // A pixel counts as drawn when it differs from the colour key. The rectangle is not clipped,
    // so it has to lie inside the picture.
    const uint16_t key = uiColours().colourKey.packed;
    const DisplayLock lock(&view_->graphics());
    const PictureSurface* work = view_->graphics().qvgsGetPictureSurface(kScreenWorkPicture);
    for (int32_t row = y; row < y + height; ++row) {
      for (int32_t column = x; column < x + width; ++column) {
        if (work->pixels[static_cast<size_t>(row * work->width + column)] != key) return true;
      }
    }
    return false;
  }

  // The background picture's pixels where the turn message panel stands.
  std::vector<uint16_t> messageBand(int32_t x, int32_t y) {
    // Copies 35 rows of 486 pixels, starting 5 rows below y. Tests compare a copy from before the
    // opening with one from after it, so no certain shape of the text is needed.
    std::vector<uint16_t> band;
    const DisplayLock lock(&view_->graphics());
    const PictureSurface* background = view_->graphics().qvgsGetPictureSurface(11);
    for (int32_t row = y + 5; row < y + 40; ++row) {
      for (int32_t column = x; column < x + 486; ++column) {
        band.push_back(background->pixels[static_cast<size_t>(row * background->width + column)]);
      }
    }
    return band;
  }

  // The scenario's only turn message is the Axis side's in turn 3.
  static void writeOneTurnMessage() {
    GameStringTables& strings = gameDatabase().gameStrings;
    // Side and turn are cleared in all slots first, so no message of the demo game can match; only
    // slot 5 is then given the Axis side and turn 3.
    strings.messageSide.fill(0);
    strings.messageTurn.fill(0);
    strings.messageSide[5] = 1;
    strings.messageTurn[5] = 3;
    strings.messageLines[5].fill("");
    strings.messageLines[5][0] = "WWWW WWWW WWWW";
  }

  std::optional<DemoView> view_;
  RecordingScreen screen_;
  RecordingLadder ladder_;
  RecordingDisplaySwitch frontEnd_;
};

TEST_F(TurnStartScreenTest, TheTurnButtonNamesTheTurnOrObservesResultsAndGoesToTheMapEitherWay) {
  const struct {
    const char* name;
    int16_t turn;
    int16_t lastTurn;
    int16_t emailGame;
    const char* caption;
    int registrations;
  } cases[] = {
      {"turn 5 of 10", 5, 10, 0, "Start Turn #5", 0},
      {"the last turn", 10, 10, 0, "Start Turn #10", 0},
      {"past the last turn", 11, 10, 0, "Observe Results", 0},
      {"an e-mail game", 5, 10, 1, "Start Turn #5", 1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    putTurnStartBack();
    screen_.requestedScreens.clear();
    ladder_.registrations = 0;
    gameState().turn = test.turn;
    gameState().lastTurn = test.lastTurn;
    gameSettings().playModeWords[kPlayModeEmailGame] = test.emailGame;
    // Turned on so that starting the turn has something to clear. This must come after the reset
    // above, which clears the display switches itself.
    for (const int32_t number : {7, 8, 9}) setDisplayOption(number, 1);

    openButMainGame();
    ASSERT_NE(screenState().table, nullptr);
    // The last turn is still played: turn 10 of 10 starts a turn, and only turn 11 of 10 observes
    // the results.
    EXPECT_EQ(caption(kTurnStartButton), test.caption);
    EXPECT_EQ(queryTurnStartControlState(kTurnStartButton), 0);
    EXPECT_EQ(queryTurnStartControlState(kTurnStartResume), -1);

    EXPECT_EQ(handleTurnStartCommand(kTurnStartButton, 0), 9);
    EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{102});
    // The game is registered once when an e-mail turn starts, and not at all in other games.
    EXPECT_EQ(ladder_.registrations, test.registrations);
    for (const int32_t number : {7, 8, 9}) EXPECT_EQ(getDisplayOption(number), 0) << "switch " << number;
  }
}

TEST_F(TurnStartScreenTest, TheTurnMessageOfTheSideToMoveIsShownUnderTheButtons) {
  writeOneTurnMessage();
  const struct {
    const char* name;
    int16_t turn;
    int16_t side;
    bool shown;
  } cases[] = {
      {"the Axis in turn 3", 3, 1, true},
      {"the Allied side in turn 3", 3, 2, false},
      {"the Axis in turn 4", 4, 1, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    putTurnStartBack();
    gameState().turn = test.turn;
    gameState().sideToMove = test.side;
    // Taken after the reset and before the opening of the same case, so a difference can only come
    // from this opening.
    const std::vector<uint16_t> before = messageBand(51, 571);
    openButMainGame();
    EXPECT_EQ(messageBand(51, 571) != before, test.shown);
  }
}

// The button only tells of the hand-over: it is never live, least of all in
// hot seat, where the side that has just ended its turn is still at the machine.
TEST_F(TurnStartScreenTest, ResumeIsShownOnlyAfterAHandOverAndAlwaysDisabled) {
  const struct {
    const char* name;
    int16_t handoverFlag;
    int16_t axisLevel;
    int16_t alliedLevel;
    int16_t hotSeat;
    int16_t resume;
  } cases[] = {
      {"after the start menu", 1, 0, 0, 0, 2},
      {"after the start menu against the computer", 1, 2, 0, 0, 2},
      {"after a hand-over between people", 0, 0, 0, 0, 1},
      {"after a hand-over in hot seat", 0, 0, 0, 1, 1},
      {"after a hand-over, Axis computer", 0, 3, 0, 0, 1},
      {"after a hand-over, Allied computer", 0, 0, 1, 0, 1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    putTurnStartBack();
    gameState().sideOptions[1][kOptionComputerLevel] = test.axisLevel;
    gameState().sideOptions[2][kOptionComputerLevel] = test.alliedLevel;
    gameState().hotSeat = test.hotSeat;
    // The setter and the getter count in opposite ways. Setting 0 marks a hand-over, which
    // turnStartHandover() then answers with 1 until a screen has opened; setting 1, as after the
    // start menu, means there is none.
    setTurnStartHandover(test.handoverFlag);
    openButMainGame();
    // State 1 is shown but disabled and 2 is hidden. The computer levels and hot seat differ
    // between the rows to show that only the flag decides.
    EXPECT_EQ(drawnState(kTurnStartResume), test.resume);
    EXPECT_EQ(drawnState(kTurnStartReturnToStart), 0);
    EXPECT_EQ(turnStartHandover(), 0);
    // The hand-over is told once: the next opening hides the button.
    openButMainGame();
    EXPECT_EQ(drawnState(kTurnStartResume), 2);
  }
}

TEST_F(TurnStartScreenTest, ReturnToStartGoesBackTo1024x768AndTheStartMenu) {
  setTurnStartHandover(0);
  openButMainGame();

  EXPECT_EQ(handleTurnStartCommand(kTurnStartReturnToStart, 0), 9);
  EXPECT_EQ(frontEnd_.switches, (std::vector<RecordingDisplaySwitch::Switch>{{0, true}}));
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{1});
  // Exit and minimise are the framework's.
  EXPECT_EQ(handleTurnStartCommand(kExitControlId, 0), 0);
  EXPECT_EQ(handleTurnStartCommand(kMinimiseControlId, 0), 0);
}

TEST_F(TurnStartScreenTest, AnEmailLadderGameReportsItsOpeningAndBothScoresAndShowsTheFirstAnswer) {
  makeEmailLadderGame();
  // Three different codes show which answer is used: the status is that of the first report, the
  // opening, and the 7 and 8 given to the scores do not replace it.
  ladder_.answers = {5, 7, 8};
  openButMainGame();
  EXPECT_EQ(dataIds(ladder_.reports), (std::vector<std::string>{"Game Opened", "Axis Score", "Allied Score"}));
  EXPECT_EQ(turnStartScreenState().statusText, "reply 5");
  EXPECT_TRUE(inked(10, 10, 60, 12));

  // Every opening reports again; a success shows the logon's success.
  ladder_.reports.clear();
  // The reports were emptied, so the list starts again and the opening gets 0. The refused scores
  // after it do not change the success shown.
  ladder_.answers = {0, 7, 8};
  openButMainGame();
  EXPECT_EQ(dataIds(ladder_.reports), (std::vector<std::string>{"Game Opened", "Axis Score", "Allied Score"}));
  EXPECT_EQ(turnStartScreenState().statusText, "Internet Logon Successful");
}

TEST_F(TurnStartScreenTest, GamesOffTheLadderOrWithoutALogonSendNothingAndShowNoStatus) {
  const struct {
    const char* name;
    int16_t emailGame;
    int16_t ladderGame;
    int16_t hotSeat;
    const char* user;
    const char* digest;
  } cases[] = {
      {"hot seat", 0, 0, 1, "Field Marshal", "0c9669ec677a29edba9daea8a68227df"},
      {"a ladder game not played by e-mail", 0, 1, 0, "Field Marshal", "0c9669ec677a29edba9daea8a68227df"},
      {"an e-mail game off the ladder", 1, 0, 0, "Field Marshal", "0c9669ec677a29edba9daea8a68227df"},
      {"no user name", 1, 1, 0, "", "0c9669ec677a29edba9daea8a68227df"},
      {"no password digest", 1, 1, 0, "Field Marshal", ""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    putTurnStartBack();
    ladder_.reports.clear();
    gameSettings().playModeWords[kPlayModeEmailGame] = test.emailGame;
    gameSettings().playModeWords[kPlayModeInternetPlay] = test.ladderGame;
    gameState().hotSeat = test.hotSeat;
    ladderLogon().ladderUser = test.user;
    ladderLogon().passwordDigest = test.digest;
    openButMainGame();
    EXPECT_TRUE(ladder_.reports.empty());
    EXPECT_EQ(turnStartScreenState().statusText, "");
    // Checks the picture as well as the text, so nothing may be drawn where the status line would
    // stand.
    EXPECT_FALSE(inked(10, 10, 60, 12));
  }
}

// Only the layout differs; SetUp of the base class builds the view with it.
class TurnStartLargeScreenTest : public TurnStartScreenTest {
protected:
  int32_t layout() const override { return kDisplayLayout1280x1024; }
};

TEST_F(TurnStartLargeScreenTest, TheMessageTheStatusAndTheButtonsMoveWithTheScreenAt1280x1024) {
  makeEmailLadderGame();
  // Only the opening has a code here; the two score reports run past the list and get 0.
  ladder_.answers = {5};
  writeOneTurnMessage();
  gameState().turn = 3;
  // The larger screen moves everything by half the extra size: (1280 - 1024) / 2 = 128 across and
  // (1024 - 768) / 2 = 128 down. The message band goes from 51, 571 to 179, 699, and the status
  // from 10, 10 to 138, 138.
  const std::vector<uint16_t> before = messageBand(179, 699);
  openButMainGame();
  EXPECT_NE(messageBand(179, 699), before);
  const ControlRecord* button = findScreenControl(kTurnStartButton);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->x, 798 + 128);
  EXPECT_EQ(button->y, 193 + 128);
  EXPECT_TRUE(inked(138, 138, 60, 12));
  // The status must have moved and not been drawn twice, so its place on the smaller screen stays
  // empty.
  EXPECT_FALSE(inked(10, 10, 60, 12));
}

// Without the editor's archive the buttons cannot be loaded.
class TurnStartWithoutPicturesTest : public GraphicsTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(start(blankPictures(48, {{12, 1024, 768}})));
    putTurnStartBack();
  }
  void TearDown() override {
    putTurnStartBack();
    // The test writes the turn numbers straight into the global game state, so that is reset too.
    resetGameGlobals();
  }

  RecordingScreen screen_;
};

TEST_F(TurnStartWithoutPicturesTest, NoScreenOpensAndTheHandOverIsKeptForTheNextOpening) {
  gameState().turn = 3;
  gameState().lastTurn = 10;
  // Marks a hand-over as waiting. A successful opening would use it up, so the 1 read afterwards
  // shows that the failed one did not.
  setTurnStartHandover(0);
  openButMainGame();
  EXPECT_EQ(screenState().table, nullptr);
  EXPECT_EQ(turnStartHandover(), 1);
  EXPECT_TRUE(screen_.requestedScreens.empty());
}

}  // namespace
}  // namespace turn_start_screen_test
}  // namespace vostrel::test
