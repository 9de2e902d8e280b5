#pragma once

#include <cstdint>
#include <string>

namespace vostrel::platform {

// A borderless window of the bitmap's size, centred on the screen, with the
// system cursor hidden: it blends in over `blendMs`, stays until at least
// `shownMs` have passed since the blend ended, then closes. Blocks
// throughout. False, and nothing shown, when the bitmap or the window
// cannot be had.
bool runSplashWindow(const std::string& bitmapHostPath, int32_t blendMs, int32_t shownMs);

}  // namespace vostrel::platform
