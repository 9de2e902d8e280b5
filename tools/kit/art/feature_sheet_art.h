#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The terrain-feature sheet: 38 x 32 hex cells at a 40-pixel column and
// 35-pixel row pitch. The cliff along hexside d (0 north, clockwise) is the
// cell at ((12 + d) x 40 + 1, 281): a dark rock edge with its ticks pointing
// into the hex. The rest is the colour key.
BmpImage drawFeatureSheet();

}  // namespace vostrel::kit::art
