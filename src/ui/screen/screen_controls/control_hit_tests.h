#pragma once

#include <cstdint>

#include "ui/control_table/control_record.h"
#include "ui/input/input_event.h"

namespace vostrel {

// Hit tests and hover over the current screen's table; indexes count from
// the table's first record, kNoControlIndex (-1) for none.

// The control at the index of the current table; null for kNoControlIndex,
// an index past the table's end or no screen.
ControlRecord* screenControlAt(int16_t index);
// The first hovered control in the normal state; `armed` receives its armed
// bit, -1 when there is none.
int16_t findHoveredControl(int16_t* armed = nullptr);
// The first control not hidden whose rectangle (edges included) holds the
// point; the map view only while it is shown, shorter while the drop-zone or
// capture panel covers its foot.
int16_t findControlUnderEvent(const InputEvent& event);
int16_t findControlIndexAt(int32_t x, int32_t y);
// The id of the control at (x, y), -1 when none; writes the screen's button
// picture and the control's picture cell.
int16_t findControlAt(int32_t& picture, int32_t& x, int32_t& y);
// Moves the hover (or armed) bit to the control at the index; -1 clears it.
void setHoverControl(int16_t index);
void setArmedControl(int16_t index);
// Follows the pointer over the controls on a pointer move.
void trackControlHover(const InputEvent& event);

}  // namespace vostrel
