/*
 * Keeps the single current screen in one static object and switches it: openScreen replaces the
 * table and callbacks and draws the controls, closeScreen forgets them and clears the work
 * picture. The remaining functions find a control or hold the map pointer's mode and hex between
 * events. Opening and closing do not themselves reset that mode or hex, so both carry over to the
 * next screen.
 */
#include "ui/screen/screen_state.h"

#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "ui/file_list/file_list.h"
#include "ui/screen/screen_controls/control_drawing.h"
#include "ui/screen/screen_controls/control_hit_tests.h"
#include "ui/screen/screen_pictures.h"

namespace vostrel {

ScreenState& screenState() {
  static ScreenState state;
  return state;
}

void openScreen(ControlRecord* table, int32_t buttonPicture, ScreenDrawCallback draw, ScreenEventCallback event,
                ScreenStateCallback state, int16_t clear) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics != nullptr) graphics->qvgsPrepareBitmapFont(kBitmapFontPicture);
  ScreenState& screen = screenState();
  {
    const DisplayLock lock(graphics);
    hideFileList();
    clearFileListEntries();
    // The previous screen's state callback must not be asked about this
    // table's controls while they are drawn for the first time.
    screen.state = nullptr;
    screen.table = table;
    screen.draw = draw;
    screen.event = event;
    screen.buttonPicture = buttonPicture;
    screen.active = 1;
    // A table keeps its flags between showings, and a press belongs to the
    // screen it was made on: neither may aim the next click.
    screen.pressedIndex = kNoControlIndex;
    setHoverControl(kNoControlIndex);
    setArmedControl(kNoControlIndex);
    // The lock is already held in this scope, hence true. The clear has to come before the draw
    // callback, or it would wipe what the callback has just drawn.
    if (clear != 0) clearScreenRect(0, 0, 0, 0, true);
    if (draw != nullptr) draw();
    drawScreenControls(1);
    screen.state = state;
  }
  // Done after the lock's scope has ended, when the screen's own drawing and its controls are
  // complete.
  if (graphics != nullptr) graphics->qvgsInvalidateScreen(0);
}

int16_t closeScreen() {
  ScreenState& screen = screenState();
  if (screen.active == 0) return 0;
  screen.active = 0;
  screen.state = nullptr;
  hideFileList();
  setFileListScrollCallback(nullptr, 1);
  screen.table = nullptr;
  screen.draw = nullptr;
  screen.event = nullptr;
  clearScreenRect(0, 0, 0, 0, false);
  return 1;
}

bool isCurrentScreen(const ControlRecord* table) { return table != nullptr && screenState().table == table; }

ControlRecord* findScreenControl(int16_t id) {
  const ScreenState& screen = screenState();
  if (screen.active == 0) return nullptr;
  ControlRecord* found = nullptr;
  // The walk does not stop at a match; the null test is what keeps the first of several controls
  // sharing an id.
  forEachControl(screen.table, [&](ControlRecord& control) {
    if (found == nullptr && control.id == id) found = &control;
  });
  return found;
}

void setPointerMode(int16_t mode, int16_t value) {
  screenState().pointerMode = mode;
  screenState().pointerModeValue = value;
}

int16_t getPointerMode() { return screenState().pointerMode; }

int16_t getPointerModeValue() { return screenState().pointerModeValue; }

void setPointerHex(int16_t column, int16_t row) {
  ScreenState& screen = screenState();
  screen.pointerColumn = column;
  screen.pointerRow = row;
  // The hex is stored before the call, so the callback can read it with getPointerHex. It is
  // called on every set, even when the hex is the same, and its answer is ignored.
  if (screen.state != nullptr) screen.state(kPointerHexChangedId);
}

void getPointerHex(int16_t& column, int16_t& row) {
  column = screenState().pointerColumn;
  row = screenState().pointerRow;
}

}  // namespace vostrel
