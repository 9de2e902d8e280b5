/*
 * Mixes sound effects from layers of noise and sine waves, then turns the sum into 16-bit samples.
 * The length is fixed when the signal is made by silence: the add functions only add to samples
 * already there, so a sound that would run past the end is cut off. toPcm comes last, since only
 * there is the sum brought back into range.
 */
#include "kit/sounds/sound_synthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vostrel::kit {

float NoiseSource::next() {
  // Unsigned wrap-around is part of the generator. The top 24 bits, 0 to 16777215, fit a float
  // exactly; divided by 8388608 and less 1 they give -1 to just under 1.
  state_ = state_ * 1664525U + 1013904223U;
  return static_cast<float>(state_ >> 8) / static_cast<float>(1U << 23) - 1.0f;
}

Signal silence(double seconds) { return Signal(static_cast<std::size_t>(seconds * kEffectRate), 0.0f); }

void addBurst(Signal& signal, double at, double level, double decaySeconds, float smoothing, uint32_t seed) {
  NoiseSource noise(seed);
  float smoothed = 0.0f;
  const std::size_t start = static_cast<std::size_t>(at * kEffectRate);
  for (std::size_t index = start; index < signal.size(); ++index) {
    const double time = static_cast<double>(index - start) / kEffectRate;
    smoothed += smoothing * (noise.next() - smoothed);
    // A few milliseconds of attack keep the start from clicking.
    const double attack = std::min(1.0, time / 0.004);
    // Smoothing also makes the noise quieter; dividing by its root makes up for most of that, so
    // smoothing must be above 0.
    signal[index] += static_cast<float>(level * attack * std::exp(-time / decaySeconds) * smoothed / std::sqrt(smoothing));
  }
}

void addSweep(Signal& signal, double at, double seconds, double fromHz, double toHz, double level) {
  const std::size_t start = static_cast<std::size_t>(at * kEffectRate);
  const std::size_t end = std::min(signal.size(), start + static_cast<std::size_t>(seconds * kEffectRate));
  double phase = 0.0;
  for (std::size_t index = start; index < end; ++index) {
    const double progress = static_cast<double>(index - start) / static_cast<double>(end - start);
    // The phase is summed step by step, because the sine of time times a changing frequency would
    // overshoot toHz.
    phase += 2.0 * std::numbers::pi * (fromHz + (toHz - fromHz) * progress) / kEffectRate;
    const double envelope = std::sin(std::numbers::pi * progress);
    signal[index] += static_cast<float>(level * envelope * std::sin(phase));
  }
}

void addTone(Signal& signal, double hz, double level) {
  for (std::size_t index = 0; index < signal.size(); ++index) {
    signal[index] += static_cast<float>(level * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(index) / kEffectRate));
  }
}

void addLoopRumble(Signal& signal, float smoothing, double level, int pulses, double pulseDepth, uint32_t seed) {
  NoiseSource noise(seed);
  Signal raw(signal.size());
  for (float& sample : raw) sample = noise.next();
  // A first pass round the circle settles the filter where the second,
  // heard one starts, which is where it ends.
  float smoothed = 0.0f;
  for (float sample : raw) smoothed += smoothing * (sample - smoothed);
  const double length = static_cast<double>(signal.size());
  for (std::size_t index = 0; index < signal.size(); ++index) {
    smoothed += smoothing * (raw[index] - smoothed);
    // The level falls from 1 to 1 - pulseDepth halfway through each pulse and is back at 1 at the
    // seam.
    const double swell = 1.0 - pulseDepth * 0.5 * (1.0 - std::cos(2.0 * std::numbers::pi * pulses * static_cast<double>(index) / length));
    signal[index] += static_cast<float>(level * swell * smoothed / std::sqrt(smoothing));
  }
}

std::vector<int16_t> toPcm(const Signal& signal, bool loops) {
  // 220 samples, about 10 ms, and at most half the signal, so the two fades never overlap. With 0
  // neither division below is reached.
  const std::size_t fade = loops ? 0 : std::min<std::size_t>(signal.size() / 2, kEffectRate / 100);
  std::vector<int16_t> pcm(signal.size());
  for (std::size_t index = 0; index < signal.size(); ++index) {
    double sample = signal[index];
    if (index < fade) sample *= static_cast<double>(index) / static_cast<double>(fade);
    if (signal.size() - index <= fade) sample *= static_cast<double>(signal.size() - index - 1) / static_cast<double>(fade);
    pcm[index] = static_cast<int16_t>(std::lrint(std::clamp(sample, -1.0, 1.0) * 32767.0));
  }
  return pcm;
}

}  // namespace vostrel::kit
