#pragma once

#include <cstdint>

namespace vostrel {

struct ScreenRect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t w = 0;
  int32_t h = 0;
};

// The map window of the current display layout.
ScreenRect mapWindowRect();

// Fills a rectangle of the work picture with the colour key; x, y and width
// all 0 clear the whole picture. Takes the display lock unless the caller
// holds it.
void clearScreenRect(int32_t x, int32_t y, int32_t width, int32_t height, bool lockHeld);
// In the 1024 x 768 layout, puts the map window's part of the border picture
// back on the screen background, under a dialog opened over the map.
void restoreDialogBackdrop(bool lockHeld);

}  // namespace vostrel
