#pragma once

#include <array>
#include <cstdint>

#include "ui/interface/interface_records.h"

namespace vostrel {

// A control together with the open panel that holds it; both are set and
// cleared together.
struct ControlReference {
  PanelControl* control = nullptr;
  QviPanel* panel = nullptr;

  bool isSet() const { return control != nullptr; }
  bool refersTo(const PanelControl& other) const { return control == &other; }
  bool belongsTo(const QviPanel& other) const { return panel == &other; }
  void clear() { *this = {}; }
};

// The parts of a scroll bar, along it.
inline constexpr int32_t kScrollPartNone = -1;
inline constexpr int32_t kScrollPartDecrease = 0;
inline constexpr int32_t kScrollPartTrackBefore = 1;
inline constexpr int32_t kScrollPartThumb = 2;
inline constexpr int32_t kScrollPartTrackAfter = 3;
inline constexpr int32_t kScrollPartIncrease = 4;

// What the input handlers remember between messages.
struct PanelInputState {
  ControlReference armed;        // the button the left button went down on, not yet released
  ControlReference highlighted;  // the button drawn highlighted or pressed because the pointer is or was over it
  bool backgroundPress = false;  // the last press hit no control and its release has not come
  ControlReference capture;      // the scroll bar whose part is held with the left button
  int32_t capturePart = kScrollPartNone;
  int32_t captureStartX = 0;  // where the thumb was taken, and the value then
  int32_t captureStartY = 0;
  int32_t captureStartValue = 0;
  ControlReference focus;  // the text entry that receives keys
  std::array<char, kControlTextBytes> savedText{};  // the focused entry's text when it took the focus
  int32_t caretTicks = 0;  // timer ticks, modulo 5, for the caret's blinking
};

}  // namespace vostrel
