#pragma once

#include <cstdint>
#include <vector>

#include "audio/mixer.h"

namespace vostrel {

// A video's sound on its way to the device: converted samples waiting in a
// ring of fixed size that the audio callback empties. Heard from the moment
// it is made until it goes; what does not fit the ring is dropped, so a file
// whose sound runs far ahead of its pictures cannot fill memory.
class VideoSound : public MixerSource {
public:
  VideoSound(Mixer& mixer, const AudioDeviceFormat& format, int32_t capacityFrames);
  ~VideoSound() override;
  VideoSound(const VideoSound&) = delete;
  VideoSound& operator=(const VideoSound&) = delete;

  // Main thread: queues whole frames of the device's format; the frames taken.
  int32_t push(const int16_t* samples, int32_t frames);
  // Main thread: frames waiting to be heard, and frames the mixer took so far.
  int32_t queuedFrames();
  int64_t mixedFrames();

  // Audio thread, under the mixer's lock.
  void mixInto(int32_t* mix, int frames, const AudioDeviceFormat& format) override;

private:
  Mixer& mixer_;
  int32_t channels_;
  std::vector<int16_t> ring_;
  int32_t capacityFrames_;
  int32_t firstFrame_ = 0;
  int32_t queuedFrames_ = 0;
  int64_t mixedFrames_ = 0;
};

}  // namespace vostrel
