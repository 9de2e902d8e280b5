/*
 * Sums the sound of the added sources into one device buffer. The device's callback calls mix,
 * which has each source add itself to a 32-bit sum and then clips the result to 16 bits. One mutex
 * guards the source list and is held through the whole mix, so adding or removing a source waits
 * until a running callback is done.
 */
#include "audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace vostrel {

float gainOfAttenuation(int hundredthsOfDb) {
  if (hundredthsOfDb <= -10000) return 0.0f;
  if (hundredthsOfDb >= 0) return 1.0f;
  // Decibels of amplitude: -600 gives 10 to the power -0.3, about 0.5.
  return static_cast<float>(std::pow(10.0, hundredthsOfDb / 2000.0));
}

void addScaled(int32_t* mix, const int16_t* samples, int frames, int channels, float gain) {
  if (gain <= 0.0f || frames <= 0 || channels <= 0) return;
  const std::size_t count = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
  // Full gain, and anything above it, adds the samples unchanged and skips the float work.
  if (gain >= 1.0f) {
    for (std::size_t i = 0; i < count; ++i) mix[i] += samples[i];
    return;
  }
  for (std::size_t i = 0; i < count; ++i) mix[i] += static_cast<int32_t>(std::lrint(samples[i] * gain));
}

void Mixer::add(MixerSource* source) {
  std::lock_guard<std::mutex> hold(lock_);
  // A source added twice would be heard twice as loud, so a duplicate is ignored.
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void Mixer::remove(MixerSource* source) {
  std::lock_guard<std::mutex> hold(lock_);
  sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

void Mixer::mix(int16_t* out, int frames, const AudioDeviceFormat& format) {
  std::lock_guard<std::mutex> hold(lock_);
  if (sources_.empty() || frames <= 0 || format.channels <= 0) return;
  const std::size_t count = static_cast<std::size_t>(frames) * static_cast<std::size_t>(format.channels);
  // Grows once to the device's period and is reused by every later callback.
  if (sum_.size() < count) sum_.resize(count);
  std::fill_n(sum_.begin(), count, 0);
  for (MixerSource* source : sources_) source->mixInto(sum_.data(), frames, format);
  constexpr int32_t lowest = std::numeric_limits<int16_t>::min();
  constexpr int32_t highest = std::numeric_limits<int16_t>::max();
  // Clipping waits for the full sum: 20000 + 20000 - 10000 stays 30000, while 30000 + 10000
  // becomes 32767.
  for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<int16_t>(std::clamp(sum_[i], lowest, highest));
}

Mixer& audioMixer() {
  // Never destroyed: the device's callback may still run while statics go.
  static Mixer* mixer = new Mixer;
  return *mixer;
}

bool startAudioOutput() {
  return openAudioDevice([](int16_t* samples, int frames) {
    audioMixer().mix(samples, frames, audioDeviceFormat());
  });
}

}  // namespace vostrel
