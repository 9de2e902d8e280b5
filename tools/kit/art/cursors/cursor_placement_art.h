#pragma once

#include <cstdint>

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The placement cursor (shape 13) is built in the cursor picture while the
// game runs: each of its eight 41 x 36 frames f at (41 f, 80) gets the chosen
// asset's symbol with the selected hex cursor's marching outline, the 329 x 36
// strip at (0, 294), laid over it. The band of the frames (rows 43, 80 and
// 117, 329 wide) and the blank frames (332, 80) and (332, 117), which the
// drop-zone panel copies back over them, stay keyed; the 41 x 36 frame
// overlay at (332, 43) is a yellow edge, keyed inside.
inline constexpr int kPlacementCursorFrames = 8;
inline constexpr int kPlacementFramePitch = 41;
inline constexpr int kPlacementFrameWidth = 41;
inline constexpr int kPlacementFrameHeight = 36;
inline constexpr int kPlacementCursorRowY = 80;

// Draws the frame overlay.
void drawPlacementCursorParts(BmpImage& picture);

}  // namespace vostrel::kit::art
