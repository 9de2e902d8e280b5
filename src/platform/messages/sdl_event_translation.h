#pragma once

#include <cstdint>
#include <vector>

#include "platform/messages/window_message.h"

union SDL_Event;

namespace vostrel::platform {

// What the translation remembers between events: where the pointer was last
// seen in the picture and which mouse buttons are held (mouse-message bits).
struct PointerTracking {
  int32_t x = 0;
  int32_t y = 0;
  uint32_t buttons = 0;
};

// Makes the window messages of one SDL event and appends them to `messages`;
// events the program has no message for add nothing. Every message the
// program's window receives is made here. Pointer positions are the picture's
// own (SDL scales them to the renderer's logical size); the wheel carries the
// pointer's screen position.
void translateSdlEvent(const SDL_Event& event, PointerTracking& pointer, std::vector<WindowMessage>& messages);

}  // namespace vostrel::platform
