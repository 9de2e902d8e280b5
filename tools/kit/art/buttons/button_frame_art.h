#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The button frames the screens compose their captioned, option and prompt
// buttons from: 1018 x 270, four columns of six frames each.
//
// Columns: captioned buttons at x 1 (226 wide), option buttons switched off
// at x 228 and switched on at x 540 (311 wide, with an unlit or lit lamp left
// of the caption), the prompt's buttons at x 852 (166 wide).
// Rows, 44 high at y 1 + 45 k: 0 the area the program composes a button in,
// 1 hover, 2 pressed, 3 disabled, 4 an overlay that is colour key except for
// the rim, 5 the normal frame, which the program blends over the background.
// A line of colour key runs between the frames.
BmpImage drawButtonFramePicture();

}  // namespace vostrel::kit::art
