#pragma once

#include <cstdint>

namespace vostrel {

inline constexpr int32_t kDisplayLayout1024x768 = 0;
inline constexpr int32_t kDisplayLayout1280x1024 = 1;

// The screen layout the options chose; the start-up sets it before the
// graphics system is made. At the 1280 x 1024 layout the screen background
// and the screen's work picture take the screen's size when they load.
extern int32_t displayLayout;

// The whole hexes the map view shows in the current layout.
struct VisibleMapHexes {
  int columns = 0;
  int rows = 0;
};
inline VisibleMapHexes visibleMapHexes() {
  return displayLayout == kDisplayLayout1280x1024 ? VisibleMapHexes{35, 27} : VisibleMapHexes{27, 19};
}

}  // namespace vostrel
