#pragma once

#include <cstdint>
#include <string>

namespace vostrel::platform {

enum class SplashEnd {
  notShown,   // the bitmap or the window could not be had
  shown,      // shown for its whole time
  quitAsked,  // the program was asked to end meanwhile (a signal, the desktop closing it)
};

// A borderless window of the bitmap's size, centred on the screen, with the
// system cursor hidden: it blends in over `blendMs`, stays until at least
// `shownMs` have passed since the blend ended, then closes. Blocks
// throughout, unless the program is asked to end.
SplashEnd runSplashWindow(const std::string& bitmapHostPath, int32_t blendMs, int32_t shownMs);

}  // namespace vostrel::platform
