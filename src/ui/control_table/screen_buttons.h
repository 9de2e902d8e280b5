#pragma once

#include <cstdint>

#include "ui/control_table/control_record.h"

namespace vostrel {

// The controls most full screens share: the column of captioned buttons at
// the right edge of the 1024 x 768 layout, and the minimise and exit picture
// buttons in the top right corner, whose faces are cells of the screen's
// buttons picture.
constexpr ControlRecord rightColumnButton(int16_t id, int16_t y, char* caption) {
  return {.kind = kControlCaptionedButton, .id = id, .x = 798, .y = y, .w = 226, .h = 44, .cellX = 1, .cellY = 1,
          .caption = caption};
}

constexpr ControlRecord titleBarButton(int16_t id, int16_t x, int16_t cellY) {
  return {.kind = kControlPictureButton, .id = id, .x = x, .y = 3, .w = 16, .h = 14, .cellX = 1, .cellY = cellY};
}

}  // namespace vostrel
