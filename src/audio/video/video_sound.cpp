/*
 * Carries a video's samples from the main thread to the audio callback through a ring. push
 * appends behind the queued frames, and mixInto adds frames from the front into the mix and moves
 * the front on. Positions and counts are in frames, multiplied by the channel count only to reach
 * samples. push and the two counters take the mixer's lock themselves, while mixInto relies on its
 * caller holding it.
 */
#include "audio/video/video_sound.h"

#include <algorithm>
#include <mutex>

namespace vostrel {

VideoSound::VideoSound(Mixer& mixer, const AudioDeviceFormat& format, int32_t capacityFrames)
    : mixer_(mixer),
      channels_(std::max(format.channels, 1)),
      ring_(static_cast<size_t>(std::max(capacityFrames, 1)) * static_cast<size_t>(channels_)),
      capacityFrames_(std::max(capacityFrames, 1)) {
  // Comes last, when the ring is ready, because the audio thread may call mixInto from here on.
  mixer_.add(this);
}

VideoSound::~VideoSound() { mixer_.remove(this); }

int32_t VideoSound::push(const int16_t* samples, int32_t frames) {
  std::lock_guard<std::mutex> hold(mixer_.lock());
  const int32_t taken = std::clamp(capacityFrames_ - queuedFrames_, 0, std::max(frames, 0));
  // In a ring of 10 frames with the front at 8 and 5 queued, writing starts at 13 % 10 = 3.
  int32_t slot = (firstFrame_ + queuedFrames_) % capacityFrames_;
  for (int32_t left = taken; left > 0;) {
    // Up to the ring's end, then on from its start.
    const int32_t run = std::min(left, capacityFrames_ - slot);
    std::copy_n(samples, static_cast<size_t>(run) * channels_, ring_.data() + static_cast<size_t>(slot) * channels_);
    samples += static_cast<size_t>(run) * channels_;
    slot = (slot + run) % capacityFrames_;
    left -= run;
  }
  queuedFrames_ += taken;
  return taken;
}

int32_t VideoSound::queuedFrames() {
  std::lock_guard<std::mutex> hold(mixer_.lock());
  return queuedFrames_;
}

int64_t VideoSound::mixedFrames() {
  std::lock_guard<std::mutex> hold(mixer_.lock());
  return mixedFrames_;
}

void VideoSound::mixInto(int32_t* mix, int frames, const AudioDeviceFormat& format) {
  if (format.channels != channels_) return;
  int32_t wanted = std::min<int32_t>(std::max(frames, 0), queuedFrames_);
  mixedFrames_ += wanted;
  while (wanted > 0) {
    const int32_t run = std::min(wanted, capacityFrames_ - firstFrame_);
    addScaled(mix, ring_.data() + static_cast<size_t>(firstFrame_) * channels_, run, channels_, 1.0f);
    mix += static_cast<size_t>(run) * channels_;
    firstFrame_ = (firstFrame_ + run) % capacityFrames_;
    queuedFrames_ -= run;
    wanted -= run;
  }
}

}  // namespace vostrel
