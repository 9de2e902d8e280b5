#pragma once

#include <cstdint>

#include "ui/control_table/control_record.h"

namespace vostrel {

// A screen's table is written for the 1024 x 768 layout; these derive each
// control's rectangle for 1280 x 1024 once, and put the current layout's
// rectangles in force. Every table ends with a kControlTableEnd record.

// One control's 1280 x 1024 position where the derived one will not do; a
// list of them ends with an entry whose id is kControlTableEnd. A 0 keeps
// the derived coordinate.
struct ControlLayoutOverride {
  int16_t id = kControlTableEnd;
  int16_t x = 0;
  int16_t y = 0;
};

// How layoutControls derives the larger layout.
enum ControlLayoutMode : int16_t {
  kLayoutScaled = 0,    // spread over the larger screen
  kLayoutCentred = 2,   // the 1024 x 768 screen in the middle of the larger one
};

// Both layouts take the table's rectangle, then the overrides move the
// larger one; controls laid out before are passed over.
void initControlLayout(ControlRecord* table, const ControlLayoutOverride* overrides);
void layoutControls(ControlRecord* table, int16_t mode);
// How far a centred 1024 x 768 screen stands from the corner of the current
// screen; every drawing position of such a screen moves by it.
void centringOffset(int16_t& dx, int16_t& dy);
// Every control's active rectangle becomes its rectangle in the current
// display layout.
void selectControlLayout(ControlRecord* table);
// The first number entry bound to `value` allows values up to count - 1:
// 1 when there is one, else 0.
int16_t setNumberFieldMax(ControlRecord* table, const uint8_t* value, int16_t count);
// Sets the state a screen wants for a control of any table, open or not; a
// control hidden this way before its screen opens leaves its area alone.
void setTableControlState(ControlRecord* table, int16_t id, int16_t state);

}  // namespace vostrel
