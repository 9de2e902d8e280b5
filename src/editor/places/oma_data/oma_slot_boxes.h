#pragma once

#include <cstdint>

#include "ui/input/input_event.h"

namespace vostrel {

// The twelve slot boxes of the operational data page, on a clock face in the
// command area at (600, 55), 185 x 175: each box shows a slot of the side and
// toggles the current record's flag for that slot.
inline constexpr int16_t kOmaSlotBoxArea = 95;

// The slot whose box holds the point of the 1024 x 768 layout, relative to
// the area's corner; -1 outside every box.
int16_t omaSlotBoxAt(int32_t x, int32_t y);
// Draws the boxes for the edit copy. Takes the display lock.
void drawOmaSlotBoxes();
// The command area's press: a box's flag inverted in the edit copy, which is
// then committed and the slot selected again.
void clickOmaSlot(int16_t id, InputEvent& event);

}  // namespace vostrel
