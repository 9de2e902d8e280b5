#include "shell/screens/screen_switching.h"

#include "gfx/system/ready_graphics.h"
#include "shell/map_key_commands.h"
#include "shell/screens/screen_table.h"
#include "shell/shell_seams.h"
#include "ui/interface/interface_manager.h"
#include "ui/services/map_screen_services.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_prompt_services.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

constexpr int32_t kMainStyle = 0;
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

// Between switches: the open pop-up menu takes the event from the current
// screen (the screen framework hands an open prompt its events itself); the
// reinforcements map and the placement panel watch every event, and keys go
// on to the map's key commands whatever took them before. An open prompt is
// answered before anything beneath it acts: its events go nowhere else.
void routeInput(InputEvent& event) {
  if (isPopupMenuOpen()) {
    routeToPopupMenu(event);
  } else {
    const bool promptWasOpen = screenPrompts().isPromptOpen();
    dispatchScreenEvent(event);
    if (promptWasOpen || screenPrompts().isPromptOpen()) return;
  }
  FrontEndScreenServices& frontEnd = frontEndScreens();
  if (frontEnd.isReinforcementScreenOpen()) frontEnd.clickReinforcementMap(event);
  MapScreenServices& map = mapScreen();
  if (map.isMainScreenCurrent()) map.placementPanelEvent(event);
  if (event.type == kEventKey) mapKeyCommands(event);
}

// The event that triggers a switch is used up by it. Nothing of the old
// screen may outlive it: its menu, the field being typed into, its table.
// A screen that asks for another while it opens gets it at the next event.
void switchScreen() {
  closePopupMenu(nullptr);
  cancelTextEntry();
  closeScreen();
  const int16_t screen = requestedScreen;
  requestedScreen = kNoScreen;
  openScreenByNumber(screen);
  if (requestedScreen == kNoScreen) pausePresentation(false);
  mapScreen().cancelPlacementSelection(1);
}

}  // namespace

void requestScreen(int16_t screen) {
  if (screen == requestedScreen) return;
  pausePresentation(true);
  requestedScreen = screen;
}

int16_t pendingScreen() { return requestedScreen; }

// A screen asked for while a prompt is open waits until it is answered: it
// would hide the prompt that holds every event.
int32_t handleMainInput(InputEvent& event) {
  if (requestedScreen == kNoScreen || screenPrompts().isPromptOpen()) {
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
  manager->uiOpenPanel(kScreenBasePanel, 0, 0, kBasePanelZ, ignorePanelEvent);
  if (keepShown == 0) {
    manager->uiHidePanel(kScreenBasePanel, 0, 0, false);
    manager->uiShowPanel(kScreenBasePanel, 0, 0);
  }
}

int32_t ignorePanelEvent(InputEvent&) { return 0; }

void restartMainInput(const char* emailGameName) {
  if (InterfaceManager* manager = interfaceManager()) manager->uiSelectStyle(kMainStyle, handleMainInput);
  installMainInput(0);
  if (emailGameName != nullptr) emailGames().loadEmailGameFile(emailGameName);
}

}  // namespace vostrel
