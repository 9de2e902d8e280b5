#pragma once

#include <cstdint>

namespace vostrel {

// The program's key codes. Keys that type a character arrive as its code (32
// and above); the keys below as these codes; any other key as its
// virtual-key number (Backspace 8, Escape 27, Shift 16, ...).
inline constexpr int32_t kKeyBackspace = 8;
inline constexpr int32_t kKeyTab = 9;
inline constexpr int32_t kKeyShiftTab = 11;
inline constexpr int32_t kKeyEnter = 13;
inline constexpr int32_t kKeyEscape = 27;
inline constexpr int32_t kKeySpace = 32;
inline constexpr int32_t kKeyShiftEnter = -1;
inline constexpr int32_t kKeyCtrlEnter = -2;  // with or without Shift
inline constexpr int32_t kKeyUp = 256;
inline constexpr int32_t kKeyDown = 257;
inline constexpr int32_t kKeyLeft = 258;
inline constexpr int32_t kKeyRight = 259;
inline constexpr int32_t kKeyPageUp = 260;
inline constexpr int32_t kKeyPageDown = 261;
inline constexpr int32_t kKeyInsert = 262;
inline constexpr int32_t kKeyDelete = 263;
inline constexpr int32_t kKeyHome = 264;
inline constexpr int32_t kKeyEnd = 265;
inline constexpr int32_t kKeyF1 = 266;  // to F12, 277
inline constexpr int32_t kKeyCtrlDigit0 = 300;  // Ctrl with a main-row digit: 300 to 309
inline constexpr int32_t kKeyCtrlTab = 310;
inline constexpr int32_t kKeyCtrlShiftTab = 311;
inline constexpr int32_t kKeyCtrlAltLetterA = 401;  // to Z, 426
inline constexpr int32_t kKeyAltCharacterOffset = 400;  // Alt with a digit or letter: its character + 400
inline constexpr int32_t kKeyNumPad0 = 500;  // to 9, 509
inline constexpr int32_t kKeyCtrlAltDigit0 = 700;  // to 9, 709

// The key code of a key-down message for the virtual key, given the modifier
// word's Shift (0x04), Ctrl (0x08) and Alt (0x20) bits; a signed 16-bit
// value. 0, or a code from 32 to 127, means the character message brings
// the key instead.
int32_t uiKeyCode(uint32_t virtualKey, uint32_t modifierWord);

// True when a key-down's code makes no key event of its own.
constexpr bool keyComesAsCharacter(int32_t code) { return code == 0 || (code >= 32 && code <= 127); }

}  // namespace vostrel
