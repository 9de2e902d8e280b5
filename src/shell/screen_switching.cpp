#include "shell/screen_switching.h"

#include "gfx/system/ready_graphics.h"
#include "shell/prompt.h"
#include "shell/screen_table.h"
#include "shell/shell_seams.h"
#include "ui/interface_manager.h"
#include "ui/popup_menu.h"
#include "ui/map_screen_services.h"

namespace vostrel {

namespace {

constexpr int32_t kMainStyle = 0;
// The panel under every screen.
constexpr int32_t kBasePanel = 0;
constexpr int32_t kBasePanelZ = 100;

int16_t requestedScreen = kNoScreen;

// Keeps the render thread from showing the old screen being closed and the
// new one half drawn.
void pausePresentation(bool pause) {
  if (GraphicsSystem* graphics = readyGraphicsSystem()) graphics->qvgsPausePresentation(pause);
}

// An open pop-up menu takes every event: a press closes it (choosing the
// item under the pointer), the wheel scrolls it, the rest is dropped.
void routeToPopupMenu(InputEvent& event) {
  switch (event.type) {
    case kEventPress:
    case kEventLeftDown: closePopupMenu(&event); break;
    case kEventWheelAway:
    case kEventWheelToward: scrollPopupMenu(event); break;
    default: break;
  }
}

// Between switches: the open pop-up menu, else an open prompt, and the
// current screen's neighbours that watch every event. The current screen
// and, for keys, the map's key commands get the event with the screen
// framework, which also hands an open prompt its events.
void routeInput(InputEvent& event) {
  if (isPopupMenuOpen()) {
    routeToPopupMenu(event);
  } else if (isPromptOpen()) {
    handlePromptEvent(event);
  }
  FrontEndScreenServices& frontEnd = frontEndScreens();
  if (frontEnd.isReinforcementScreenOpen()) frontEnd.clickReinforcementMap(event);
  MapScreenServices& map = mapScreen();
  if (map.isMainScreenCurrent()) map.placementPanelEvent(event);
}

// The event that triggers a switch is used up by it.
void switchScreen() {
  closePopupMenu(nullptr);
  openScreenByNumber(requestedScreen);
  pausePresentation(false);
  requestedScreen = kNoScreen;
  mapScreen().cancelPlacementSelection(1);
}

}  // namespace

void requestScreen(int16_t screen) {
  if (screen == requestedScreen) return;
  pausePresentation(true);
  requestedScreen = screen;
}

int16_t pendingScreen() { return requestedScreen; }

int32_t handleMainInput(InputEvent& event) {
  if (requestedScreen == kNoScreen) {
    routeInput(event);
  } else {
    switchScreen();
  }
  return 0;
}

void installMainInput(int16_t keepShown) {
  InterfaceManager* manager = interfaceManager();
  if (manager == nullptr) return;
  manager->uiSelectStyle(kMainStyle, handleMainInput);
  manager->uiOpenPanel(kBasePanel, 0, 0, kBasePanelZ, ignorePanelEvent);
  if (keepShown == 0) {
    manager->uiHidePanel(kBasePanel, 0, 0, false);
    manager->uiShowPanel(kBasePanel, 0, 0);
  }
}

int32_t ignorePanelEvent(InputEvent&) { return 0; }

void restartMainInput(const char* emailGameName) {
  if (InterfaceManager* manager = interfaceManager()) manager->uiSelectStyle(kMainStyle, handleMainInput);
  installMainInput(0);
  if (emailGameName != nullptr) emailGames().loadEmailGameFile(emailGameName);
}

}  // namespace vostrel
