#pragma once

#include <cstdint>

namespace vostrel::platform {

// One message for the program's window, numbered and packed the way the
// program's window procedure and interface translator read them.
struct WindowMessage {
  uint32_t message = 0;
  uint64_t wParam = 0;
  int64_t lParam = 0;
  // Milliseconds on the program's clock when the message was made.
  uint32_t time = 0;
};

inline constexpr uint32_t kDestroyMessage = 0x02;
inline constexpr uint32_t kMoveMessage = 0x03;
inline constexpr uint32_t kPaintMessage = 0x0F;
inline constexpr uint32_t kCloseMessage = 0x10;
inline constexpr uint32_t kQuitMessage = 0x12;
inline constexpr uint32_t kActivateAppMessage = 0x1C;
inline constexpr uint32_t kKeyDownMessage = 0x100;
inline constexpr uint32_t kKeyUpMessage = 0x101;
inline constexpr uint32_t kCharacterMessage = 0x102;
inline constexpr uint32_t kSystemKeyDownMessage = 0x104;
inline constexpr uint32_t kSystemKeyUpMessage = 0x105;
inline constexpr uint32_t kTimerMessage = 0x113;
inline constexpr uint32_t kMouseMoveMessage = 0x200;
inline constexpr uint32_t kLeftButtonDownMessage = 0x201;
inline constexpr uint32_t kLeftButtonUpMessage = 0x202;
inline constexpr uint32_t kLeftDoubleClickMessage = 0x203;
inline constexpr uint32_t kRightButtonDownMessage = 0x204;
inline constexpr uint32_t kRightButtonUpMessage = 0x205;
inline constexpr uint32_t kRightDoubleClickMessage = 0x206;
inline constexpr uint32_t kMiddleButtonDownMessage = 0x207;
inline constexpr uint32_t kMiddleButtonUpMessage = 0x208;
inline constexpr uint32_t kMiddleDoubleClickMessage = 0x209;
inline constexpr uint32_t kMouseWheelMessage = 0x20A;

// The button and modifier bits of mouse messages.
inline constexpr uint32_t kMouseLeftButton = 0x01;
inline constexpr uint32_t kMouseRightButton = 0x02;
inline constexpr uint32_t kMouseShift = 0x04;
inline constexpr uint32_t kMouseControl = 0x08;
inline constexpr uint32_t kMouseMiddleButton = 0x10;

// The wheel's distance for one notch.
inline constexpr int32_t kWheelNotch = 120;

// The window timer that the interface manager runs.
inline constexpr uint32_t kWindowTimerId = 1;
inline constexpr uint32_t kWindowTimerPeriodMs = 50;

// Two 16-bit halves in one parameter: x (or the low value) in the low word.
constexpr int64_t packWords(int32_t low, int32_t high) {
  return static_cast<int64_t>((static_cast<uint32_t>(high) & 0xFFFFu) << 16 | (static_cast<uint32_t>(low) & 0xFFFFu));
}
constexpr uint16_t lowWord(uint64_t value) { return static_cast<uint16_t>(value & 0xFFFFu); }
constexpr uint16_t highWord(uint64_t value) { return static_cast<uint16_t>(value >> 16 & 0xFFFFu); }

}  // namespace vostrel::platform
