/*
 * Answers whether a key or mouse button is held by calling a replaceable function, which by
 * default asks SDL for its current modifier, mouse or keyboard state. No message is consulted.
 */
#include "platform/messages/key_state.h"

#include <SDL.h>

#include <atomic>

#include "platform/messages/sdl_key_table.h"
#include "platform/messages/virtual_key.h"

namespace vostrel::platform {

namespace {

// Either key of a pair counts, as the modifier state says.
bool sdlKeyHeld(uint32_t virtualKey) {
  switch (virtualKey) {
    case kVkShift:
      return (SDL_GetModState() & KMOD_SHIFT) != 0;
    case kVkControl:
      return (SDL_GetModState() & KMOD_CTRL) != 0;
    case kVkAlt:
      return (SDL_GetModState() & KMOD_ALT) != 0;
    case kVkLeftButton:
      return (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
    case kVkRightButton:
      return (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_RMASK) != 0;
    case kVkMiddleButton:
      return (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_MMASK) != 0;
    default:
      break;
  }
  // Other numbers go through the key table; one without a scancode counts as not held.
  const int32_t scancode = scancodeOfVirtualKey(virtualKey);
  if (scancode == SDL_SCANCODE_UNKNOWN) return false;
  int count = 0;
  const uint8_t* keys = SDL_GetKeyboardState(&count);
  // The bound check keeps the index inside SDL's array.
  return keys != nullptr && scancode < count && keys[scancode] != 0;
}

// Never null, so isKeyHeld calls it unchecked; setKeyStateSource puts sdlKeyHeld in for nullptr.
std::atomic<KeyStateSource> source{sdlKeyHeld};

}  // namespace

bool isKeyHeld(uint32_t virtualKey) { return source.load()(virtualKey); }

void setKeyStateSource(KeyStateSource replacement) { source.store(replacement != nullptr ? replacement : sdlKeyHeld); }

}  // namespace vostrel::platform
