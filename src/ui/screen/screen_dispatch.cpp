#include "ui/screen/screen_dispatch.h"

#include "gfx/system/ready_graphics.h"
#include "rules/map/map_view_services.h"
#include "ui/input/cursor_shape.h"
#include "ui/file_list/file_list.h"
#include "ui/services/front_end_screen_services.h"
#include "ui/services/map_screen_services.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/command_areas.h"
#include "ui/screen/screen_controls/control_drawing.h"
#include "ui/screen/screen_controls/control_hit_tests.h"
#include "ui/screen/screen_pictures.h"
#include "ui/screen/screen_prompt_services.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"
#include "ui/screen/text_entry/text_entry_fields.h"

namespace vostrel {

namespace {

constexpr int32_t kOutsideMapCursor = 13;
constexpr int32_t kMagnifierCursor = 25;
// The file list's scroll commands, as its arrow buttons send them.
constexpr int16_t kFileListRowUp = 205;
constexpr int16_t kFileListRowDown = 206;
// How the information pop-up is placed over a control: centred on it.
constexpr int16_t kInfoPopupCentred = 2;

int32_t currentCursorShape() {
  const GraphicsSystem* graphics = readyGraphicsSystem();
  return graphics != nullptr ? graphics->qvgsGetCursor() : -1;
}

bool isLeftPress(int32_t type) { return type == kEventPress || type == kEventLeftDown; }

bool isRelease(int32_t type) { return type == kEventClick || type == kEventLeftUp || type == kEventRightUp; }

// The map keeps being dragged through moves and ticks, and through the two
// events a press may arrive as.
bool keepsMapDrag(int32_t type) {
  return type == kEventMove || type == 0 || type == kEventLeftDown || type == kEventTimer;
}

// A press of either button on the map, the file list or its scroll bar;
// `held` tells the map whether the button was already down on it.
void pressPointerArea(ControlRecord& control, InputEvent& event, int16_t held) {
  switch (control.kind) {
    case kControlMapView:
      mapScreen().mapPointerEvent(event, event.type, held, 1);
      break;
    case kControlFileList:
      handleFileListMouse(event, event.type, 1, 1);
      break;
    case kControlFileListScrollBar:
      dragFileListThumb(control, event);
      break;
    default:
      break;
  }
}

void pointerMove(InputEvent& event) {
  trackControlHover(event);
  int16_t armed = -1;
  const int16_t index = findHoveredControl(&armed);
  const int16_t pressed = screenState().pressedIndex;
  ControlRecord* hovered = screenControlAt(index);
  if (hovered != nullptr && (pressed == kNoControlIndex || index == pressed)) {
    if (hovered->kind == kControlMapView) mapScreen().mapPointerEvent(event, kEventMove, armed, 0);
    if (hovered->kind == kControlFileList) handleFileListMouse(event, kEventMove, armed, 0);
    if (hovered->kind == kControlFileListScrollBar && armed == 1) dragFileListThumb(*hovered, event);
  }
  // Dragging on the overview map keeps moving the view.
  const ControlRecord* pressedControl = screenControlAt(pressed);
  if (pressedControl != nullptr && pressedControl->kind == kControlOverviewMap) mapScreen().overviewMapClick(event);
}

// A press may come with no move before it (a screen that opened under the
// resting pointer hears none): the hover is brought to where it happened.
void leftPress(InputEvent& event) {
  ScreenState& state = screenState();
  state.rightPressed = 0;
  trackControlHover(event);
  int16_t armed = -1;
  state.pressedIndex = findHoveredControl(&armed);
  ControlRecord* control = screenControlAt(state.pressedIndex);
  if (control == nullptr) return;
  const ControlRecord* table = state.table;
  switch (control->kind) {
    case kControlPopupList:
    case kControlFixedPopupList:
      closePopupMenu(&event);
      break;
    case kControlOverviewMap:
      mapScreen().overviewMapClick(event);
      break;
    case kControlCommandArea:
      dispatchCommandAreaEvent(control->id, event);
      break;
    default:
      pressPointerArea(*control, event, armed);
      break;
  }
  // A command area's handler may have put another screen up.
  if (state.table != table || armed != 0) return;
  setArmedControl(state.pressedIndex);
  drawControl(*control, false);
}

// The command fires on a release over any hovered, enabled control, wherever
// the press began. After a press on this screen the release's own point
// counts, as a move there would have.
void release(InputEvent& event, int16_t modifier) {
  ScreenState& state = screenState();
  if (state.rightPressed != 0) return;
  if (state.pressedIndex != kNoControlIndex) trackControlHover(event);
  state.pressedIndex = kNoControlIndex;
  const int16_t index = findHoveredControl();
  setArmedControl(kNoControlIndex);
  ControlRecord* control = screenControlAt(index);
  if (control == nullptr) return;
  if (isEntryFieldKind(control->kind)) {
    beginTextEntry(*control);
  } else if (control->kind == kControlMapView) {
    mapScreen().mapPointerEvent(event, event.type, 0, 0);
  } else if (control->kind == kControlFileList) {
    handleFileListMouse(event, event.type, 0, 0);
  } else {
    drawControl(*control, false);
    handleControlCommand(*control, modifier);
  }
}

void endPressUnanswered() {
  ScreenState& state = screenState();
  state.pressedIndex = kNoControlIndex;
  state.mapDrag = 0;
  setArmedControl(kNoControlIndex);
}

// By geometry alone, so disabled and selected controls answer too. 0 after
// opening a list field's menu, else 1.
int16_t rightPress(InputEvent& event) {
  screenState().rightPressed = 1;
  ControlRecord* control = screenControlAt(findControlUnderEvent(event));
  if (control == nullptr) return 1;
  switch (control->kind) {
    case kControlPictureButton:
    case kControlCommandArea:
      frontEndScreens().openControlInfoPopup(*control, kInfoPopupCentred);
      break;
    case kControlPopupList:
    case kControlFixedPopupList:
      openPopupMenu(*control);
      return 0;
    default:
      pressPointerArea(*control, event, 1);
      break;
  }
  return 1;
}

void timerTick(InputEvent& event) {
  const ControlRecord* hovered = screenControlAt(findHoveredControl());
  if (hovered != nullptr && hovered->kind == kControlMapView) mapScreen().mapPointerEvent(event, kEventTimer, 0, 0);
}

// The main game screen's map sees every event first, unless the magnifier is on.
void passToMainScreenMap(InputEvent& event, int32_t cursor) {
  ScreenState& state = screenState();
  if (!mapView().isMapViewActive() || !mapScreen().isMainScreenCurrent() || cursor == kMagnifierCursor) return;
  if (event.type == kEventLeftDown) state.mapDrag = 1;
  mapScreen().mapPointerEvent(event, event.type, state.mapDrag, 0);
}

// While Alt is held the pointer is the magnifier.
void magnify(InputEvent& event, int32_t cursor) {
  if (event.type == kEventWheelAway || event.type == kEventWheelToward) {
    dispatchWheelEvent(event);
  } else if (cursor == kMagnifierCursor) {
    mapScreen().magnifierPointerEvent(event, 0);
  } else {
    screenState().savedCursor = cursor;
    mapScreen().magnifierPointerEvent(event, 1);
    setCursorShape(kMagnifierCursor);
  }
}

// A pointer mode keeps its own shape over the map; elsewhere the pointer says
// that the mode does not apply there.
void markPointerOutsideMap(const InputEvent& event) {
  const ScreenRect map = mapWindowRect();
  if (event.x - map.x >= map.w || event.y - map.y >= map.h) setCursorShape(kOutsideMapCursor);
}

}  // namespace

int16_t dispatchScreenEvent(InputEvent& event) {
  const int32_t cursor = currentCursorShape();
  const int16_t modifier = (event.flags & kEventFlagCtrl) != 0 ? kCommandModifierCtrl : int16_t{0};
  ScreenState& state = screenState();
  if (state.active == 0) return 0;
  if (state.mapDrag != 0 && !keepsMapDrag(event.type)) state.mapDrag = 0;
  const bool promptWasOpen = screenPrompts().isPromptOpen();
  passToMainScreenMap(event, cursor);
  // A prompt the map opened begins with the next event: the release that
  // opened it must not also answer it. The press it ends is over all the
  // same, or the next click after the prompt would be taken for its release.
  if (!promptWasOpen && screenPrompts().isPromptOpen()) {
    if (isRelease(event.type)) endPressUnanswered();
    return 1;
  }
  if ((event.flags & kEventFlagAlt) != 0) {
    magnify(event, cursor);
    return 1;
  }
  if (cursor == kMagnifierCursor) setCursorShape(state.savedCursor);
  if (screenPrompts().isPromptOpen()) return screenPrompts().handlePromptEvent(event);
  if (frontEndScreens().isInfoPopupOpen()) {
    state.pressedIndex = kNoControlIndex;
    if (isRelease(event.type)) {
      frontEndScreens().closeInfoPopup();
      mapScreen().mapPointerEvent(event, 0, 0, 0);
      return 1;
    }
  }
  if (state.pointerMode != 0) markPointerOutsideMap(event);
  if (state.state != nullptr) pollControlStates();
  if (event.type == kEventWheelAway || event.type == kEventWheelToward) {
    dispatchWheelEvent(event);
  } else if (event.type == kEventMove) {
    pointerMove(event);
  } else if (isLeftPress(event.type)) {
    leftPress(event);
  } else if (isRelease(event.type)) {
    release(event, modifier);
  } else if (event.type == kEventRightDown) {
    return rightPress(event);
  } else if (event.type == kEventTimer) {
    timerTick(event);
  }
  return 1;
}

int16_t dispatchWheelEvent(InputEvent& event) {
  const ScreenEventCallback callback = screenState().event;
  if ((event.flags & kEventFlagAlt) == 0 && isFileListShown() != 0) {
    if (callback != nullptr) callback(event.type == kEventWheelToward ? kFileListRowDown : kFileListRowUp, 0);
  } else {
    mapScreen().magnifierPointerEvent(event, 1);
  }
  return 1;
}

}  // namespace vostrel
