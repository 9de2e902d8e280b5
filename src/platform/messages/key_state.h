#pragma once

#include <cstdint>

namespace vostrel::platform {

// Whether a key or mouse button (by virtual-key number) is held now, read
// from the desktop's keyboard and mouse state rather than from messages.
bool isKeyHeld(uint32_t virtualKey);

// Tests put a key state of their own in place; nullptr brings SDL's back.
using KeyStateSource = bool (*)(uint32_t virtualKey);
void setKeyStateSource(KeyStateSource source);

}  // namespace vostrel::platform
