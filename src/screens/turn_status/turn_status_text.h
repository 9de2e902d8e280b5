#pragma once

#include <cstdint>
#include <string>

#include "gfx/system/graphics_system.h"

namespace vostrel {

// One text of the turn status screen in the foreground: the bitmap font's
// face pixels take `face`, its outline pixels `outline`.
struct TurnStatusTextStyle {
  int32_t font = 1;
  uint16_t face = 0;
  uint16_t outline = 0;
  bool shadow = true;
  int32_t alignment = 0;
};

void drawTurnStatusText(GraphicsSystem& graphics, const std::string& text, int32_t x, int32_t y,
                        const TurnStatusTextStyle& style);

}  // namespace vostrel
