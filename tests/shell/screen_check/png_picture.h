#pragma once

// A picture of the display written as a PNG file, for the gallery of screens.

#include <cstdint>
#include <vector>

#include "gfx/pictures/picture_surface.h"

namespace vostrel::test {

// The whole picture as an 8-bit RGB PNG; empty when it has no pixels or
// cannot be compressed.
std::vector<uint8_t> encodePng(const PictureSurface& picture);

}  // namespace vostrel::test
