#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vostrel::platform {

struct DisplayMode {
  int32_t width = 0;
  int32_t height = 0;
  int32_t bitsPerPixel = 0;
};

struct ScreenPoint {
  int32_t x = 0;
  int32_t y = 0;
};

struct ScreenArea {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// The display the environment names, for a report: `display ":1"`, `Wayland
// display "wayland-0"`, or that none is named.
std::string namedDisplay();

// Bits per pixel of the first display's desktop mode; 0 when it cannot be read.
int32_t desktopBitsPerPixel();

// The top-left corner of the display's work area (the desktop without panels).
ScreenPoint desktopWorkAreaOrigin(int32_t displayIndex);

// The display's whole area in desktop coordinates; empty when it cannot be read.
ScreenArea desktopBounds(int32_t displayIndex);

// The modes the display offers. Every picture is 16 bits per pixel and is
// scaled onto the desktop, so each mode is listed at 16 bits whatever the
// desktop's own depth.
std::vector<DisplayMode> listDisplayModes(int32_t displayIndex);

}  // namespace vostrel::platform
