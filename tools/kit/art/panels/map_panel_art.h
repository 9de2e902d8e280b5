#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// Pictures laid over the map window.

// The briefing box: a 486 x 163 sheet of paper at (0, 0) with room for ten
// lines of text, and to its right an equal work area in the colour key in
// which the box is mixed with the map under it.
inline constexpr int kBriefingBoxWidth = 486;
inline constexpr int kBriefingBoxHeight = 163;
BmpImage drawBriefingBoxPicture();

// The frame of the panels that stand over the map's lower edge: 817 x 70,
// a bevelled rim round a colour-key middle.
BmpImage drawMapPanelFrame();

}  // namespace vostrel::kit::art
