#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/display/frame_staging.h"

namespace vostrel::test {

// A window that keeps what a video showed in it: each frame's size, the part
// it covered and its centre pixel. `afterShow` runs after each frame with the
// count shown so far, so that a test can act at a chosen frame.
class RecordingVideoWindow : public platform::FrameSink {
public:
  struct Shown {
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
    platform::FrameRect area;
    uint16_t centrePixel = 0;
  };

  bool show(const platform::StagedFrame& staged) override {
    Shown shown{staged.frameWidth, staged.frameHeight, staged.area, 0};
    const size_t centre = static_cast<size_t>(staged.area.h / 2) * static_cast<size_t>(staged.area.w) +
                          static_cast<size_t>(staged.area.w / 2);
    if (centre < staged.pixels.size()) shown.centrePixel = staged.pixels[centre];
    frames.push_back(shown);
    if (afterShow) afterShow(frames.size());
    return true;
  }

  std::vector<Shown> frames;
  std::function<void(size_t)> afterShow;
};

}  // namespace vostrel::test
