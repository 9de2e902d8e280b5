#pragma once

#include <cstdint>
#include <optional>

extern "C" {
#include <libavutil/rational.h>
}

namespace vostrel {

// Longest a picture stays before the next is due, however far apart a file's
// timestamps claim they are.
inline constexpr int64_t kMaxPictureGapMs = 1000;
inline constexpr int64_t kDefaultPictureMs = 40;

// When each picture of a stream is due, in milliseconds from the first, from
// timestamps that a file may have wrong: a missing one follows its
// predecessor by one picture's time, and none goes back in time or leaps
// ahead by more than kMaxPictureGapMs.
class FrameTimeline {
public:
  // The stream's time base and its picture rate (either may be unknown: 0/0).
  FrameTimeline(AVRational timeBase, AVRational pictureRate);

  // The due time of the next picture, whose timestamp is `timestamp`
  // (AV_NOPTS_VALUE when unknown).
  int64_t dueOf(int64_t timestamp);
  // How long one picture shows.
  int64_t pictureMs() const { return pictureMs_; }

private:
  double secondsPerTick_ = 0;
  int64_t pictureMs_ = kDefaultPictureMs;
  std::optional<int64_t> firstTimestamp_;
  int64_t anchorMs_ = 0;
  std::optional<int64_t> lastDue_;
};

}  // namespace vostrel
