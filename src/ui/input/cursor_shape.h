#pragma once

#include <cstdint>

#include "gfx/system/ready_graphics.h"

namespace vostrel {

// Sets the pointer's shape, only when it shows another one: setting a shape
// redraws the pointer. Nothing without a graphics system.
inline void setCursorShape(int32_t shape) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics != nullptr && graphics->qvgsGetCursor() != shape) graphics->qvgsSetCursor(shape);
}

}  // namespace vostrel
