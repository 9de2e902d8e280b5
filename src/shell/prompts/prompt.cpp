#include "shell/prompts/prompt.h"

#include <string>

#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"
#include "shell/prompts/prompt_buttons.h"
#include "shell/prompts/prompt_layout.h"
#include "shell/prompts/prompt_lines.h"
#include "shell/shell_seams.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_controls/control_drawing.h"

namespace vostrel {

namespace {

PromptPoint screenCentredOrigin() {
  if (const GraphicsSystem* graphics = readyGraphicsSystem()) {
    return promptOrigin(graphics->qvgsGetScreenWidth(), graphics->qvgsGetScreenHeight());
  }
  return displayLayout == kDisplayLayout1280x1024 ? promptOrigin(1280, 1024) : promptOrigin(1024, 768);
}

// Puts the prompt over the work picture, keeping what lies under it, and
// draws its lines and buttons.
void openPrompt(int16_t kind, std::string_view text, const UndoneWork& work) {
  PromptState& state = promptState();
  const PromptPoint origin = screenCentredOrigin();
  state.open = 1;
  state.kind = kind;
  state.hovered = -1;
  // A press still held from before belongs to no button of this prompt.
  state.pressed = -1;
  state.pressedFlag = {};
  state.x = static_cast<int16_t>(origin.x);
  state.y = static_cast<int16_t>(origin.y);
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  {
    const DisplayLock lock(graphics);
    graphics->qvgsBlit(kScreenWorkPicture, state.x, state.y, kPromptWidth, kPromptHeight, kPromptSaveAreaPicture, 0,
                       0);
    graphics->qvgsBlit(kPromptBackgroundPicture, 0, 0, kPromptWidth, kPromptHeight, kScreenWorkPicture, state.x,
                       state.y);
    drawPromptLines(promptLines(state, text, work), state.x, state.y);
    for (int16_t button = 0; button < kPromptButtonCount; ++button) drawPromptButton(button, false);
  }
  graphics->qvgsInvalidateRect(state.x, state.y, kPromptWidth, kPromptHeight);
}

}  // namespace

PromptState& promptState() {
  static PromptState state;
  return state;
}

void showPrompt(const char* text, int16_t kind) {
  PromptState& state = promptState();
  state.dialog = kind;
  openPrompt(kind, text != nullptr ? text : "", {});
  // The areas-of-operation prompt is what its reason asked for: once shown
  // the reason is no longer pending for the start screen.
  if (kind == kPromptAreasOfOperation && state.reason == kReasonAreasOfOperation) state.reason = 0;
}

void showMessagePrompt(std::string_view title, std::string_view message) {
  PromptState& state = promptState();
  state.dialog = kPromptMessage;
  state.title = title;
  state.message = message;
  state.captions = {"", "Ok"};
  openPrompt(kPromptMessage, state.message, {});
}

void showEndTurnPrompt(int16_t kind) {
  PromptState& state = promptState();
  state.reason = 0;
  state.value = 0;
  state.dialog = 0;
  state.captions = {"Yes", "No"};
  const bool listsUndoneWork = kind == kPromptEndTurn || kind == kPromptRefitAll;
  openPrompt(kind, "", listsUndoneWork ? countUndoneWork() : UndoneWork{});
}

void setPromptKind(int16_t reason, int16_t value) {
  PromptState& state = promptState();
  state.captions = {"", "Ok"};
  if (reason == kReasonObserve && emailGames().isPlainEmailTurnFile()) state.captions[0] = "Observe";
  if (reason == kReasonPlayPrevious) state.captions = {"Play Previous", "Cancel"};
  if (reason == kReasonCancelSecurity) state.captions = {"Do Cancel It", "Resume"};
  if (reason == kReasonAreasOfOperation) state.captions = {"Proceed", "Back"};
  state.reason = reason;
  state.answerReason = reason;
  state.value = value;
}

int16_t getPendingPromptKind() { return promptState().reason; }

void showPendingEmailError() {
  showPrompt("", kPromptEmailStart);
  promptState().reason = 0;
}

bool isPromptOpen() { return promptState().open != 0; }

void closePrompt() {
  PromptState& state = promptState();
  if (GraphicsSystem* graphics = readyGraphicsSystem()) {
    {
      const DisplayLock lock(graphics);
      graphics->qvgsFillRect(kScreenWorkPicture, uiColours().colourKey.packed, state.x, state.y, kPromptWidth,
                             kPromptHeight, 0);
      graphics->qvgsBlit(kPromptSaveAreaPicture, 0, 0, kPromptWidth, kPromptHeight, kScreenWorkPicture, state.x,
                         state.y);
      // A prompt a screen opens while it is first drawn saved the ground
      // before the screen's controls stood on it; they are drawn again over
      // what comes back, or they would stay cut where the prompt stood.
      redrawScreenControls(false);
    }
    graphics->qvgsInvalidateScreen(0);
  }
  state.open = 0;
  if (state.waiting.empty()) return;
  const std::function<void()> next = std::move(state.waiting.front());
  state.waiting.pop_front();
  next();
}

void showPromptInTurn(std::function<void()> show) {
  if (isPromptOpen()) {
    promptState().waiting.push_back(std::move(show));
  } else {
    show();
  }
}

void resetPromptState() { promptState() = PromptState{}; }

}  // namespace vostrel
