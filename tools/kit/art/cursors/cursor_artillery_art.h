#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The artillery pointers' frames in the cursor picture, 32 x 33 on a
// 33-pixel pitch. The map pointer draws them afresh for every hex from blank
// copies kept beside them: the to-hit symbols into the twelve frames of the
// target sight (shape 27), the distance into the four frames that the
// out-of-range sight (31, distance top right) and the too-close sight (30,
// distance of the nearest own unit lower left) share.
inline constexpr int kArtilleryFrameWidth = 32;
inline constexpr int kArtilleryFrameHeight = 33;
inline constexpr int kArtilleryFramePitch = 33;

struct ArtilleryFrames {
  int x;  // the first frame's corner
  int y;
  int count;
  int hotX;  // the sight's centre in a frame
  int hotY;
};
inline constexpr ArtilleryFrames kTargetSightFrames{1, 549, 12, 16, 16};
inline constexpr ArtilleryFrames kOutOfRangeFrames{133, 586, 4, 11, 21};
inline constexpr ArtilleryFrames kTooCloseFrames{133, 586, 4, 21, 11};

// The frames, their blank copies (the strips at (0, 154), (0, 656) and
// (264, 620)), and the out-of-range look in the shared frames.
void drawArtilleryFrames(BmpImage& picture);

}  // namespace vostrel::kit::art
