#pragma once

#include <cstdint>

namespace vostrel::platform {

// The keys' numbers in key messages and in the key-state query. Letters and
// main-row digits are their upper-case character codes ('A' to 'Z', '0' to '9').
inline constexpr uint32_t kVkLeftButton = 0x01;
inline constexpr uint32_t kVkRightButton = 0x02;
inline constexpr uint32_t kVkMiddleButton = 0x04;
inline constexpr uint32_t kVkBackspace = 8;
inline constexpr uint32_t kVkTab = 9;
inline constexpr uint32_t kVkEnter = 13;
inline constexpr uint32_t kVkShift = 16;
inline constexpr uint32_t kVkControl = 17;
inline constexpr uint32_t kVkAlt = 18;
inline constexpr uint32_t kVkPause = 19;
inline constexpr uint32_t kVkCapsLock = 20;
inline constexpr uint32_t kVkEscape = 27;
inline constexpr uint32_t kVkSpace = 32;
inline constexpr uint32_t kVkPageUp = 33;
inline constexpr uint32_t kVkPageDown = 34;
inline constexpr uint32_t kVkEnd = 35;
inline constexpr uint32_t kVkHome = 36;
inline constexpr uint32_t kVkLeft = 37;
inline constexpr uint32_t kVkUp = 38;
inline constexpr uint32_t kVkRight = 39;
inline constexpr uint32_t kVkDown = 40;
inline constexpr uint32_t kVkInsert = 45;
inline constexpr uint32_t kVkDelete = 46;
inline constexpr uint32_t kVkNumpad0 = 96;  // to 105 for the numeric pad's 9
inline constexpr uint32_t kVkMultiply = 106;
inline constexpr uint32_t kVkAdd = 107;
inline constexpr uint32_t kVkSubtract = 109;
inline constexpr uint32_t kVkDecimal = 110;
inline constexpr uint32_t kVkDivide = 111;
inline constexpr uint32_t kVkF1 = 112;  // to 123 for F12
inline constexpr uint32_t kVkNumLock = 144;
inline constexpr uint32_t kVkScrollLock = 145;
// The punctuation keys of a US layout.
inline constexpr uint32_t kVkSemicolon = 186;
inline constexpr uint32_t kVkEquals = 187;
inline constexpr uint32_t kVkComma = 188;
inline constexpr uint32_t kVkMinus = 189;
inline constexpr uint32_t kVkPeriod = 190;
inline constexpr uint32_t kVkSlash = 191;
inline constexpr uint32_t kVkBackquote = 192;
inline constexpr uint32_t kVkLeftBracket = 219;
inline constexpr uint32_t kVkBackslash = 220;
inline constexpr uint32_t kVkRightBracket = 221;
inline constexpr uint32_t kVkApostrophe = 222;

}  // namespace vostrel::platform
