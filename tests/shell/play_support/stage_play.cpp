/*
 * Plays a list of stages on the program's tick in this process, and builds the stages that start a
 * new game, save it and go back to the title. startStagePlay fills the single StageRun;
 * playOneStageTick then makes queued gestures first and asks the current stage only when none is
 * left. A stage answers wait until its screen is shown and settled, then queues its gestures
 * through stageGestures and answers next, while stop ends the play. The run is static, so
 * TitlePlayTest empties it after each test.
 */
#include "stage_play.h"

#include <filesystem>

#include "computer_game_turns.h"
#include "editor/editor_installer.h"
#include "editor/start_menu/start_menu.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_ids.h"
#include "game/screen/main_screen_state.h"
#include "play_demo/demo_start.h"
#include "rules/computer_opponent_services.h"
#include "screens/game_flow/game_flow_screen.h"
#include "screens/game_flow/save_dialog_controls.h"
#include "screens/game_start/game_start_screen.h"
#include "screens/title/title_screen.h"
#include "screens/turn_start/turn_start_screen.h"
#include "shell/prompts/prompt.h"
#include "shell/prompts/prompt_layout.h"
#include "shell/screens/screen_switching.h"
#include "ui/screen/screen_state.h"
#include "ui/services/editor_screen_services.h"

