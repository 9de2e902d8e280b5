#pragma once

#include <cstdint>

namespace vostrel {

// One input event as every event callback receives it. Screens switch on its
// type, so the numbers below are part of the interface.
struct InputEvent {
  int32_t type = 0;
  // A panel control's element id (a radio button's group for type 17, -1
  // when the pointer left a button); the key code for type 5; else 0.
  int32_t elementId = 0;
  int32_t number = 0;  // the control's number; -1 when the pointer left a button
  int32_t x = 0;       // client pixels; key, hot-key and wheel events: screen pixels
  int32_t y = 0;
  int32_t relX = 0;  // relative to the control for control events, else x
  int32_t relY = 0;
  int32_t flags = 0;  // kEventFlag* bits
  uint32_t time = 0;  // milliseconds when the event was built
  int32_t extra = 0;  // types 6 and 16: the new value; 17: the control's number; 15: the key
};

inline constexpr int32_t kEventPress = 1;             // on no control, or on a hot area
inline constexpr int32_t kEventClick = 2;             // a click, or the release after a press on no control
inline constexpr int32_t kEventDrag = 3;              // a move while a press is held on no control or a hot area
inline constexpr int32_t kEventHeldTick = 4;          // a tick while such a press is held
inline constexpr int32_t kEventKey = 5;               // elementId holds the key code
inline constexpr int32_t kEventScrollValue = 6;       // extra holds the new value
inline constexpr int32_t kEventRowChosen = 7;         // a scrolling text's row, left press
inline constexpr int32_t kEventRowActivated = 8;      // double click or right press on a row
inline constexpr int32_t kEventTimer = 9;             // every 50 ms
inline constexpr int32_t kEventMove = 10;             // pointer moved
inline constexpr int32_t kEventLeftDown = 11;         // always, before anything else
inline constexpr int32_t kEventLeftUp = 12;           // always, first
inline constexpr int32_t kEventRightDown = 13;        // always, first
inline constexpr int32_t kEventRightUp = 14;          // always, first
inline constexpr int32_t kEventTextKey = 15;          // a key reached the focused text entry
inline constexpr int32_t kEventCheckToggled = 16;     // extra holds the new value
inline constexpr int32_t kEventRadioChosen = 17;      // elementId the group, extra the number
inline constexpr int32_t kEventHover = 18;            // entered a button, or left it (ids -1, -1)
inline constexpr int32_t kEventDoubleClick = 19;      // left double click on no control
inline constexpr int32_t kEventWheelAway = 20;        // wheel turned away from the user, over a control
inline constexpr int32_t kEventWheelToward = 21;      // wheel turned towards the user, over a control

inline constexpr int32_t kEventFlagLeft = 0x01;
inline constexpr int32_t kEventFlagRight = 0x02;
inline constexpr int32_t kEventFlagCtrl = 0x04;
inline constexpr int32_t kEventFlagShift = 0x08;
inline constexpr int32_t kEventFlagAlt = 0x10;

// The modifier word that the translator keeps between messages has the bit
// layout of the mouse messages (left 0x01, right 0x02, Shift 0x04, Ctrl 0x08,
// middle 0x10) with Alt added at 0x20.
inline constexpr uint32_t kModifierAlt = 0x20;

// Ctrl, Shift and Alt of a modifier word as event flags; the button bits are
// the handler's own to add.
constexpr int32_t eventFlagsFromModifiers(uint32_t modifierWord) {
  int32_t flags = 0;
  if ((modifierWord & 0x08u) != 0) flags |= kEventFlagCtrl;
  if ((modifierWord & 0x04u) != 0) flags |= kEventFlagShift;
  if ((modifierWord & kModifierAlt) != 0) flags |= kEventFlagAlt;
  return flags;
}

using InputCallback = int32_t (*)(InputEvent& event);

}  // namespace vostrel
