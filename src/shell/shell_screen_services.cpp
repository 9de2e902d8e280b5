#include "shell/shell_screen_services.h"

#include "gfx/system/ready_graphics.h"
#include "rules/screen_services.h"
#include "shell/prompts/prompt.h"
#include "shell/screens/screen_switching.h"
#include "shell/screens/screen_table.h"
#include "ui/screen/screen_controls/control_drawing.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

// The running program opens screens, repaints and moves the pointer itself;
// what the screen framework does not yet offer stays as a run without it.
class ShellScreen : public HeadlessScreen {
public:
  void requestScreen(int32_t screen) override { vostrel::requestScreen(static_cast<int16_t>(screen)); }
  bool isScreenAvailable(int32_t screen) const override { return hasScreen(static_cast<int16_t>(screen)); }
  void invalidateScreen() override {
    if (GraphicsSystem* graphics = readyGraphicsSystem()) graphics->qvgsInvalidateScreen(0);
  }
  void qvgsSetCursorPos(int32_t x, int32_t y) override {
    if (GraphicsSystem* graphics = readyGraphicsSystem()) graphics->qvgsSetCursorPos(x, y);
  }
  void setPointerMode(int32_t mode, int32_t value) override {
    vostrel::setPointerMode(static_cast<int16_t>(mode), static_cast<int16_t>(value));
  }
  void setPromptKind(int32_t reason, int32_t value) override {
    vostrel::setPromptKind(static_cast<int16_t>(reason), static_cast<int16_t>(value));
  }
  void redrawScreenControls(bool lock) override { vostrel::redrawScreenControls(lock); }
};

}  // namespace

void installShellScreenServices() {
  static ShellScreen shellScreen;
  installScreenServices(&shellScreen);
}

}  // namespace vostrel
