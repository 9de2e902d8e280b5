#pragma once

#include <cstdint>

namespace vostrel {

// The progress bar picture: the full bar at (0, 0), the empty one at (0, 60).
inline constexpr int32_t kProgressBarPicture = 35;
inline constexpr int32_t kProgressBarWidth = 746;
inline constexpr int32_t kProgressBarHeight = 59;
inline constexpr int32_t kEmptyProgressBarY = 60;

// Shows the bar at `percent` (0 to 100) on the screen while a scenario loads.
// 0 loads its picture and shows the bar from then on when that worked; 100
// unloads the picture. Nothing without a graphics system.
void drawLoadProgressBar(int32_t percent);

}  // namespace vostrel
