#pragma once

#include <cstdint>
#include <vector>

#include "audio/audio_output.h"

namespace vostrel {

// An output the test drives: nothing plays until the test calls play, which
// runs the mixer as one device callback would. Installed while it lives.
class ManualAudioOutput : public AudioOutput {
public:
  explicit ManualAudioOutput(AudioDeviceFormat format = AudioDeviceFormat{44100, 2}, bool opens = true)
      : format_(format), opens_(opens) {
    installAudioOutput(this);
  }
  ~ManualAudioOutput() override { installAudioOutput(nullptr); }
  ManualAudioOutput(const ManualAudioOutput&) = delete;
  ManualAudioOutput& operator=(const ManualAudioOutput&) = delete;

  bool open() override {
    ++opens;
    return opens_;
  }
  AudioDeviceFormat format() const override { return format_; }
  Mixer& mixer() override { return mixer_; }

  // One callback's worth of `frames` frames, as the device would hear it.
  std::vector<int16_t> play(int frames) {
    std::vector<int16_t> out(static_cast<std::size_t>(frames * format_.channels), 0);
    mixer_.mix(out.data(), frames, format_);
    return out;
  }

  int opens = 0;

private:
  AudioDeviceFormat format_;
  bool opens_;
  Mixer mixer_;
};

}  // namespace vostrel
