#include "shell/shell_screen_services.h"

#include "gfx/system/ready_graphics.h"
#include "loading/load_progress_bar.h"
#include "rules/screen_services.h"
#include "shell/prompts/prompt.h"
#include "shell/screens/screen_switching.h"
#include "shell/screens/screen_table.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_controls/control_drawing.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/screen_pictures.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

// The running program opens, closes and clears screens, repaints, moves the
// pointer and shows the progress of a side's turn start itself.
class ShellScreen : public ScreenServices {
public:
  void requestScreen(int32_t screen) override { vostrel::requestScreen(static_cast<int16_t>(screen)); }
  bool isScreenAvailable(int32_t screen) const override { return hasScreen(static_cast<int16_t>(screen)); }
  void invalidateScreen() override {
    if (GraphicsSystem* graphics = readyGraphicsSystem()) graphics->qvgsInvalidateScreen(0);
  }
  void qvgsSetCursorPos(int32_t x, int32_t y) override {
    if (GraphicsSystem* graphics = readyGraphicsSystem()) graphics->qvgsSetCursorPos(x, y);
  }
  // The field being typed into goes with its screen.
  void closeScreen() override {
    cancelTextEntry();
    vostrel::closeScreen();
  }
  // The background colour is the colour key: the screen background shows through.
  void fillWorkPictureWithBackground(int32_t picture) override {
    GraphicsSystem* graphics = readyGraphicsSystem();
    if (graphics == nullptr) return;
    const DisplayLock lock(graphics);
    graphics->qvgsFillRect(picture, uiColours().colourKey.packed, -1, -1, -1, -1, 0);
  }
  void drawLoadProgressBar(int32_t percent) override { vostrel::drawLoadProgressBar(percent); }
  void setPointerMode(int32_t mode, int32_t value) override {
    vostrel::setPointerMode(static_cast<int16_t>(mode), static_cast<int16_t>(value));
  }
  void setPromptKind(int32_t reason, int32_t value) override {
    vostrel::setPromptKind(static_cast<int16_t>(reason), static_cast<int16_t>(value));
  }
  void clearScreenPicture() override { clearScreenRect(0, 0, 0, 0, false); }
  void clearControlMarks() override { setControlMarked(0, 1); }
  void redrawScreenControls(bool lock) override { vostrel::redrawScreenControls(lock); }
};

}  // namespace

void installShellScreenServices() {
  static ShellScreen shellScreen;
  installScreenServices(&shellScreen);
}

}  // namespace vostrel
