#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// 619 x 298: the ground of the information pop-up's pages, a dark plate in a
// thin frame. The pages write yellow, white, grey, cyan, green and red with a
// black shadow, from their corner to their foot, so the whole plate is one
// ground dark enough for each of them.
BmpImage drawInfoPageBackground();

}  // namespace vostrel::kit::art
