/*
 * Maps SDL keys to virtual-key numbers and back through tables of consecutive key ranges. Letters
 * and digits go by keycode first, so they follow the keyboard layout; other keys go by scancode,
 * with a separate table for the numeric pad while Num Lock is off. The reverse lookup serves the
 * key-state query and searches just the main table.
 */
#include "platform/messages/sdl_key_table.h"

#include <SDL.h>

#include <array>

#include "platform/messages/virtual_key.h"

namespace vostrel::platform {

namespace {

// `count` keys in a row from `scancode` have the numbers from `virtualKey` on.
struct KeyRange {
  // First key of the range; SDL's scancodes must run on without a gap for `count` keys, in the
  // same order as the virtual-key numbers.
  SDL_Scancode scancode;
  uint32_t virtualKey;
  // Defaults to a single key, so most rows leave it out.
  int32_t count = 1;
};

// Keys by their place on the keyboard. Where two keys share a number the
// first is the one the key-state query looks at.
constexpr std::array kKeysByScancode = {
    KeyRange{SDL_SCANCODE_A, 'A', 26},
    KeyRange{SDL_SCANCODE_1, '1', 9},
    KeyRange{SDL_SCANCODE_0, '0'},
    KeyRange{SDL_SCANCODE_BACKSPACE, kVkBackspace},
    KeyRange{SDL_SCANCODE_TAB, kVkTab},
    KeyRange{SDL_SCANCODE_RETURN, kVkEnter},
    KeyRange{SDL_SCANCODE_KP_ENTER, kVkEnter},
    KeyRange{SDL_SCANCODE_LSHIFT, kVkShift},
    KeyRange{SDL_SCANCODE_RSHIFT, kVkShift},
    KeyRange{SDL_SCANCODE_LCTRL, kVkControl},
    KeyRange{SDL_SCANCODE_RCTRL, kVkControl},
    KeyRange{SDL_SCANCODE_LALT, kVkAlt},
    KeyRange{SDL_SCANCODE_RALT, kVkAlt},
    KeyRange{SDL_SCANCODE_PAUSE, kVkPause},
    KeyRange{SDL_SCANCODE_CAPSLOCK, kVkCapsLock},
    KeyRange{SDL_SCANCODE_ESCAPE, kVkEscape},
    KeyRange{SDL_SCANCODE_SPACE, kVkSpace},
    KeyRange{SDL_SCANCODE_PAGEUP, kVkPageUp},
    KeyRange{SDL_SCANCODE_PAGEDOWN, kVkPageDown},
    KeyRange{SDL_SCANCODE_END, kVkEnd},
    KeyRange{SDL_SCANCODE_HOME, kVkHome},
    KeyRange{SDL_SCANCODE_LEFT, kVkLeft},
    KeyRange{SDL_SCANCODE_UP, kVkUp},
    KeyRange{SDL_SCANCODE_RIGHT, kVkRight},
    KeyRange{SDL_SCANCODE_DOWN, kVkDown},
    KeyRange{SDL_SCANCODE_INSERT, kVkInsert},
    KeyRange{SDL_SCANCODE_DELETE, kVkDelete},
    KeyRange{SDL_SCANCODE_KP_0, kVkNumpad0},
    KeyRange{SDL_SCANCODE_KP_1, kVkNumpad0 + 1, 9},
    KeyRange{SDL_SCANCODE_KP_MULTIPLY, kVkMultiply},
    KeyRange{SDL_SCANCODE_KP_PLUS, kVkAdd},
    KeyRange{SDL_SCANCODE_KP_MINUS, kVkSubtract},
    KeyRange{SDL_SCANCODE_KP_PERIOD, kVkDecimal},
    KeyRange{SDL_SCANCODE_KP_DIVIDE, kVkDivide},
    KeyRange{SDL_SCANCODE_F1, kVkF1, 12},
    KeyRange{SDL_SCANCODE_NUMLOCKCLEAR, kVkNumLock},
    KeyRange{SDL_SCANCODE_SCROLLLOCK, kVkScrollLock},
    KeyRange{SDL_SCANCODE_SEMICOLON, kVkSemicolon},
    KeyRange{SDL_SCANCODE_EQUALS, kVkEquals},
    KeyRange{SDL_SCANCODE_COMMA, kVkComma},
    KeyRange{SDL_SCANCODE_MINUS, kVkMinus},
    KeyRange{SDL_SCANCODE_PERIOD, kVkPeriod},
    KeyRange{SDL_SCANCODE_SLASH, kVkSlash},
    KeyRange{SDL_SCANCODE_GRAVE, kVkBackquote},
    KeyRange{SDL_SCANCODE_LEFTBRACKET, kVkLeftBracket},
    KeyRange{SDL_SCANCODE_BACKSLASH, kVkBackslash},
    KeyRange{SDL_SCANCODE_NONUSHASH, kVkBackslash},
    KeyRange{SDL_SCANCODE_RIGHTBRACKET, kVkRightBracket},
    KeyRange{SDL_SCANCODE_APOSTROPHE, kVkApostrophe},
};

// The numeric pad without Num Lock is a second set of cursor keys.
constexpr std::array kPadKeysWithoutNumLock = {
    KeyRange{SDL_SCANCODE_KP_0, kVkInsert},  KeyRange{SDL_SCANCODE_KP_1, kVkEnd},
    KeyRange{SDL_SCANCODE_KP_2, kVkDown},    KeyRange{SDL_SCANCODE_KP_3, kVkPageDown},
    KeyRange{SDL_SCANCODE_KP_4, kVkLeft},    KeyRange{SDL_SCANCODE_KP_6, kVkRight},
    KeyRange{SDL_SCANCODE_KP_7, kVkHome},    KeyRange{SDL_SCANCODE_KP_8, kVkUp},
    KeyRange{SDL_SCANCODE_KP_9, kVkPageUp},  KeyRange{SDL_SCANCODE_KP_PERIOD, kVkDelete},
};

// Takes either table, whatever its size. The first range that holds the scancode wins, and 0 means
// none does.
template <size_t N>
uint32_t findVirtualKey(const std::array<KeyRange, N>& table, int32_t scancode) {
  for (const KeyRange& range : table) {
    const int32_t offset = scancode - range.scancode;
    // The offset into the range carries over to the number: F5 is 4 after F1, so it gives 112 + 4
    // = 116.
    if (offset >= 0 && offset < range.count) return range.virtualKey + static_cast<uint32_t>(offset);
  }
  return 0;
}

}  // namespace

uint32_t virtualKeyOf(int32_t keycode, int32_t scancode, uint16_t modifiers) {
  // Letters and digits follow the keyboard layout, as their characters do.
  if (keycode >= 'a' && keycode <= 'z') return static_cast<uint32_t>(keycode - 'a' + 'A');
  // Applies to the main row's digits; the numeric pad's keys have keycodes of their own and go on
  // to the tables.
  if (keycode >= '0' && keycode <= '9') return static_cast<uint32_t>(keycode);
  if ((modifiers & KMOD_NUM) == 0) {
    const uint32_t cursorKey = findVirtualKey(kPadKeysWithoutNumLock, scancode);
    // The pad's 5 has no cursor meaning and no row in that table, so it falls through and gets 97
    // + 4 = 101 with or without Num Lock.
    if (cursorKey != 0) return cursorKey;
  }
  // Also reached by letter and digit keys whose keycode is neither, as on a non-Latin layout: they
  // get the number of their place on the keyboard.
  return findVirtualKey(kKeysByScancode, scancode);
}

// The result is a place on the keyboard, fit for indexing SDL's keyboard state.
int32_t scancodeOfVirtualKey(uint32_t virtualKey) {
  if (virtualKey >= 'A' && virtualKey <= 'Z') {
    // SDL's keycodes for letters are lower case, so 'Q' is looked up as 'q' and found wherever the
    // current layout puts it.
    return SDL_GetScancodeFromKey(static_cast<SDL_Keycode>(virtualKey - 'A' + 'a'));
  }
  if (virtualKey >= '0' && virtualKey <= '9') return SDL_GetScancodeFromKey(static_cast<SDL_Keycode>(virtualKey));
  // Letters and digits have returned by now. The numeric pad's 7 is number 103, which is 6 past
  // the start of the row for 1 to 9 and so gives the scancode 6 after the pad's 1.
  for (const KeyRange& range : kKeysByScancode) {
    // The first match wins, so row order matters: Enter gives the main Return key, not the pad's.
    // Cursor numbers give the dedicated cursor keys, since the pad's second table is not searched.
    if (virtualKey >= range.virtualKey && virtualKey < range.virtualKey + static_cast<uint32_t>(range.count)) {
      return range.scancode + static_cast<int32_t>(virtualKey - range.virtualKey);
    }
  }
  return SDL_SCANCODE_UNKNOWN;
}

}  // namespace vostrel::platform
