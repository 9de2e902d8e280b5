#pragma once

#include <cstdint>
#include <vector>

namespace vostrel::test {

// The desktop's picture: 0xRRGGBB pixels row by row.
struct DesktopPicture {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;
};

// The X server's root window as it stands, read over a connection of its
// own: what a person sees, whatever SDL believes about its window. False
// without an X display.
bool readDesktop(DesktopPicture& desktop);

}  // namespace vostrel::test
