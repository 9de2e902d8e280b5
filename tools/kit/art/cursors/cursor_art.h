#pragma once

#include <cstdint>
#include <vector>

#include "gfx/system/graphics_definitions.h"
#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The pointer shapes in one picture on the colour key. Along the top, 24 x 24
// each: shape 1 the arrow, 2 the pointing hand, then the map's action shapes
// (cursor_action_art.h); the placement panel's pointers 38 to 40 in a row at
// y = 190. The editor's shapes 17 to 24 have 44 x 44 frames side by side
// from (0, 690), the shape in each frame's top-left 24 x 24 and a blank copy
// of each frame 44 pixels below it, from which the map editing page draws the
// armed tool's preview into the frame. At (41 f + 2, 296) the
// eight 38 x 32 frames f of the selected hex's cursor: a hex outline of
// marching dashes, moved on by a dash each frame. The artillery sights'
// frames and their blank copies lie where the map pointer redraws them
// (cursor_artillery_art.h). The band from y = 43 to 153 left of x = 374 holds
// the placement cursor (13), which the game builds there
// (cursor_placement_art.h). The 136 x 14 frame of shape 16 at (172, 226)
// is left free for the name label the objectives page draws into it.
BmpImage drawCursorPicture();

// The cursor records of the definition file, numbered from 1 up to the
// highest shape; the shapes without art have no frames and cannot be chosen.
// The magnifier (25) is the lens drawn into `magnifierPicture`.
std::vector<CursorDefinition> cursorDefinitions(int32_t picture, int32_t magnifierPicture);

}  // namespace vostrel::kit::art
