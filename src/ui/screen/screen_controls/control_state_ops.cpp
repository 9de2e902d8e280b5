/*
 * Writes states, flags, positions and picture cells into the control records of the open screen
 * and draws nothing itself. Most calls find their record by id through changeScreenControl.
 * pollControlStates later draws a record when its redraw bit is set or the state callback's answer
 * differs from the drawn state, so a new position or cell without the redraw bit goes unnoticed
 * there.
 */
#include "ui/screen/screen_controls/control_state_ops.h"

#include "ui/control_table/control_record.h"
#include "ui/screen/screen_controls/control_flags.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

void applyControlState(ControlRecord& control, int16_t state, int16_t redraw, int16_t dimmed, int16_t setDrawn) {
  if (state != kNoStateWish) {
    control.requestedState = state;
    // Once the drawn state has moved along, the poll sees no difference: a control drawn in 0, set
    // to 1 here and answered 1 by the callback is drawn only if its redraw bit is set.
    if (setDrawn != 0) control.drawnState = state;
  }
  if (redraw != 0) setControlFlags(control, kControlRedraw, true);
  setControlFlags(control, kControlDimmed, dimmed != 0);
}

// Finds the control and applies `change` to it: 1, or 0 when there is none.
template <typename Change>
int16_t changeScreenControl(int16_t id, Change change) {
  ControlRecord* control = findScreenControl(id);
  if (control == nullptr) return 0;
  change(*control);
  return 1;
}

}  // namespace

int16_t setControlState(int16_t id, int16_t state, int16_t redraw, int16_t dimmed, int16_t setDrawn) {
  return changeScreenControl(
      id, [&](ControlRecord& control) { applyControlState(control, state, redraw, dimmed, setDrawn); });
}

int16_t changeControlState(int16_t id, int16_t state, int16_t redraw, int16_t dimmed, int16_t setDrawn) {
  ControlRecord* control = findScreenControl(id);
  // The test is against the drawn state, so a request still waiting for the poll does not count as
  // made. When the two are equal, the flags stay untouched as well.
  if (control == nullptr || control->drawnState == state) return 0;
  applyControlState(*control, state, redraw, dimmed, setDrawn);
  return 1;
}

int16_t hideControl(int16_t id) {
  return changeScreenControl(id, [](ControlRecord& control) {
    control.requestedState = kControlStateHidden;
    control.drawnState = kControlStateHidden;
    setControlFlags(control, kControlHover, false);
  });
}

int16_t markControlDirty(int16_t id) {
  // The file list's scroll bar is drawn with the list, never on its own.
  ControlRecord* found = nullptr;
  if (screenState().active != 0) {
    // The walk goes on after a hit, so the null test is what keeps the first match. A scroll bar
    // with the same id is passed over in favour of a later control.
    forEachControl(screenState().table, [&](ControlRecord& control) {
      if (found == nullptr && control.id == id && control.kind != kControlFileListScrollBar) found = &control;
    });
  }
  if (found == nullptr) return 0;
  setControlFlags(*found, kControlRedraw, true);
  return 1;
}

int16_t highlightControl(int16_t id) {
  return changeScreenControl(id, [](ControlRecord& control) { setControlFlags(control, kControlHover | kControlRedraw, true); });
}

int16_t setControlMarked(int16_t id, int16_t clearAll) {
  // Clearing ignores `id`, and marking leaves other marks alone, so moving the mark takes a
  // clearing call first.
  if (clearAll != 0) {
    if (screenState().active != 0) {
      forEachControl(screenState().table, [](ControlRecord& control) { setControlFlags(control, kControlMarked, false); });
    }
    return 0;
  }
  return changeScreenControl(id, [](ControlRecord& control) { setControlFlags(control, kControlMarked, true); });
}

int16_t moveControl(int16_t id, int16_t x, int16_t y, int16_t redraw) {
  return changeScreenControl(id, [&](ControlRecord& control) {
    control.x = x;
    control.y = y;
    if (redraw != 0) setControlFlags(control, kControlRedraw, true);
  });
}

int16_t setControlPictureCell(int16_t id, int16_t cellX, int16_t cellY, int16_t redraw) {
  return changeScreenControl(id, [&](ControlRecord& control) {
    control.cellX = cellX;
    control.cellY = cellY;
    if (redraw != 0) setControlFlags(control, kControlRedraw, true);
  });
}

void markStatusTextsDirty() {
  if (screenState().active == 0) return;
  forEachControl(screenState().table, [](ControlRecord& control) {
    // A hidden text about to be shown needs no bit, as its wanted state already differs from the
    // drawn one.
    if (control.kind == kControlStatusText && control.drawnState != kControlStateHidden) {
      setControlFlags(control, kControlRedraw, true);
    }
  });
}

}  // namespace vostrel
