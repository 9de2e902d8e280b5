/*
 * Lays out a caller's control table, loads the shared buttons picture and opens the screen with
 * the caller's callbacks.
 */
#include "game/panels/turn_panels/run_panel_screen.h"

#include "game/screen/main_screen.h"
#include "game/screen/game_pictures.h"

namespace vostrel {

namespace {

constexpr const char* kRunPanelButtonsEntry = "ButtonsCombat.bmp";
constexpr int16_t kRunPanelClearScreen = 1;

}  // namespace

bool openRunPanelScreen(ControlRecord* table, const ControlLayoutOverride* largeLayout, ScreenDrawCallback draw,
                        ScreenEventCallback event, ScreenStateCallback state) {
  initControlLayout(table, largeLayout);
  selectControlLayout(table);
  // The picture must load before the screen opens on it; on failure the table is already laid out,
  // but openScreen is not reached.
  if (!loadGamePicture(kMainButtonsPicture, kRunPanelButtonsEntry)) return false;
  openScreen(table, kMainButtonsPicture, draw, event, state, kRunPanelClearScreen);
  return true;
}

}  // namespace vostrel
