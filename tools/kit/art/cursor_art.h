#pragma once

#include <cstdint>
#include <vector>

#include "gfx/system/graphics_definitions.h"
#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The pointer shapes, side by side in one picture on the colour key: shape 1
// the arrow, 2 the pointing hand, 13 the cross-hair and 25 the magnifier.
// Below them, at (41 f + 2, 296), the eight 38 x 32 frames f of the selected
// hex's cursor: a hex outline of marching dashes, moved on by a dash each frame.
BmpImage drawCursorPicture();

// The cursor records of the definition file, numbered from 1 up to the
// highest shape; the shapes without art have no frames and cannot be chosen.
std::vector<CursorDefinition> cursorDefinitions(int32_t picture);

}  // namespace vostrel::kit::art
