#include "audio/video/frame_timeline.h"

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavutil/avutil.h>
}

namespace vostrel {

FrameTimeline::FrameTimeline(AVRational timeBase, AVRational pictureRate) {
  if (timeBase.num > 0 && timeBase.den > 0) secondsPerTick_ = av_q2d(timeBase);
  if (pictureRate.num > 0 && pictureRate.den > 0) {
    const double ms = 1000.0 * pictureRate.den / pictureRate.num;
    pictureMs_ = std::clamp<int64_t>(std::llround(std::min(ms, 1e6)), 1, kMaxPictureGapMs);
  }
}

int64_t FrameTimeline::dueOf(int64_t timestamp) {
  const int64_t next = lastDue_ ? *lastDue_ + pictureMs_ : 0;
  int64_t due = next;
  if (timestamp != AV_NOPTS_VALUE && secondsPerTick_ > 0) {
    // The first picture that has a timestamp anchors the others to it.
    if (!firstTimestamp_) {
      firstTimestamp_ = timestamp;
      anchorMs_ = next;
    }
    // In double: a hostile timestamp minus the first must not overflow.
    const double ms = anchorMs_ + (static_cast<double>(timestamp) - static_cast<double>(*firstTimestamp_)) *
                                      secondsPerTick_ * 1000.0;
    const int64_t previous = lastDue_.value_or(0);
    if (std::isfinite(ms)) {
      due = static_cast<int64_t>(
          std::clamp(ms, static_cast<double>(previous), static_cast<double>(previous + kMaxPictureGapMs)));
    }
  }
  lastDue_ = due;
  return due;
}

}  // namespace vostrel
