#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "audio/video/video_clock.h"
#include "support/stand_ins/manual_audio_output.h"

namespace vostrel::test {

// A video clock that jumps to every deadline at once and, standing in for
// the sound device, plays the passed time's frames of a manual output: a
// video plays in no time, its sound in step with its pictures. Installed
// while it lives.
class SteppedVideoClock : public VideoClock {
public:
  explicit SteppedVideoClock(ManualAudioOutput& output) : output_(output) { installVideoClock(this); }
  ~SteppedVideoClock() override { installVideoClock(nullptr); }
  SteppedVideoClock(const SteppedVideoClock&) = delete;
  SteppedVideoClock& operator=(const SteppedVideoClock&) = delete;

  uint32_t now() override { return now_; }

  void waitUntil(uint32_t deadline) override {
    if (static_cast<int32_t>(deadline - now_) <= 0) return;
    now_ = deadline;
    const AudioDeviceFormat format = output_.format();
    const int64_t due = int64_t{static_cast<uint32_t>(now_ - kStart)} * format.samplesPerSecond / 1000;
    const auto frames = static_cast<int>(due - framesPlayed_);
    if (frames <= 0) return;
    framesPlayed_ = due;
    const std::vector<int16_t> heard = output_.play(frames);
    for (size_t frame = 0; frame < static_cast<size_t>(frames); ++frame) {
      const auto first = heard.begin() + static_cast<ptrdiff_t>(frame * format.channels);
      if (std::any_of(first, first + format.channels, [](int16_t sample) { return sample != 0; })) ++soundFrames;
    }
  }

  // Frames the output played that were not silent.
  int64_t soundFrames = 0;

private:
  static constexpr uint32_t kStart = 5000;
  ManualAudioOutput& output_;
  uint32_t now_ = kStart;
  int64_t framesPlayed_ = 0;
};

}  // namespace vostrel::test
