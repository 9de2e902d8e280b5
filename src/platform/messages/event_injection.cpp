/*
 * Feeds made-up keyboard, text, mouse and window input into SDL's event queue, where the program
 * meets it like the desktop's own. Each call fills a zeroed SDL_Event, translating the program's
 * modifiers and buttons into SDL's, and passes it to push, which stamps it, queues it and wakes
 * the message wait. Fields not set here, such as the window id and relative motion, stay zero.
 */
#include "platform/messages/event_injection.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/messages/message_wait.h"
#include "platform/messages/window_message.h"

namespace vostrel::platform {

namespace {

// Injected from another thread, input wakes the main thread's wait as the
// desktop's would.
bool push(SDL_Event& event) {
  event.common.timestamp = SDL_GetTicks();
  // SDL answers 1 only when the event was queued; 0 (filtered out) and negative values (an error)
  // both count as failure, and nobody is woken.
  if (SDL_PushEvent(&event) != 1) return false;
  wakeMessageWait();
  return true;
}

// Held modifiers are reported as the left-hand keys: shift with control gives KMOD_LSHIFT |
// KMOD_LCTRL, and the right-hand bits are never set.
uint16_t sdlModifiers(const KeyModifiers& modifiers) {
  int bits = KMOD_NONE;
  if (modifiers.shift) bits |= KMOD_LSHIFT;
  if (modifiers.control) bits |= KMOD_LCTRL;
  if (modifiers.alt) bits |= KMOD_LALT;
  if (modifiers.numLock) bits |= KMOD_NUM;
  return static_cast<uint16_t>(bits);
}

// Translated bit by bit, as SDL numbers the middle button before the right: left and right held
// give 1 | 4 = 5. Other bits are dropped.
uint32_t sdlButtonState(uint32_t heldButtons) {
  uint32_t state = 0;
  if ((heldButtons & kMouseLeftButton) != 0) state |= SDL_BUTTON_LMASK;
  if ((heldButtons & kMouseRightButton) != 0) state |= SDL_BUTTON_RMASK;
  if ((heldButtons & kMouseMiddleButton) != 0) state |= SDL_BUTTON_MMASK;
  return state;
}

uint8_t sdlButton(PointerButton button) {
  switch (button) {
    case PointerButton::left:
      return SDL_BUTTON_LEFT;
    case PointerButton::right:
      return SDL_BUTTON_RIGHT;
    case PointerButton::middle:
      return SDL_BUTTON_MIDDLE;
  }
  // Reached only by a value outside the enumeration.
  return SDL_BUTTON_LEFT;
}

}  // namespace

// Queues the key event alone; the text a key would type has to come through injectText. A name SDL
// does not know queues nothing.
bool injectKey(std::string_view keyName, bool pressed, KeyModifiers modifiers, bool repeat) {
  const SDL_Keycode keycode = SDL_GetKeyFromName(std::string(keyName).c_str());
  if (keycode == SDLK_UNKNOWN) return false;
  SDL_Event event{};
  event.key.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = pressed ? SDL_PRESSED : SDL_RELEASED;
  event.key.repeat = repeat ? 1 : 0;
  event.key.keysym.sym = keycode;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(keycode);
  event.key.keysym.mod = sdlModifiers(modifiers);
  return push(event);
}

bool injectText(std::string_view utf8) {
  SDL_Event event{};
  event.text.type = SDL_TEXTINPUT;
  // Text that would leave no room for the terminating zero is refused whole, not cut, which could
  // split a UTF-8 character. The zeroed event supplies the terminator.
  if (utf8.size() >= sizeof(event.text.text)) return false;
  std::memcpy(event.text.text, utf8.data(), utf8.size());
  return push(event);
}

bool injectPointerMove(int32_t x, int32_t y, uint32_t heldButtons) {
  SDL_Event event{};
  event.motion.type = SDL_MOUSEMOTION;
  event.motion.state = sdlButtonState(heldButtons);
  event.motion.x = x;
  event.motion.y = y;
  return push(event);
}

bool injectButton(PointerButton button, bool pressed, uint8_t clicks, int32_t x, int32_t y) {
  SDL_Event event{};
  event.button.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = sdlButton(button);
  event.button.state = pressed ? SDL_PRESSED : SDL_RELEASED;
  // A press or release belongs to at least one click, so 0 becomes 1, while 2 stays a double
  // click.
  event.button.clicks = std::max<uint8_t>(clicks, 1);
  event.button.x = x;
  event.button.y = y;
  return push(event);
}

bool injectWheel(int32_t notches) {
  SDL_Event event{};
  event.wheel.type = SDL_MOUSEWHEEL;
  event.wheel.y = notches;
  // Both the whole and the precise field carry the notches, so a reader of either sees the same
  // turn.
  event.wheel.preciseY = static_cast<float>(notches);
  event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  return push(event);
}

// The position matters only for a move, where it travels in data1 and data2; other changes ignore
// it.
bool injectWindowChange(WindowChange change, int32_t x, int32_t y) {
  SDL_Event event{};
  event.window.type = SDL_WINDOWEVENT;
  switch (change) {
    case WindowChange::focusGained:
      event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
      break;
    case WindowChange::focusLost:
      event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
      break;
    case WindowChange::exposed:
      event.window.event = SDL_WINDOWEVENT_EXPOSED;
      break;
    case WindowChange::moved:
      event.window.event = SDL_WINDOWEVENT_MOVED;
      event.window.data1 = x;
      event.window.data2 = y;
      break;
    case WindowChange::closed: {
      // As SDL does when the last window is closed: the window's close, then quit.
      event.window.event = SDL_WINDOWEVENT_CLOSE;
      // If the close cannot be queued, no quit follows. If only the quit fails, the result is
      // false though the close is already in the queue.
      if (!push(event)) return false;
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      return push(quit);
    }
  }
  return push(event);
}

}  // namespace vostrel::platform
