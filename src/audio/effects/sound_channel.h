#pragma once

#include <array>
#include <memory>
#include <string>

#include "audio/effects/wave_cache.h"
#include "audio/mixer.h"

namespace vostrel {

inline constexpr int kSoundChannelSlots = 20;

// One effect playing in a slot of the sound manager.
struct SoundChannel {
  std::shared_ptr<const DeviceSamples> samples;
  std::string fileName;
  bool started = false;
  bool paused = false;
  bool looping = false;
  bool releaseWhenDone = true;
  int length = -1;  // bytes of the file's samples
  int pan = 0;      // -100 left .. 100 right
  int volume = 0;   // the play's volume as an attenuation; not heard

  // Shared with the audio callback: changed only under the mixer's lock.
  bool playing = false;
  int position = 0;  // frames of `samples` already heard
  float leftGain = 1.0f;
  float rightGain = 1.0f;
};

// The gains of a channel at an attenuation of hundredths of a decibel, its
// pan taking as much again off the far side.
void setChannelGains(SoundChannel& channel, int attenuation);

// Adds what the channel plays next into the mix; a channel that plays once
// stops at its end, a looping one starts again.
void mixSoundChannel(SoundChannel& channel, int32_t* mix, int frames, const AudioDeviceFormat& format);

// The manager's slots, heard as one source of the mixer.
struct SoundChannelSlots : MixerSource {
  std::array<std::unique_ptr<SoundChannel>, kSoundChannelSlots> channels;

  void mixInto(int32_t* mix, int frames, const AudioDeviceFormat& format) override;
};

}  // namespace vostrel
