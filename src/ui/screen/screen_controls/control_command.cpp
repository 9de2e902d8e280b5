#include "ui/screen/screen_dispatch.h"

#include "gfx/system/ready_graphics.h"
#include "ui/services/editor_screen_services.h"
#include "ui/screen/screen_controls/control_drawing.h"
#include "ui/screen/screen_prompt_services.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr int16_t kSaveScenarioControlId = 96;
constexpr int16_t kAbandonScenarioControlId = 97;

void minimiseWindow() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics != nullptr) graphics->qvgsSetDisplayMode(1, -1, -1, -1, -1);
}

// What the framework does for a screen that left the command to it.
void runFrameworkAction(int16_t id) {
  switch (id) {
    case kExitControlId:
      screenPrompts().showExitPrompt();
      break;
    case kMinimiseControlId:
      minimiseWindow();
      break;
    case kSaveScenarioControlId:
      editorScreens().saveScenarioData();
      break;
    case kAbandonScenarioControlId:
      screenPrompts().showAbandonScenarioPrompt();
      break;
    default:
      break;
  }
}

void redrawWholeScreen() {
  drawScreenControls(0);
  if (const ScreenDrawCallback draw = screenState().draw) draw();
  if (GraphicsSystem* graphics = readyGraphicsSystem()) graphics->qvgsInvalidateScreen(0);
}

}  // namespace

// A screen without an event callback leaves every command to the framework.
void handleControlCommand(ControlRecord& control, int16_t modifier) {
  const ScreenEventCallback callback = screenState().event;
  const int16_t answer = callback != nullptr ? callback(control.id, modifier) : int16_t{kAnswerFrameworkAction};
  switch (answer) {
    case kAnswerFrameworkAction:
      runFrameworkAction(control.id);
      break;
    case kAnswerRedrawAll:
    case kAnswerRedrawAllToo:
      redrawWholeScreen();
      break;
    case kAnswerScreenClosed:
      // The control may belong to a screen that is gone.
      return;
    default:
      break;
  }
  drawControl(control, false);
}

}  // namespace vostrel
