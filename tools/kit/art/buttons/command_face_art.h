#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The unit commands' faces in the main buttons picture, 27 x 27 with their
// looks 28 apart. A command that the bar may show in its second look (the
// face one row lower) has a fifth row, so that the second look has all four
// looks too. Column 468, rows 1 + 28 k (k 0 to 4), holds the keyed mark laid
// over a command button that undoes its last order.
void drawCommandFaces(BmpImage& picture);

}  // namespace vostrel::kit::art
