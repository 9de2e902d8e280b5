#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/audio/audio_device.h"

namespace vostrel {

// The gain of an attenuation in hundredths of a decibel: 0 is 1, every
// -2000 divides by ten, -10000 or less is silence; never above 1.
float gainOfAttenuation(int hundredthsOfDb);

// Adds `frames` frames of device-format samples into a mix at `gain`.
void addScaled(int32_t* mix, const int16_t* samples, int frames, int channels, float gain);

// Something heard through the one device: the effect channels, the music
// stream, a video's sound.
class MixerSource {
public:
  virtual ~MixerSource() = default;
  // On the audio thread, with the mixer's lock held: adds up to `frames`
  // frames of the device's format into `mix`, at the source's own gain.
  virtual void mixInto(int32_t* mix, int frames, const AudioDeviceFormat& format) = 0;
};

// Mixes every added source into the device's buffer, clipping the sum.
class Mixer {
public:
  void add(MixerSource* source);
  // After remove returns, the source is no longer called.
  void remove(MixerSource* source);
  // The device's fill: silent when no source is added.
  void mix(int16_t* out, int frames, const AudioDeviceFormat& format);
  // Held by the main thread while it changes what a source's mixInto reads.
  std::mutex& lock() { return lock_; }

private:
  std::mutex lock_;
  std::vector<MixerSource*> sources_;
  std::vector<int32_t> sum_;
};

// The program's one mixer.
Mixer& audioMixer();
// Opens the device with the mixer as its fill (first use only); false when no
// device opens.
bool startAudioOutput();

}  // namespace vostrel
