#include "data/game_database.h"
#include "rules/computer_opponent_services.h"
#include "rules/front_end_services.h"
#include "rules/game_panel_services.h"
#include "rules/screen_services.h"
#include "rules/units/orders/refit.h"
#include "shell/start_up/exit_splash.h"
#include "shell/start_up/historic_areas_start.h"
#include "shell/prompts/prompt.h"
#include "shell/prompts/prompt_buttons.h"
#include "shell/shell_seams.h"
#include "ui/services/map_screen_services.h"

namespace vostrel {

namespace {

constexpr int16_t kNoButton = -1;
constexpr int16_t kYesButton = 0;
constexpr int16_t kNoAnswerButton = 1;

constexpr int16_t kEditorStartMenuScreen = 1;
constexpr int16_t kTitleScreenNumber = 2;
constexpr int16_t kGameStartScreen = 101;

bool isPress(int32_t type) { return type == kEventPress || type == kEventLeftDown; }
bool isRelease(int32_t type) { return type == kEventClick || type == kEventLeftUp || type == kEventRightUp; }
bool namesButton(int16_t button) { return button != kNoButton; }

void answerEmailStart(int16_t reason) {
  EmailGameServices& email = emailGames();
  if (reason == kReasonObserve) {
    // The player only watches the received game.
    email.skipNextSecureCheck();
    mapScreen().lockOrders();
    email.openReceivedEmailGame();
  } else if (reason == kReasonPlayPrevious) {
    email.loadSecureGame();
  } else if (reason == kReasonCancelSecurity) {
    mapScreen().unlockOrders();
    email.closeSecureGame();
  }
}

void answerYesByKind(PromptState& state) {
  switch (state.kind) {
    case kPromptExitGame:
    case kPromptEmailFileError: state.exitSplash = 1; break;
    case kPromptAbandonScenario: screenServices().requestScreen(kEditorStartMenuScreen); break;
    case kPromptEndTurn: mapScreen().endTurnWithAutoSave(); break;
    case kPromptEndComputerTurn:
      computerOpponent().endComputerTurn(0, 0);
      gamePanels().setGameScreenMode(kScreenModeIdle);
      screenServices().requestScreen(kTitleScreenNumber);
      break;
    case kPromptRefitAll: {
      int16_t entrenchments = 0;
      refitEligibleUnits(entrenchments, false, false);
      break;
    }
    default: break;
  }
}

void answerYes(PromptState& state) {
  if (state.dialog == kPromptAreasOfOperation) {
    startPlayWithHistoricAreas();
  } else if (state.dialog == kPromptEmailStart) {
    answerEmailStart(state.answerReason);
  } else {
    answerYesByKind(state);
  }
}

int16_t buttonUnderPointer(const PromptState& state, const InputEvent& event) {
  for (int16_t button = 0; button < kPromptButtonCount; ++button) {
    if (promptButtonHolds(state, button, event.x, event.y)) return button;
  }
  return kNoButton;
}

// The pointer's share of an event: the button it rests on takes the hover,
// unless another button is held down. 0 when nothing could change, else 1.
int16_t followPointer(PromptState& state, const InputEvent& event, int16_t hoveredBefore) {
  const int16_t target = buttonUnderPointer(state, event);
  const bool otherHeld = namesButton(target) && namesButton(state.pressed) && state.pressed != target;
  if (namesButton(target) && (target == hoveredBefore || (otherHeld && !namesButton(hoveredBefore)))) return 0;
  // The button left behind, also when the pointer jumped straight to the other.
  state.pressedFlag = {};
  state.hovered = kNoButton;
  if (namesButton(target) && !otherHeld) {
    state.hovered = target;
    if (state.pressed == target) state.pressedFlag[static_cast<size_t>(target)] = 1;
    drawPromptButton(target, true);
  }
  if (namesButton(hoveredBefore)) drawPromptButton(hoveredBefore, true);
  return 1;
}

}  // namespace

int16_t handlePromptEvent(InputEvent& event) {
  PromptState& state = promptState();
  const int16_t hovered = state.hovered;
  // Any press, of a key as of a button, ends the exit picture.
  if (state.exitSplash != 0 && (isPress(event.type) || event.type == kEventKey)) {
    runExitSplash(true);
    return 0;
  }
  if (isPress(event.type)) {
    state.pressed = hovered;
    if (namesButton(hovered)) {
      state.pressedFlag[static_cast<size_t>(hovered)] = 1;
      drawPromptButton(hovered, true);
    }
    return 0;
  }
  if (isRelease(event.type) && state.exitSplash == 0) {
    if (namesButton(state.pressed)) state.pressedFlag[static_cast<size_t>(state.pressed)] = 0;
    state.pressed = kNoButton;
    if (namesButton(hovered)) {
      drawPromptButtonAs(hovered, PromptButtonLook::normal, true);
      answerPrompt();
    }
  }
  if (state.exitSplash != 0) {
    runExitSplash(false);
    return 0;
  }
  // An answer may have closed the prompt: nothing of it is left to draw.
  if (state.open == 0) return 0;
  return followPointer(state, event, hovered);
}

void answerPrompt() {
  PromptState& state = promptState();
  const int16_t button = state.hovered;
  // A notice answered is not the title's pending prompt, which may have
  // fallen due while the notice was open: that one is still to be told.
  if (state.dialog != kPromptMessage) frontEnd().setStartScreenPromptPending(0);
  const bool keepsEmailGame = state.kind == kPromptEndTurn || state.kind == kPromptRefitAll;
  if (!keepsEmailGame && button == kYesButton) gameSettings().playModeWords[kPlayModeEmailGame] = 0;
  if (button == kYesButton) answerYes(state);
  if (button == kNoAnswerButton && state.dialog == kPromptAreasOfOperation) {
    screenServices().requestScreen(kGameStartScreen);
  }
  if (state.exitSplash == 0) closePrompt();
}

}  // namespace vostrel
