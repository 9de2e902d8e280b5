#include <chrono>
#include <thread>

#include "data/game_database.h"
#include "gfx/system/graphics_system.h"
#include "rules/computer_opponent_services.h"
#include "rules/map/display_switches.h"
#include "rules/map/map_view_services.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/orders/replay/replay.h"
#include "rules/orders/replay/replay_state.h"
#include "shell/main_loop.h"
#include "shell/screens/screen_switching.h"
#include "shell/shell_seams.h"
#include "shell/shell_state.h"
#include "shell/stopwatch.h"
#include "shell/prompts/checkpoint_failure_prompt.h"
#include "shell/prompts/prompt.h"
#include "shell/web_pages/web_page_opening.h"
#include "ui/file_list/net_game_list.h"
#include "ui/services/map_screen_services.h"
#include "ui/services/network_lobby_services.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

constexpr int16_t kInstallInputStep = 0;
// The game loads on the fifth tick, once the title screen has had its first
// input events.
constexpr int16_t kLoadEmailGameStep = 4;
constexpr int16_t kEmailGameLoadFailed = 1;
constexpr auto kInactiveSleep = std::chrono::milliseconds(10);
constexpr long double kFrameRatePeriodSeconds = 0.5L;
constexpr int16_t kRepaintAtCountdown = 1;
constexpr int16_t kFastAnimationAlways = 1;
constexpr int16_t kFastAnimationAtSea = 2;
constexpr int16_t kFastAnimationForComputer = 3;

void runEmailStartStep() {
  StartupInfo& info = startupInfo();
  if (info.startedOnEmailFile == 0) return;
  if (info.emailStartStep == kInstallInputStep) installMainInput(0);
  // A notice told at the e-mail title (no sound device) is answered before
  // the game loads: the screens the load opens would draw over it while it
  // still holds the input.
  if (info.emailStartStep == kLoadEmailGameStep && isPromptOpen()) return;
  if (info.emailStartStep == kLoadEmailGameStep) {
    // A received bid loads into the screen that answers it, which the load
    // asks for while answering that no game is in play.
    const bool failed = emailGames().loadEmailGameFile(emailStartFile()) == kEmailGameLoadFailed;
    if (failed && pendingScreen() == kNoScreen) requestScreen(kTitleScreen);
    info.startedOnEmailFile = 0;
  }
  ++info.emailStartStep;
}

void updateFrameRate() {
  Stopwatch& watch = stopwatch();
  if (watch.timerElapsedSeconds() <= kFrameRatePeriodSeconds) return;
  StartupInfo& info = startupInfo();
  const uint32_t elapsedCounts = watch.timerElapsedTicks();
  int32_t rate = 0;
  if (info.frameCount != 0 && elapsedCounts != 0) {
    rate = static_cast<int32_t>(int64_t{info.frameCount} * watch.frequency / int64_t{elapsedCounts});
  }
  mainObjects().frameRate = rate;
  info.frameCount = 0;
  watch.timerRestart();
}

void countDownRedraw() {
  int16_t& countdown = appState().redrawCountdown;
  if (countdown == 0) return;
  if (countdown == kRepaintAtCountdown) {
    if (GraphicsSystem* graphics = mainObjects().graphics.get(); graphics != nullptr) graphics->qvgsInvalidateScreen(0);
  }
  --countdown;
}

// What plays on the shown map: the computer's turn, a replay, or the player's
// own scrolling and selection cursor.
void runMapStep() {
  if (!mapView().isMapViewActive()) return;
  MapScreenServices& screen = mapScreen();
  if (computerOpponent().isComputerTurnOpen() != 0) {
    computerOpponent().aiTick();
  } else if (playbackState() != kNormalPlay) {
    replayTick();
    if (replayModeUnlessBusy() == 0) screen.edgeScroll();
  } else {
    screen.edgeScroll();
    screen.animateSelectedHexCursor(1);
  }
}

bool showsWholeMoveAtOnce() {
  const int16_t fast = getDisplayOption(SWITCH_FAST_ANIMATION);
  if (fast == kFastAnimationAlways) return true;
  if (computerOpponent().isComputerMoving() == 0) return false;
  return fast == kFastAnimationForComputer || (fast == kFastAnimationAtSea && selectedUnitAtSea() != 0);
}

// A tick shows one visible step of a move (steps the watching side cannot
// see pass with it), or the whole move when the animation is switched fast.
void stepMoveAnimationForTick() {
  int16_t result = stepMoveAnimation();
  if (showsWholeMoveAtOnce()) {
    while (result != kAnimIdle) result = stepMoveAnimation();
  } else {
    while (result == kAnimStepHidden) result = stepMoveAnimation();
  }
}

// Only an open lobby sets its word; its games found are asked for again
// every tick while Get Games is on.
void pollLobbyUnlessPrompted() {
  if (gameSettings().lobbyActive == 0 || isPromptOpen()) return;
  networkLobby().pollNetworkLobby();
  if (networkLobby().isGettingGames()) pollNetGameList();
}

}  // namespace

int runTick(uint32_t) {
  runEmailStartStep();
  // Also while a browser it opened holds the focus: its opener is collected.
  reportFailedWebPages();
  tellHeldCheckpointFailure();
  if (appState().appInactive != 0) {
    std::this_thread::sleep_for(kInactiveSleep);
    return 0;
  }
  updateFrameRate();
  pollLobbyUnlessPrompted();
  if (shellSound().isSoundOn()) shellSound().serviceSoundEffects();
  if (frontEndScreens().isCreditsRolling() && !isPromptOpen()) frontEndScreens().stepCreditsRoll();
  countDownRedraw();
  // An open prompt holds the game still.
  if (!isPromptOpen()) {
    mapScreen().refreshGamePanels();
    // While a field is being edited its caret blinks and the map keeps still.
    if (isTextEntryActive()) {
      blinkTextEntryCaret(0, 0);
    } else {
      runMapStep();
    }
    mapScreen().tickDieRollPopup();
    stepMoveAnimationForTick();
  }
  ++startupInfo().frameCount;
  return 0;
}

}  // namespace vostrel
