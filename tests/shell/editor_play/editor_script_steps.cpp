/*
 * Builds script steps that bring a scripted run into the scenario editor. The steps act later,
 * when the script is played, and each looks at the screen as it is then.
 */
#include "editor_script_steps.h"

#include "editor/hub/editor_hub.h"
#include "editor/start_menu/start_menu.h"
#include "shell/play_support/pointer_gestures.h"
#include "shell/screens/screen_switching.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {

namespace {

constexpr int16_t kEditBattleButton = 173;
// No screen has a control of this id: waiting for it only gives the pointer's nudge.
constexpr int16_t kNoSuchControl = -32000;

}  // namespace

// Both steps are copied into the new one, which chooses between them at each call: the nudge while
// a screen is pending, the check otherwise.
ScriptStep awaitPage(const std::string& name, void (*draw)()) {
  const ScriptStep nudge = awaitControl(kNoSuchControl, name);
  const ScriptStep shown = awaitThat(name, [draw] { return isScreenShown(draw); });
  return {name, [nudge, shown] { return pendingScreen() != kNoScreen ? nudge.act() : shown.act(); }};
}

// The order matters, as each step relies on the screen the one before it brings.
void appendEditingBrenndorf(Script& script) {
  script.push_back(doNow("the editor asked for", [] { requestEditorStartMenu(); }));
  script.push_back(clickListRow("Brenndorf"));
  script.push_back(awaitThat("the battle offered", [] {
    const ControlRecord* button = findScreenControl(kEditBattleButton);
    return button != nullptr && screenState().state(kEditBattleButton) == kControlStateNormal;
  }));
  script.push_back(clickControl(kEditBattleButton));
  script.push_back(awaitPage("the hub", drawEditorHub));
}

}  // namespace vostrel::test
