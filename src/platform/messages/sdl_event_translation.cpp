/*
 * Turns one SDL event into zero or more window messages, appended to the caller's list.
 * translateSdlEvent picks a handler by event type, and each handler packs its details into wParam
 * and lParam. Motion and button events update the caller's PointerTracking, which wheel events
 * then read, so events must be translated in the order they arrived. Shift and Ctrl for mouse
 * messages come from isKeyHeld, while key messages use the modifier state stored in the event.
 */
#include "platform/messages/sdl_event_translation.h"

#include <SDL.h>

#include <string_view>

#include "platform/display/window_surface.h"
#include "platform/messages/key_state.h"
#include "platform/clock/millisecond_clock.h"
#include "platform/messages/sdl_key_table.h"
#include "platform/messages/virtual_key.h"

namespace vostrel::platform {

namespace {

// Bits of a key message's lParam: a repeat count of 1 in the low word, Alt
// held, the key already down before, the key going up.
constexpr int64_t kKeyRepeatCountOne = 1;
constexpr int64_t kKeyWithAlt = int64_t{1} << 29;
constexpr int64_t kKeyWasDown = int64_t{1} << 30;
// The 64-bit operand keeps this bit positive; shifted as a 32-bit int it would land in the sign
// bit and spread through the upper half when widened.
constexpr int64_t kKeyGoingUp = int64_t{1} << 31;

// The three messages of one mouse button and its bit in the held-button mask that mouse messages
// carry.
struct ButtonMessages {
  uint32_t down;
  uint32_t up;
  uint32_t doubleClick;
  uint32_t bit;
};

constexpr ButtonMessages kLeftButton{kLeftButtonDownMessage, kLeftButtonUpMessage, kLeftDoubleClickMessage,
                                     kMouseLeftButton};
constexpr ButtonMessages kRightButton{kRightButtonDownMessage, kRightButtonUpMessage, kRightDoubleClickMessage,
                                      kMouseRightButton};
constexpr ButtonMessages kMiddleButton{kMiddleButtonDownMessage, kMiddleButtonUpMessage, kMiddleDoubleClickMessage,
                                       kMouseMiddleButton};

// Returns nullptr for buttons other than these three, and translateButton then makes no message.
const ButtonMessages* buttonMessagesOf(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return &kLeftButton;
    case SDL_BUTTON_RIGHT:
      return &kRightButton;
    case SDL_BUTTON_MIDDLE:
      return &kMiddleButton;
    default:
      return nullptr;
  }
}

// SDL orders its mask bits differently from mouse messages, so they are mapped one by one: the
// right button is 0x04 in SDL's state and 0x02 in a message.
uint32_t buttonBitsOf(uint32_t sdlButtonState) {
  uint32_t bits = 0;
  if ((sdlButtonState & SDL_BUTTON_LMASK) != 0) bits |= kMouseLeftButton;
  if ((sdlButtonState & SDL_BUTTON_RMASK) != 0) bits |= kMouseRightButton;
  if ((sdlButtonState & SDL_BUTTON_MMASK) != 0) bits |= kMouseMiddleButton;
  return bits;
}

// Mouse messages carry Shift and Ctrl as they are at the time of the message.
uint32_t modifierBits() {
  // Asked through isKeyHeld, so a state set with setKeyStateSource shows up in mouse messages too.
  uint32_t bits = 0;
  if (isKeyHeld(kVkShift)) bits |= kMouseShift;
  if (isKeyHeld(kVkControl)) bits |= kMouseControl;
  return bits;
}

WindowMessage messageOf(uint32_t number, uint64_t wParam, int64_t lParam) {
  // The time is that of the translation, not the timestamp SDL put on the event.
  return {.message = number, .wParam = wParam, .lParam = lParam, .time = currentMilliseconds()};
}

void translateKey(const SDL_KeyboardEvent& key, std::vector<WindowMessage>& messages) {
  const uint32_t virtualKey = virtualKeyOf(key.keysym.sym, key.keysym.scancode, key.keysym.mod);
  // A key without a number makes no message; text it types still arrives through its own text
  // event.
  if (virtualKey == 0) return;
  const bool pressed = key.type == SDL_KEYDOWN;
  // Keys pressed with Alt held, and Alt itself, are the system's keys.
  const bool withAlt = (key.keysym.mod & KMOD_ALT) != 0 || virtualKey == kVkAlt;
  uint32_t number = pressed ? kKeyDownMessage : kKeyUpMessage;
  // Alt counts by its own number as well, so its release stays a system key message even when the
  // event's modifiers no longer show Alt.
  if (withAlt) number = pressed ? kSystemKeyDownMessage : kSystemKeyUpMessage;
  int64_t lParam = kKeyRepeatCountOne;
  if (withAlt) lParam |= kKeyWithAlt;
  // A released key was down by definition, so both bits go together: releasing a key with Alt held
  // gives 0xE0000001.
  if (!pressed) lParam |= kKeyWasDown | kKeyGoingUp;
  // Only a repeat sets the was-down bit on a press, which lets a receiver tell the first press
  // from those that follow while the key is held.
  if (pressed && key.repeat != 0) lParam |= kKeyWasDown;
  messages.push_back(messageOf(number, virtualKey, lParam));
}

// The next character of UTF-8 text; a byte that starts no valid sequence is
// skipped. Returns 0 at the end.
uint32_t takeCharacter(std::string_view& text) {
  while (!text.empty()) {
    const auto lead = static_cast<uint8_t>(text.front());
    // Stays 0 for a byte that cannot lead a sequence, such as a stray continuation byte, and so
    // marks it invalid below.
    size_t length = 0;
    uint32_t code = 0;
    if (lead < 0x80) {
      length = 1;
      code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      code = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      code = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      code = lead & 0x07u;
    }
    // The length test comes first, so a sequence cut off by the end of the text is never read past
    // it.
    bool valid = length != 0 && length <= text.size();
    for (size_t i = 1; valid && i < length; ++i) {
      const auto next = static_cast<uint8_t>(text[i]);
      valid = (next & 0xC0) == 0x80;
      // Each continuation byte adds six bits: C3 A9 starts with 3 from the lead byte, then 3 << 6
      // | 0x29 gives 0xE9.
      code = code << 6 | (next & 0x3Fu);
    }
    if (!valid) {
      // Dropping just one byte lets a valid character that begins right after the bad byte still
      // be found.
      text.remove_prefix(1);
      continue;
    }
    text.remove_prefix(length);
    return code;
  }
  return 0;
}

void translateText(const SDL_TextInputEvent& input, std::vector<WindowMessage>& messages) {
  std::string_view text(input.text);
  // One message per character, with the whole code point in wParam, even above 0xFFFF. The 0 at
  // the end of the text stops the loop, so empty text adds nothing.
  for (uint32_t code = takeCharacter(text); code != 0; code = takeCharacter(text)) {
    messages.push_back(messageOf(kCharacterMessage, code, kKeyRepeatCountOne));
  }
}

void translateMotion(const SDL_MouseMotionEvent& motion, PointerTracking& pointer,
                     std::vector<WindowMessage>& messages) {
  const ScreenPoint place = windowPointInPicture(motion.windowID, {motion.x, motion.y});
  pointer.x = place.x;
  pointer.y = place.y;
  // Replaced as a whole from SDL's state, so a press or release that was not tracked is corrected
  // by the next move.
  pointer.buttons = buttonBitsOf(motion.state);
  messages.push_back(messageOf(kMouseMoveMessage, pointer.buttons | modifierBits(), packWords(pointer.x, pointer.y)));
}

void translateButton(const SDL_MouseButtonEvent& button, PointerTracking& pointer,
                     std::vector<WindowMessage>& messages) {
  const ButtonMessages* buttonMessages = buttonMessagesOf(button.button);
  if (buttonMessages == nullptr) return;
  const ScreenPoint place = windowPointInPicture(button.windowID, {button.x, button.y});
  pointer.x = place.x;
  pointer.y = place.y;
  uint32_t number = buttonMessages->up;
  if (button.state == SDL_PRESSED) {
    // The bit is set before the message is built, so a down message lists its own button as held.
    // With clicks running 1, 2, 3, 4 the messages are down, double click, down, double click.
    pointer.buttons |= buttonMessages->bit;
    // Every second press in quick succession is the double click, in place
    // of its down message.
    number = button.clicks >= 2 && button.clicks % 2 == 0 ? buttonMessages->doubleClick : buttonMessages->down;
  } else {
    // Cleared first, so an up message lists only the buttons still held.
    pointer.buttons &= ~buttonMessages->bit;
  }
  messages.push_back(messageOf(number, pointer.buttons | modifierBits(), packWords(pointer.x, pointer.y)));
}

void translateWheel(const SDL_MouseWheelEvent& wheel, const PointerTracking& pointer,
                    std::vector<WindowMessage>& messages) {
  // A flipped wheel reports its values with the sign reversed; negating them gives the same
  // direction as a normal wheel.
  const int32_t notches = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
  // Purely sideways scrolling has y at 0 and makes no message.
  if (notches == 0) return;
  const int32_t distance = notches * kWheelNotch;
  // The wheel's position is the pointer's place on the screen.
  int originX = 0;
  // Both origins stay 0 when the event's window no longer exists, which leaves the pointer's place
  // in the picture as the position.
  int originY = 0;
  if (SDL_Window* window = SDL_GetWindowFromID(wheel.windowID); window != nullptr) {
    SDL_GetWindowPosition(window, &originX, &originY);
  }
  const auto wParam = static_cast<uint64_t>(packWords(static_cast<int32_t>(pointer.buttons | modifierBits()), distance));
  messages.push_back(messageOf(kMouseWheelMessage, wParam, packWords(originX + pointer.x, originY + pointer.y)));
}

// The activation message carries 1 in wParam for focus gained and 0 for focus lost; a move carries
// the new position in lParam.
void translateWindowEvent(const SDL_WindowEvent& window, std::vector<WindowMessage>& messages) {
  switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      messages.push_back(messageOf(kActivateAppMessage, 1, 0));
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      messages.push_back(messageOf(kActivateAppMessage, 0, 0));
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      messages.push_back(messageOf(kPaintMessage, 0, 0));
      break;
    case SDL_WINDOWEVENT_MOVED:
      messages.push_back(messageOf(kMoveMessage, 0, packWords(window.data1, window.data2)));
      break;
    default:
      // Closing the window also ends in SDL's quit event, which makes the
      // one close message, as an interrupt from outside does.
      break;
  }
}

}  // namespace

// Adds to `messages` without clearing it; the message queue empties its reused list before each
// call.
void translateSdlEvent(const SDL_Event& event, PointerTracking& pointer, std::vector<WindowMessage>& messages) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      translateKey(event.key, messages);
      break;
    case SDL_TEXTINPUT:
      translateText(event.text, messages);
      break;
    case SDL_MOUSEMOTION:
      translateMotion(event.motion, pointer, messages);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      translateButton(event.button, pointer, messages);
      break;
    case SDL_MOUSEWHEEL:
      translateWheel(event.wheel, pointer, messages);
      break;
    case SDL_WINDOWEVENT:
      translateWindowEvent(event.window, messages);
      break;
    // The one source of the close message here.
    case SDL_QUIT:
      messages.push_back(messageOf(kCloseMessage, 0, 0));
      break;
    // The user event that wakeMessageWait pushes ends here and adds nothing.
    default:
      break;
  }
}

}  // namespace vostrel::platform
