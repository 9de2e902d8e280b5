#pragma once

#include <cstdint>
#include <string_view>

namespace vostrel::platform {

// Puts desktop input into SDL's event queue as if the user had made it, so
// that tests drive the message queue through the real translation. Needs SDL's
// video subsystem (hold a VideoSubsystem). Each returns false when SDL refused.

struct KeyModifiers {
  bool shift = false;
  bool control = false;
  bool alt = false;
  bool numLock = false;
};

// `keyName` is SDL's name of the key: "A", "5", "F1", "Return", "Left",
// "Keypad 7", "Left Shift"...
bool injectKey(std::string_view keyName, bool pressed, KeyModifiers modifiers = {}, bool repeat = false);
// Typed text, UTF-8.
bool injectText(std::string_view utf8);

enum class PointerButton { left, right, middle };

// `heldButtons` in mouse-message bits (left 0x01, right 0x02, middle 0x10).
bool injectPointerMove(int32_t x, int32_t y, uint32_t heldButtons);
// `clicks` counts presses in quick succession: 2 for the second of a double click.
bool injectButton(PointerButton button, bool pressed, uint8_t clicks, int32_t x, int32_t y);
// Positive notches turn the wheel away from the user.
bool injectWheel(int32_t notches);

enum class WindowChange { focusGained, focusLost, exposed, moved, closed };
// `x` and `y` are the new position for `moved`.
bool injectWindowChange(WindowChange change, int32_t x = 0, int32_t y = 0);

}  // namespace vostrel::platform
