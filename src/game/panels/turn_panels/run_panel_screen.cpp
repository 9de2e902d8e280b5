#include "game/panels/turn_panels/run_panel_screen.h"

#include "game/screen/main_screen.h"
#include "game/screen/game_pictures.h"

namespace vostrel {

namespace {

constexpr const char* kButtonsPictureEntry = "ButtonsCombat.bmp";
constexpr int16_t kClearScreen = 1;

}  // namespace

bool openRunPanelScreen(ControlRecord* table, const ControlLayoutOverride* largeLayout, ScreenDrawCallback draw,
                        ScreenEventCallback event, ScreenStateCallback state) {
  initControlLayout(table, largeLayout);
  selectControlLayout(table);
  if (!loadGamePicture(kMainButtonsPicture, kButtonsPictureEntry)) return false;
  openScreen(table, kMainButtonsPicture, draw, event, state, kClearScreen);
  return true;
}

}  // namespace vostrel
