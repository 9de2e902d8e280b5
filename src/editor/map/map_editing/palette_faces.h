#pragma once

#include <cstdint>

namespace vostrel {

// Builds the four looks of each entry of the palette into the entry
// button's cell of the page's buttons picture: a hex picture of what the
// entry paints, then three tinted copies (hover, pressed, disabled). The
// caller holds the display lock; an entry the open screen lacks is skipped.
void buildPaletteFaces(int16_t mode);
// The features palette's "Height =" entry, which shows the selected height.
inline constexpr int16_t kHeightEntry = 1;
void rebuildHeightFace();

}  // namespace vostrel
