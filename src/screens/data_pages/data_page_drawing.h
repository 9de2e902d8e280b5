#pragma once

#include <cstdint>
#include <string>

#include "gfx/system/graphics_system.h"

namespace vostrel {

// Drawing on the data pages: every position is one of the 1024 x 768
// layout and moves by the screen's layout origin; everything goes into the
// screen work picture. The caller holds the display lock.

inline constexpr int32_t kDataButtonsPicture = 13;
inline constexpr int32_t kDataIconPicture = 17;
inline constexpr int32_t kDataBattlePartsPicture = 30;

struct DataTextStyle {
  int32_t font = 0;
  uint16_t colour = 0;
  bool shadow = true;
  int32_t alignment = 0;
};

void drawDataText(GraphicsSystem& graphics, const std::string& text, int32_t x, int32_t y,
                  const DataTextStyle& style);
// Back to the colour key, so that the screen's background shows.
void clearDataArea(GraphicsSystem& graphics, int32_t x, int32_t y, int32_t width, int32_t height);
// A keyed copy of a cell of one of the screen's pictures.
void copyDataCell(GraphicsSystem& graphics, int32_t picture, int32_t cellX, int32_t cellY, int32_t width,
                  int32_t height, int32_t x, int32_t y);
// The screen position of a layout position.
int32_t dataScreenX(int32_t x);
int32_t dataScreenY(int32_t y);

// Named colours of the pages as display pixels.
uint16_t dataColour(GraphicsSystem& graphics, uint8_t red, uint8_t green, uint8_t blue);

}  // namespace vostrel
