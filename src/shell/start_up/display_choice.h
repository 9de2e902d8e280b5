#pragma once

#include <cstdint>

namespace vostrel {

// The graphics system's display modes the program starts in.
inline constexpr int32_t kDisplayMode1024x768 = 2;
inline constexpr int32_t kDisplayMode1280x1024 = 3;

struct DisplayChoice {
  int32_t displayMode = kDisplayMode1024x768;
  bool windowed = false;
  int32_t layout = 0;  // the display layout the screens use
};

// What the developer marker files, the start on an e-mail game and the
// resolution switch ask for. The window markers win; a game started from
// e-mail runs full screen in the layout the switch chose; otherwise full
// screen at 1024 x 768.
DisplayChoice chooseDisplay(bool windowedLayoutMarker, bool startOnEmail, bool windowMarker,
                            int16_t resolutionSwitch);

// The same with the markers looked up in the current folder and the switch
// read from the display switches.
DisplayChoice chooseStartDisplay(bool startOnEmail);

}  // namespace vostrel
