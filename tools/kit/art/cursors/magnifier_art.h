#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The magnifier pointer's picture: at the left a 311 x 311 area into which the
// enlargement is stretched, at (311, 0) the 311 x 311 lens frame. The lens's
// inside takes the colour of pixel (470, 150) and its outside that of pixel
// (311, 0), the two colours the magnifier keys out in turn.
inline constexpr int kLensSide = 311;
BmpImage drawMagnifierPicture();

}  // namespace vostrel::kit::art
