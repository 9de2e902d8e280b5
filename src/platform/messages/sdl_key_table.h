#pragma once

#include <cstdint>

namespace vostrel::platform {

// The virtual-key number of an SDL key: its keycode and scancode with the
// event's modifier state (Num Lock turns the numeric pad from digits into
// cursor keys). 0 for keys the program has no number for.
uint32_t virtualKeyOf(int32_t keycode, int32_t scancode, uint16_t modifiers);

// The scancode of the key with a virtual-key number; 0 when there is none.
int32_t scancodeOfVirtualKey(uint32_t virtualKey);

}  // namespace vostrel::platform
