#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// 746 x 119, the bar shown while a scenario loads: the full bar at (0, 0)
// and the empty bar at (0, 60), each 746 x 59, a row of key colour between.
BmpImage drawProgressBarPicture();

}  // namespace vostrel::kit::art
