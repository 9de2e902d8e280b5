#pragma once

#include <cstdint>

#include "ui/control_table/control_record.h"

namespace vostrel {

// What a screen supplies besides its table: its own drawing, its answer to a
// control's command (ScreenAnswer), and the state it wants for a control
// (a ControlDrawState, or kNoStateWish).
using ScreenDrawCallback = void (*)();
using ScreenEventCallback = int16_t (*)(int16_t id, int16_t modifier);
using ScreenStateCallback = int16_t (*)(int16_t id);

inline constexpr int16_t kNoStateWish = -1;
// The state callback hears this id when the hex under the map pointer changes.
inline constexpr int16_t kPointerHexChangedId = -93;
inline constexpr int16_t kNoControlIndex = -1;
// The modifier a command hears while Ctrl is held.
inline constexpr int16_t kCommandModifierCtrl = 4;

// The ids every table starts with.
inline constexpr int16_t kExitControlId = 3;
inline constexpr int16_t kMinimiseControlId = 4;

// The frames of captioned and option buttons, and the place they are
// composed in (the background and work pictures are the graphics system's).
inline constexpr int32_t kButtonFramePicture = 14;

// The one screen that is current, and what the framework keeps between events.
struct ScreenState {
  ControlRecord* table = nullptr;
  int32_t buttonPicture = 0;  // the picture slot the picture buttons take their cells from
  int16_t active = 0;
  ScreenDrawCallback draw = nullptr;
  ScreenEventCallback event = nullptr;
  ScreenStateCallback state = nullptr;
  int16_t modal = 0;
  int16_t pointerMode = 0;  // the map pointer's mode; the framework only tests it for non-zero
  int16_t pointerModeValue = 0;
  int16_t pointerColumn = 0;
  int16_t pointerRow = 0;
  int16_t pressedIndex = kNoControlIndex;
  int16_t rightPressed = 0;  // releases are ignored until the next left press
  int16_t mapDrag = 0;
  int32_t savedCursor = 0;  // the shape to restore when the magnifier ends
};

// The framework's state; tests may assign ScreenState{} to start afresh.
ScreenState& screenState();

// Makes the table the current screen and draws it: the draw callback, then
// every control. The state callback is not asked during this first draw.
// `clear` starts from an empty work picture.
void openScreen(ControlRecord* table, int32_t buttonPicture, ScreenDrawCallback draw, ScreenEventCallback event,
                ScreenStateCallback state, int16_t clear);
// 0 when no screen is open; else forgets the screen, hides the file list and
// clears the work picture: 1.
int16_t closeScreen();
bool isCurrentScreen(const ControlRecord* table);
// The first control of the current table with the id; null when no screen is
// open or none has it.
ControlRecord* findScreenControl(int16_t id);

void setPointerMode(int16_t mode, int16_t value);
int16_t getPointerMode();
int16_t getPointerModeValue();
// Stores the hex under the map pointer and tells the state callback (id -93).
void setPointerHex(int16_t column, int16_t row);
void getPointerHex(int16_t& column, int16_t& row);

}  // namespace vostrel
