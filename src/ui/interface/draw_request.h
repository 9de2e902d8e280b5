#pragma once

#include <cstdint>

namespace vostrel {

// What the application's draw callback is told for a custom-drawn element or
// one row of a scrolling text: which element, where it stands on the screen,
// its size and the part of it being repainted (relative to its overlay).
struct DrawRequest {
  int32_t elementId = 0;
  int32_t number = 0;  // the control's number, or the row's index
  int32_t x = 0;
  int32_t y = 0;
  int32_t offsetX = 0;
  int32_t offsetY = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t partX = 0;
  int32_t partY = 0;
  int32_t partWidth = 0;
  int32_t partHeight = 0;
};

using UiDrawCallback = int32_t (*)(DrawRequest& request);

}  // namespace vostrel
