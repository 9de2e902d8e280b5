// A new user's way from the title to the map, by the pointer through the
// program's window on the kit's game folder: "Start New Game", the start
// menu's "Brenndorf" and "Play Battle", the Allied side made human, "Setup
// Hot Seat Game" and "Start HotSeat Game", the turn-start screen with the
// Axis briefing and "Start Turn #1", and the main game screen.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "data/game_database.h"
#include "editor/editor_installer.h"
#include "editor/start_menu/start_menu.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_state.h"
#include "platform/files/file_system.h"
#include "rules/front_end_services.h"
#include "screens/game_start/game_start_controls.h"
#include "screens/game_start/game_start_screen.h"
#include "screens/title/title_screen.h"
#include "screens/turn_start/turn_start_screen.h"
#include "shell/play_support/demo_play_steps.h"
#include "shell/play_support/demo_play_support.h"
#include "shell/play_support/pointer_gestures.h"
#include "shell/screens/screen_switching.h"
#include "shell/start_up/start_up.h"
#include "ui/screen/screen_state.h"
#include "ui/services/editor_screen_services.h"

namespace vostrel::front_end_play_test {
namespace {

using test::controlCentre;
using test::fault;
using test::fileListRowPoint;
using test::Gesture;
using test::isScreenShown;
using test::reach;
using test::ScreenPoint;
using test::settled;
using test::stillWaiting;

// Over the title's picture, between its two columns of buttons.
constexpr ScreenPoint kFrontEndRestingPlace{600, 700};

// Control ids that clickControl looks up with findScreenControl, so each one is used only in the
// step that has made sure its screen is showing.
constexpr int16_t kStartNewGame = 157;
constexpr int16_t kPlayBattle = 180;
constexpr int16_t kAlliedPlayer = 115;
constexpr int16_t kSetupHotSeat = 153;
constexpr int16_t kStartGame = 175;
// First index into both gameStartChoices() and the game's sideOptions; kPlayerWord is the second,
// and the word there is 0 when a person plays the side.
constexpr size_t kAlliedBlock = 2;
constexpr size_t kAxisBlock = 1;
constexpr size_t kPlayerWord = 0;
constexpr int16_t kAxis = 1;

// The steps run in this order, and only awaitGameStart may name itself as the next step.
enum class Step {
  awaitTitle,
  awaitStartMenu,
  awaitBattleFolder,
  awaitGameStart,
  awaitHotSeat,
  awaitTurnStart,
  awaitMap,
  done,
};

// What has to last from one tick to the next, together with what the test checks after the program
// has ended. The captions and the two words are copied during the play, while the screens they
// belong to are still up.
struct FrontEndPlayRecord {
  Step step = Step::awaitTitle;
  test::GestureQueue gestures;
  std::string startCaption;
  std::string turnCaption;
  int16_t sideAtTurnStart = 0;
  int16_t hotSeatWord = 0;
};

FrontEndPlayRecord& play() {
  static FrontEndPlayRecord record;
  return record;
}

// Changes the step before the queued gestures are made. That is sound because playOneTick makes
// the gestures first, so the new step does not look at the screen until the click has gone out.
bool moveOn(Step next, const char* milestone) {
  play().step = next;
  return reach(milestone);
}

// A missing control ends the play at once instead of being waited for, so a caller must first know
// that the right screen is up.
bool clickControl(int16_t id, Step next, const char* milestone) {
  const ControlRecord* control = findScreenControl(id);
  if (control == nullptr) return fault("the screen has no control " + std::to_string(id));
  play().gestures.click(controlCentre(*control));
  return moveOn(next, milestone);
}

// A screen asked for opens with the next input event.
bool awaitScreen(const char* what) {
  // The move is queued only while a screen is pending, and the next tick makes it before the step
  // looks again.
  if (pendingScreen() != kNoScreen) play().gestures.push({Gesture::Kind::move, kFrontEndRestingPlace});
  return stillWaiting() || fault(std::string(what) + " never opened");
}

bool awaitTitle() {
  // A screen is recognised by its draw function, here and in the later steps.
  if (!isScreenShown(drawStartScreen)) return awaitScreen("the title screen");
  if (!settled()) return true;
  return clickControl(kStartNewGame, Step::awaitStartMenu, "Start New Game clicked");
}

bool awaitStartMenu() {
  if (!isScreenShown(drawStartMenu)) return awaitScreen("the start menu");
  const std::optional<ScreenPoint> brenndorf = fileListRowPoint("Brenndorf");
  // An empty result means the row is not listed yet, so the step waits and asks again on the next
  // tick before giving up.
  if (!brenndorf) return stillWaiting() || fault("the start menu does not list Brenndorf");
  play().gestures.click(*brenndorf);
  return moveOn(Step::awaitBattleFolder, "Brenndorf clicked");
}

bool awaitBattleFolder() {
  const std::string folder = platform::currentFolder().value_or("");
  // The click shows in two places: the current folder has changed and the play button is in its
  // normal state. The slash keeps a folder whose name merely ends in Brenndorf from matching, and
  // a folder that cannot be read counts as not there yet.
  if (!folder.ends_with("/Brenndorf") || queryPlayButtonState() != kControlStateNormal) {
    return stillWaiting() || fault("the click on Brenndorf did not offer its battle to play");
  }
  return clickControl(kPlayBattle, Step::awaitGameStart, "Play Battle clicked");
}

// The Allied player's button steps through the computer levels back to a
// person; then hot seat is offered.
bool awaitGameStart() {
  if (!isScreenShown(drawGameStartScreen)) return awaitScreen("the game-start screen");
  if (!settled()) return true;
  if (frontEnd().gameStartChoices()[kAlliedBlock][kPlayerWord] != 0) {
    // Naming the same step again makes the next look read the word afresh, so the button is
    // clicked until the word is 0. If it is 0 from the start, no click is made here.
    return clickControl(kAlliedPlayer, Step::awaitGameStart, "Allied player stepped");
  }
  return clickControl(kSetupHotSeat, Step::awaitHotSeat, "Setup Hot Seat Game clicked");
}

bool awaitHotSeat() {
  if (!isHotSeatChosen()) return stillWaiting() || fault("hot seat was never chosen");
  if (!settled()) return true;
  // Read after hot seat is chosen and before the click that leaves the screen, so it is the
  // caption that goes with that choice.
  play().startCaption = gameStartButtonCaption();
  return clickControl(kStartGame, Step::awaitTurnStart, "Start HotSeat Game clicked");
}

bool awaitTurnStart() {
  // Being the current screen is not enough: the caption is taken only once the screen has been
  // drawn.
  if (!isScreenShown(drawTurnStartScreen) || turnStartScreenState().drawn == 0) {
    return awaitScreen("the turn-start screen");
  }
  if (!settled()) return true;
  FrontEndPlayRecord& record = play();
  record.turnCaption = turnStartScreenState().turnCaption.data();
  record.sideAtTurnStart = gameState().sideToMove;
  record.hotSeatWord = gameState().hotSeat;
  return clickControl(kTurnStartButton, Step::awaitMap, "Start Turn clicked");
}

bool awaitMap() {
  // A pending screen would still replace the current one, so the map counts as reached only when
  // nothing is pending and the main screen is both current and drawn.
  if (pendingScreen() != kNoScreen || !isMainScreenCurrent() || mainScreenState().mainScreenDrawn == 0) {
    return awaitScreen("the main game screen");
  }
  if (!settled()) return true;
  return moveOn(Step::done, "on the map");
}

bool takeStep() {
  switch (play().step) {
    case Step::awaitTitle: return awaitTitle();
    case Step::awaitStartMenu: return awaitStartMenu();
    case Step::awaitBattleFolder: return awaitBattleFolder();
    case Step::awaitGameStart: return awaitGameStart();
    case Step::awaitHotSeat: return awaitHotSeat();
    case Step::awaitTurnStart: return awaitTurnStart();
    case Step::awaitMap: return awaitMap();
    // False ends the play, while the waiting steps return true to be called again.
    case Step::done: return false;
  }
  return false;
}

// One gesture at a time, at the pace of a hand; the step looks again once
// its gestures are made.
bool playOneTick() { return play().gestures.makeNext() || takeStep(); }

void playFromTheTitle() { test::startTickPlay(playOneTick); }

class FrontEndPlayTest : public test::DemoPlayTest {
protected:
  void SetUp() override {
    DemoPlayTest::SetUp();
    // The record is static and outlives a test, so it is put back to the first step before the
    // program starts.
    play() = FrontEndPlayRecord{};
    installEditorScreenOpeners();
  }
  void TearDown() override {
    // What SetUp added is taken away first, before the base class clears up its own part.
    installEditorScreens(nullptr);
    resetStartScreenState();
    DemoPlayTest::TearDown();
  }
};

TEST_F(FrontEndPlayTest, ANewUserGoesFromTheTitleToTheMapOfAHotSeatGame) {
  EXPECT_EQ(winMain("", "", playFromTheTitle), 0);
  test::expectPlayReached("on the map");
  const FrontEndPlayRecord& played = play();
  EXPECT_EQ(played.startCaption, "Start HotSeat Game");
  EXPECT_EQ(played.turnCaption, "Start Turn #1");
  EXPECT_EQ(played.sideAtTurnStart, kAxis);
  EXPECT_EQ(played.hotSeatWord, 1);
  // The play never clicks an Axis player button, so this side has to be a person's from the start,
  // whereas the Allied word below is the result of the stepping in awaitGameStart.
  EXPECT_EQ(gameState().sideOptions[kAxisBlock][kPlayerWord], 0);
  EXPECT_EQ(gameState().sideOptions[kAlliedBlock][kPlayerWord], 0);
}

}  // namespace
}  // namespace vostrel::front_end_play_test
