#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "audio/video/av_handles.h"
#include "platform/audio/audio_device.h"

namespace vostrel {

// Turns decoded sound into the device's format: signed 16-bit interleaved at
// its rate and channel count. Follows a stream whose format changes.
class SoundResampler {
public:
  explicit SoundResampler(const AudioDeviceFormat& device);
  ~SoundResampler();
  SoundResampler(const SoundResampler&) = delete;
  SoundResampler& operator=(const SoundResampler&) = delete;

  // The block's samples in the device's format, valid until the next call;
  // empty when the block cannot be converted. Null hands out what the
  // resampler still holds, at the end of the stream.
  std::span<const int16_t> convert(const AVFrame* block);

private:
  bool follow(const AVFrame& block);

  AudioDeviceFormat device_;
  av::ResamplerHandle resampler_;
  int inputFormat_ = AV_SAMPLE_FMT_NONE;
  int inputRate_ = 0;
  AVChannelLayout inputLayout_{};
  std::vector<int16_t> out_;
};

}  // namespace vostrel