namespace vostrel::test {

namespace {

constexpr ScreenPoint kStagePointerRest{600, 700};
// The computer-turn panel's button that leaves the game for the title, at
// its place in the 1024 x 768 layout.
constexpr ScreenPoint kEndComputerSession{995, 263};

// Owns its stages, since the ticks that play them come after startStagePlay has returned.
struct StageRun {
  std::vector<Stage> stages;
  size_t at = 0;
  GestureQueue gestures;
};

StageRun& stageRun() {
  static StageRun run;
  return run;
}

bool isLeavingAsked() { return isPromptOpen() && promptState().kind == kPromptEndComputerTurn; }

// The middle of the Yes button, whose offset counts from the prompt's corner: a prompt at x 300
// with an offset of 40 and a width of 80 gives 380.
ScreenPoint promptYes() {
  const PromptState& prompt = promptState();
  const PromptPoint yes = promptButtonOffset(0);
  return {prompt.x + yes.x + kPromptButtonWidth / 2, prompt.y + yes.y + kPromptButtonHeight / 2};
}

Turn typeTheSaveName(const std::string& name) {
  if (!isDialogShown()) return waitFor("the save and load dialog");
  if (!settled()) return Turn::wait;
  const std::optional<ScreenPoint> entry = controlPoint(kSaveDialogNameEntryId);
  const std::optional<ScreenPoint> save = controlPoint(kSaveDialogSaveButton);
  // The dialog is already up and settled here, so a missing control is a failure and not something
  // to wait for.
  if (!entry || !save) return failWith("the dialog has no name entry or no Save It");
  // Queued in this order because gestures are made in turn: the name has to be in the entry before
  // the save button is clicked.
  stageGestures().typeInto(*entry, name);
  stageGestures().click(*save);
  return Turn::next;
}

Turn backOnTheMapSaved(const std::string& name) {
  if (!isMapShown()) return waitFor("the map after the save");
  // Looked for only once the map is back, so a file missing now fails the stage at once. The path
  // is relative to the current folder, which has to be the game's.
  if (!std::filesystem::is_regular_file(std::filesystem::path("SaveGame") / (name + ".sav"))) {
    return failWith("the save's file was not written");
  }
  return Turn::next;
}

// The end of the person's turn may ask about work left undone first.
Turn computerTurnOpened() {
  // Any ending but stuck keeps the stage waiting, even a finished one, because the panel's button
  // has still to be clicked.
  if (isPromptOpen()) return followTheEndTurn(kSideAxis) == TurnEnding::stuck ? Turn::stop : Turn::wait;
  if (!isComputerTurnOpen()) return waitFor("the computer's turn");
  if (!settled()) return Turn::wait;
  stageGestures().click(kEndComputerSession);
  return Turn::next;
}

// One gesture at a time, at the pace of a hand; the stage looks again once
// its gestures are made.
bool playOneStageTick() {
  StageRun& run = stageRun();
  if (run.gestures.makeNext()) return true;
  if (run.at >= run.stages.size()) return false;
  switch (run.stages[run.at].run()) {
    case Turn::wait: return true;
    case Turn::stop: return false;
    case Turn::next: break;
  }
  // Noted when the stage has queued its gestures, not when they are made; they go out on the next
  // ticks, before the following stage is asked.
  reach(run.stages[run.at].milestone);
  ++run.at;
  return true;
}

}  // namespace

GestureQueue& stageGestures() { return stageRun().gestures; }

Turn failWith(const std::string& what) {
  fault(what);
  return Turn::stop;
}

Turn waitFor(const std::string& what) {
  // A screen that was asked for opens with the next input, so a harmless pointer move is queued to
  // bring it on.
  if (pendingScreen() != kNoScreen) stageGestures().push({Gesture::Kind::move, kStagePointerRest});
  // `what` starts the fault's text: "the map" gives "the map never came".
  return stillWaiting() ? Turn::wait : failWith(what + " never came");
}

bool isMapShown() {
  // A screen still pending rules the map out, since the main screen may be current until the other
  // one opens.
  return pendingScreen() == kNoScreen && isMainScreenCurrent() && mainScreenState().mainScreenDrawn != 0;
}
bool isTitleShown() { return isScreenShown(drawStartScreen); }
bool isStartMenuShown() { return isScreenShown(drawStartMenu); }
bool isBattleOffered() { return queryPlayButtonState() == kControlStateNormal; }
bool isGameStartShown() { return isScreenShown(drawGameStartScreen); }
bool isTurnStartShown() { return isScreenShown(drawTurnStartScreen) && turnStartScreenState().drawn != 0; }
bool isDialogShown() { return isScreenShown(drawGameFlowScreen); }

std::optional<ScreenPoint> controlPoint(int16_t id) {
  const ControlRecord* control = findScreenControl(id);
  if (control == nullptr) return std::nullopt;
  return controlCentre(*control);
}

// Asks for readiness, settling and the place on each look, so the place may be unknown when the
// stage is built. A missing place waits like a missing screen. Only the pointer of waitingFor is
// kept, so its text has to last as long as the stage.
Stage clickWhen(const char* milestone, const char* waitingFor, std::function<bool()> ready,
                std::function<std::optional<ScreenPoint>()> where) {
  return {milestone, [=]() {
            if (!ready()) return waitFor(waitingFor);
            if (!settled()) return Turn::wait;
            const std::optional<ScreenPoint> point = where();
            if (!point) return waitFor(std::string(waitingFor) + " with its place to click");
            stageGestures().click(*point);
            return Turn::next;
          }};
}

Stage clickControlWhen(const char* milestone, const char* waitingFor, std::function<bool()> ready, int16_t id) {
  return clickWhen(milestone, waitingFor, std::move(ready), [id] { return controlPoint(id); });
}

std::vector<Stage> newGameFromTheTitle(const std::vector<std::string>& folders) {
  std::vector<Stage> stages = {clickControlWhen("Start New Game clicked", "the title", isTitleShown, kStartNewGame)};
  const std::vector<Stage> fromTheMenu = newGameFromTheStartMenu(folders);
  stages.insert(stages.end(), fromTheMenu.begin(), fromTheMenu.end());
  return stages;
}

// The folders are clicked in the order given, each inside the one before: two folders make five
// stages, two clicks on folders and then play, Start Game and Start Turn.
std::vector<Stage> newGameFromTheStartMenu(const std::vector<std::string>& folders) {
  std::vector<Stage> stages;
  for (const std::string& folder : folders) {
    stages.push_back(
        clickWhen("folder clicked", "the start menu", isStartMenuShown, [folder] { return fileListRowPoint(folder); }));
  }
  // The play button stays offered while the click into a folder below is
  // on its way: the game played is the current folder's.
  const std::string last = folders.empty() ? std::string() : folders.back();
  // Compares only the last part of the current path. With no folders given, any game on offer will
  // do. `last` is copied in, as the check runs after this function has returned.
  const auto lastFolderOffered = [last] {
    return isBattleOffered() && (last.empty() || std::filesystem::current_path().filename() == last);
  };
  stages.push_back(clickControlWhen("play clicked", "the game offered", lastFolderOffered, kPlayBattle));
  stages.push_back(clickControlWhen("Start Game clicked", "the game-start screen", isGameStartShown, kStartGame));
  stages.push_back(clickControlWhen("Start Turn clicked", "the turn-start screen", isTurnStartShown, kTurnStartButton));
  return stages;
}

// Has to start from the map and ends there, so other stages that need the map can follow.
std::vector<Stage> saveUnder(const std::string& name) {
  return {
      clickControlWhen("save and load clicked", "the map", isMapShown, kSaveLoadButton),
      {"Save It clicked", [name] { return typeTheSaveName(name); }},
      {"saved", [name] { return backOnTheMapSaved(name); }},
  };
}

// Leaves by way of the computer's turn: ending the turn opens its panel, the panel's button brings
// up the question, and Yes answers it.
std::vector<Stage> toTheTitle() {
  return {
      clickControlWhen("end turn pressed", "the map", isMapShown, vostrel::kEndTurnButton),
      {"computer's session ended", computerTurnOpened},
      clickWhen("left for the title", "the question whether to leave", isLeavingAsked, [] { return promptYes(); }),
  };
}

void startStagePlay(std::vector<Stage> stages) {
  // Replaces the whole run before the ticks start, so gestures left from an earlier play are
  // dropped and the first stage is number 0.
  stageRun() = StageRun{std::move(stages), 0, {}};
  startTickPlay(playOneStageTick);
}

// The screens the demo's program reaches, which are the game's own.
void TitlePlayTest::SetUp() {
  DemoPlayTest::SetUp();
  play_demo::installDemoScreens();
}

void TitlePlayTest::TearDown() {
  installEditorScreens(nullptr);
  resetStartScreenState();
  computerOpponent().endComputerTurn(0, 0);
  // Lets go of the stages with all they captured, and of unmade gestures, which would otherwise
  // stay for the next test in this process.
  stageRun() = StageRun{};
  DemoPlayTest::TearDown();
}

}  // namespace vostrel::test
