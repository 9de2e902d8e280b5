/*
 * Opens, places and closes the information pop-up, keeping everything about it in the one shared
 * InfoPopupState. A press on a control comes through openControlInfoPopup, which works out a
 * corner and hands over to openInfoPopup; that draws the page first and shows the panel last. From
 * then on the panel's events arrive at infoPopupPanelEvent, which closes the pop-up or passes
 * pointer moves on. The open word guards both ends: a second opening and a second closing change
 * nothing.
 */
#include "screens/info_popup/window/info_popup_window.h"

#include <algorithm>
#include <array>

#include "data/game_database.h"
#include "game/view/map_view_state.h"
#include "gfx/presentation/overlays/overlay_slot.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"
#include "screens/info_popup/info_popup_state.h"
#include "screens/info_popup/window/control_help_popup.h"
#include "screens/info_popup/window/info_popup_redraw.h"
#include "ui/input/cursor_shape.h"
#include "ui/interface/interface_manager.h"

namespace vostrel {

namespace {

// The panel opens out of the way, hidden, and appears once it stands where
// the pop-up goes.
constexpr int32_t kPopupPanelOpenX = 200;
constexpr int32_t kPopupPanelOpenY = 200;
constexpr int32_t kPopupPanelDepth = 100;
constexpr int32_t kPopupArrowPointer = 1;

// The pop-up's centre lies this far from its corner, and it keeps this
// far inside the screen.
constexpr int32_t kPopupCentreX = 309;
constexpr int32_t kPopupCentreY = 149;
constexpr int32_t kPopupScreenMargin = 5;
// A control's size counts up to the pop-up's inside: 619 x 298 less 10 on each side, halved.
constexpr int16_t kPopupMaxHalfWidth = 299;
constexpr int16_t kPopupMaxHalfHeight = 139;

// The main screen's command areas that open turn pages.
constexpr std::array<int16_t, 7> kPopupInformationAreas = {kInterdictionArea, kAirStrikeArea,   kTransportArea,
                                                           kReplacementsArea, kTurnSummaryArea, kCombatOddsArea,
                                                           kCombatTableArea};

// The battle areas' pop-ups stand at fixed places beside the battle panel.
struct InfoPopupFixedPlace {
  int16_t subject;
  int16_t x;
  int16_t y;
  int16_t largeX;
  int16_t largeY;
};
constexpr std::array<InfoPopupFixedPlace, 2> kInfoPopupFixedPlaces = {{
    {kCombatOddsArea, 2, 408, 123, 663},
    {kCombatTableArea, 367, 408, 488, 663},
}};

// Hexes on the map view: 30 pixels a column, 32 a row, even columns half a hex lower.
constexpr int32_t kPopupHexPitchX = 30;
constexpr int32_t kPopupHexPitchY = 32;
constexpr int32_t kPopupHexHalfWidth = 15;
constexpr int32_t kPopupHexHalfHeight = 16;

bool isPopupInformationArea(int16_t id) {
  return std::find(kPopupInformationAreas.begin(), kPopupInformationAreas.end(), id) != kPopupInformationAreas.end();
}

// The pop-up's corner for a centre, kept inside the screen.
void placePopupAround(InfoPopupState& state, int32_t centreX, int32_t centreY) {
  const InfoPopupScreen screen = infoPopupScreen();
  const int32_t lastX = screen.width - kInfoPopupWidth - kPopupScreenMargin;
  const int32_t lastY = screen.height - kInfoPopupHeight - kPopupScreenMargin;
  // The lower bound is applied first and the upper one last, so on a screen too small for both the
  // upper one wins. With a pop-up 619 wide on a screen of 1024, lastX is 400: a centre at 900
  // gives 591 and is cut to 400, a centre at 100 gives -209 and is raised to 5.
  state.x = static_cast<int16_t>(std::min(std::max(centreX - kPopupCentreX, kPopupScreenMargin), lastX));
  state.y = static_cast<int16_t>(std::min(std::max(centreY - kPopupCentreY, kPopupScreenMargin), lastY));
}

// A subject without an entry in the table leaves the corner alone, so it keeps the place the
// caller worked out around the control.
void placePopupAtFixedPlace(InfoPopupState& state) {
  for (const InfoPopupFixedPlace& place : kInfoPopupFixedPlaces) {
    if (place.subject != state.subject) continue;
    const bool large = displayLayout == kDisplayLayout1280x1024;
    state.x = large ? place.largeX : place.x;
    state.y = large ? place.largeY : place.y;
  }
}

void showInfoPopupPanel(const InfoPopupState& state) {
  InterfaceManager* manager = interfaceManager();
  if (manager == nullptr) return;
  manager->uiOpenPanel(kInfoPopupPanel, kPopupPanelOpenX, kPopupPanelOpenY, kPopupPanelDepth, infoPopupPanelEvent);
  manager->uiHidePanel(kInfoPopupPanel, kFadeNone, 0, false);
  manager->uiMovePanel(kInfoPopupPanel, state.x, state.y);
  manager->uiShowPanel(kInfoPopupPanel, kFadeNone, 0);
}

void removeInfoPopupPanel() {
  InterfaceManager* manager = interfaceManager();
  if (manager == nullptr) return;
  manager->uiHidePanel(kInfoPopupPanel, kFadeNone, 0, false);
  manager->uiClosePanel(kInfoPopupPanel);
}

}  // namespace

bool isInfoPopupOpen() { return infoPopupState().open != 0; }

int16_t openInfoPopup(int16_t x, int16_t y, int16_t kind, int16_t subject) {
  InfoPopupState& state = infoPopupState();
  if (state.open != 0) return state.open;
  const GraphicsSystem* graphics = readyGraphicsSystem();
  state.savedPointer = graphics != nullptr ? graphics->qvgsGetCursor() : 0;
  state.pageTab = -1;
  // Adding tabs writes only the slots a page uses, so tabs left from the last pop-up would
  // otherwise linger in the others.
  state.tabs.fill(InfoPopupTab{});
  state.open = 1;
  state.kind = kind;
  state.subject = subject;
  // Comes after the subject is stored, since the table is searched by it, and replaces the corner
  // openControlInfoPopup has just set.
  if (kind == kInfoPopupTurn) placePopupAtFixedPlace(state);
  // A hex pop-up stores its column and row here; one opened from a control stores the control's
  // top left in pixels.
  state.anchorColumn = x;
  state.anchorRow = y;
  switch (kind) {
    case kInfoPopupHex:
      // Set before the redraw, because addInfoPopupTab compares each tab with it to pick the frame
      // and the text colour.
      state.currentTab = kFirstBottomTab;
      redrawHexPopup(kFirstBottomTab);
      placeInfoPopupAtHex(x, y);
      break;
    case kInfoPopupControlHelp: drawControlHelpPopup(); break;
    case kInfoPopupTurn:
      state.currentTab = kFirstBottomTab;
      redrawTurnPopup();
      break;
    default: break;
  }
  showInfoPopupPanel(state);
  setCursorShape(kPopupArrowPointer);
  // A hex page is drawn before its pop-up is placed, so the rectangle marked while drawing may be
  // at an earlier corner. Marking the whole screen covers the final place too.
  if (GraphicsSystem* ready = readyGraphicsSystem()) ready->qvgsInvalidateScreen(0);
  return 0;
}

void openControlInfoPopup(const ControlRecord& control, int16_t kind) {
  // A second press while one is open leaves the open one as it is.
  if (gameState().allVisible != 0 || isInfoPopupOpen()) return;
  // The kind passed in counts only for other controls: a command area either becomes a turn pop-up
  // or opens nothing.
  if (control.kind == kControlCommandArea) {
    if (!isPopupInformationArea(control.id)) return;
    kind = kInfoPopupTurn;
  }
  InfoPopupState& state = infoPopupState();
  state.halfWidth = std::min(control.w, kPopupMaxHalfWidth);
  state.halfHeight = std::min(control.h, kPopupMaxHalfHeight);
  // Has to come before openInfoPopup, which moves the panel to the stored corner and, for a
  // control, computes none itself beyond the fixed places.
  placePopupAround(state, control.x + control.w / 2, control.y + control.h / 2);
  openInfoPopup(control.x, control.y, kind, control.id);
}

void closeInfoPopup() {
  InfoPopupState& state = infoPopupState();
  // A click and a release may both ask for closing; the second finds the word cleared and leaves
  // the pointer and the panel alone.
  if (state.open == 0) return;
  setCursorShape(state.savedPointer);
  state.open = 0;
  state.gridActive = 0;
  setCursorShape(kPopupArrowPointer);
  removeInfoPopupPanel();
}

// With the view's origin at column 10, row 5, the hex at column 30, row 20 has its centre at x =
// 20 * 30 + 15 = 615 and y = 15 * 32 + 16 + 16 = 512. Taking off 309 and 149 puts the corner at
// 306, 363. In column 31 the centre would be 645, 496.
void placeInfoPopupAtHex(int16_t column, int16_t row) {
  const MapView& view = mapViewState();
  const int32_t centreX = (column - view.originColumn) * kPopupHexPitchX + kPopupHexHalfWidth;
  // The parity is that of the map's column, not of the column counted from the view's edge, so
  // scrolling by one column does not swap which hexes are lowered.
  const int32_t lowered = (column & 1) == 0 ? kPopupHexHalfHeight : 0;
  const int32_t centreY = (row - view.originRow) * kPopupHexPitchY + kPopupHexHalfHeight + lowered;
  placePopupAround(infoPopupState(), centreX, centreY);
}

int32_t infoPopupPanelEvent(InputEvent& event) {
  switch (event.type) {
    case kEventClick:
    case kEventLeftUp:
    case kEventRightUp: closeInfoPopup(); break;
    case kEventMove: trackInfoPopupPointer(event); break;
    default: break;
  }
  return 0;
}

}  // namespace vostrel
