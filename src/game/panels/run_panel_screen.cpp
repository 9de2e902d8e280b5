/*
 * Opens a panel screen from the caller's control table and callbacks, once its layout is selected
 * and the shared buttons picture is loaded.
 */
#include "game/panels/run_panel_screen.h"

#include "game/screen/main_screen.h"
#include "gfx/system/ready_graphics.h"

namespace vostrel {

namespace {

constexpr const char* kButtonsPictureEntry = "ButtonsCombat.bmp";
constexpr const char* kButtonsPictureArchive = "GamePicts.qvr";
constexpr int16_t kClearScreen = 1;

bool loadButtonsPicture() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return false;
  // The source must be set first, because qvgsEnsurePicture is given only the picture's number.
  graphics->qvgsSetPictureSource(kMainButtonsPicture, kButtonsPictureEntry, kButtonsPictureArchive);
  return graphics->qvgsEnsurePicture(kMainButtonsPicture);
}

}  // namespace

bool openRunPanelScreen(ControlRecord* table, const ControlLayoutOverride* largeLayout, ScreenDrawCallback draw,
                        ScreenEventCallback event, ScreenStateCallback state) {
  initControlLayout(table, largeLayout);
  selectControlLayout(table);
  // On failure no screen is opened, but the control table has already been laid out.
  if (!loadButtonsPicture()) return false;
  openScreen(table, kMainButtonsPicture, draw, event, state, kClearScreen);
  return true;
}

}  // namespace vostrel
