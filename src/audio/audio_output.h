#pragma once

#include "audio/mixer.h"
#include "platform/audio/audio_device.h"

namespace vostrel {

// Where the sound objects play: the one device and its mixer. Tests install a
// manual output whose mixer they run themselves, so that nothing plays on a
// thread of its own.
class AudioOutput {
public:
  virtual ~AudioOutput() = default;
  // Opens the output on first use; false when there is none.
  virtual bool open() = 0;
  // The format the mixer's sources must give.
  virtual AudioDeviceFormat format() const = 0;
  virtual Mixer& mixer() = 0;
};

// The sound device and the program's one mixer.
class DeviceAudioOutput : public AudioOutput {
public:
  bool open() override { return startAudioOutput(); }
  AudioDeviceFormat format() const override { return audioDeviceFormat(); }
  Mixer& mixer() override { return audioMixer(); }
};

AudioOutput& audioOutput();
// Null puts the device back.
void installAudioOutput(AudioOutput* output);

}  // namespace vostrel
