#pragma once

#include <cstdint>

#include "audio/video/av_handles.h"
#include "platform/display/frame_staging.h"

namespace vostrel {

// Stretches decoded pictures over the whole screen in the display's 5-6-5
// pixels, as the video window covers the program's window.
class ScreenScaler {
public:
  ScreenScaler(int32_t screenWidth, int32_t screenHeight);

  // The picture as a whole-screen staged frame; false when it cannot be
  // converted (the screen's or the picture's size or format is unusable).
  bool scale(const AVFrame& picture, platform::StagedFrame& screen);

private:
  int32_t width_;
  int32_t height_;
  av::ScalerHandle scaler_;
};

}  // namespace vostrel
