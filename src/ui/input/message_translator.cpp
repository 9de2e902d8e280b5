#include "platform/messages/default_window_procedure.h"
#include "platform/messages/key_state.h"
#include "platform/messages/virtual_key.h"
#include "ui/input/input_event.h"
#include "ui/interface/interface_manager.h"
#include "ui/input/key_codes.h"

namespace vostrel {

namespace {

using namespace platform;

// The highest character the program's fonts and key codes know; anything
// above would be taken for one of the key codes from 256 up.
constexpr uint64_t kLastCharacter = 0xFF;

using PointerHandler = void (InterfaceManager::*)(int32_t x, int32_t y, uint32_t word);

// The handlers of a mouse message; a double click is first a press.
struct MouseMessageHandlers {
  uint32_t message;
  PointerHandler handler;
  PointerHandler thenHandler;
};

constexpr MouseMessageHandlers kMouseMessages[] = {
    {kMouseMoveMessage, &InterfaceManager::uiMouseMove, nullptr},
    {kLeftButtonDownMessage, &InterfaceManager::uiLeftButtonDown, nullptr},
    {kLeftButtonUpMessage, &InterfaceManager::uiLeftButtonUp, nullptr},
    {kLeftDoubleClickMessage, &InterfaceManager::uiLeftButtonDown, &InterfaceManager::uiLeftDoubleClick},
    {kRightButtonDownMessage, &InterfaceManager::uiRightButtonDown, nullptr},
    {kRightButtonUpMessage, &InterfaceManager::uiRightButtonUp, nullptr},
    {kRightDoubleClickMessage, &InterfaceManager::uiRightButtonDown, &InterfaceManager::uiRightDoubleClick},
};

const MouseMessageHandlers* mouseHandlersOf(uint32_t message) {
  for (const MouseMessageHandlers& handlers : kMouseMessages) {
    if (handlers.message == message) return &handlers;
  }
  return nullptr;
}

uint32_t withKey(uint32_t word, uint32_t bit, uint32_t virtualKey) {
  return isKeyHeld(virtualKey) ? word | bit : word & ~bit;
}

uint32_t withAltKey(uint32_t word) { return withKey(word, kModifierAlt, kVkAlt); }

uint32_t withModifierKeys(uint32_t word) {
  return withKey(withKey(withAltKey(word), kMouseShift, kVkShift), kMouseControl, kVkControl);
}

}  // namespace

int64_t InterfaceManager::uiTranslateMessage(const WindowMessage& message) {
  const auto x = static_cast<int32_t>(lowWord(static_cast<uint64_t>(message.lParam)));
  const auto y = static_cast<int32_t>(highWord(static_cast<uint64_t>(message.lParam)));
  if (const MouseMessageHandlers* handlers = mouseHandlersOf(message.message); handlers != nullptr) {
    modifierWord = withAltKey(static_cast<uint32_t>(message.wParam));
    (this->*handlers->handler)(x, y, modifierWord);
    if (handlers->thenHandler != nullptr) (this->*handlers->thenHandler)(x, y, modifierWord);
    return defaultWindowProcedure(message);
  }
  switch (message.message) {
    case kKeyDownMessage:
    case kSystemKeyDownMessage: {
      modifierWord = withModifierKeys(modifierWord);
      const int32_t code = uiKeyCode(static_cast<uint32_t>(message.wParam), modifierWord);
      if (!keyComesAsCharacter(code)) uiKey(code, modifierWord);
      break;
    }
    case kKeyUpMessage:
    case kSystemKeyUpMessage:
      modifierWord = withModifierKeys(modifierWord);
      break;
    case kCharacterMessage: {
      if (message.wParam != static_cast<uint64_t>(kKeySpace)) {
        // With Ctrl or Alt held the key message has brought the key as a
        // code of its own; Ctrl and Alt together is AltGr, dropped as well.
        modifierWord = withKey(withAltKey(modifierWord), kMouseControl, kVkControl);
        if ((modifierWord & (kModifierAlt | kMouseControl)) != 0) break;
      }
      if (message.wParam >= static_cast<uint64_t>(kKeySpace) && message.wParam <= kLastCharacter) {
        uiKey(static_cast<int32_t>(message.wParam), modifierWord);
      }
      break;
    }
    case kTimerMessage:
      uiRunIdleCallback();
      if (message.wParam == kWindowTimerId) uiTimer(modifierWord);
      break;
    case kMouseWheelMessage:
      // The wheel handler reads the distance in place of the modifier word.
      modifierWord = withAltKey(highWord(message.wParam));
      uiMouseWheel(x, y, modifierWord);
      break;
    default:
      break;
  }
  return defaultWindowProcedure(message);
}

}  // namespace vostrel
