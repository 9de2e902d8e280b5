#pragma once

#include <cstdint>
#include <vector>

namespace vostrel::kit {

// Mono samples in -1..1 at the effects' rate, mixed by adding; turned into
// 16-bit PCM at the end.
inline constexpr int kEffectRate = 22050;
using Signal = std::vector<float>;

// The same numbers for the same seed on every build.
class NoiseSource {
public:
  explicit NoiseSource(uint32_t seed) : state_(seed * 2654435761U + 1U) {}
  // Uniform in -1..1.
  float next();

private:
  uint32_t state_;
};

Signal silence(double seconds);
// Lowpassed noise whose level falls from `level` with `decaySeconds` as its
// time constant, starting at `at` seconds: a shot, a blast, a splash.
void addBurst(Signal& signal, double at, double level, double decaySeconds, float smoothing, uint32_t seed);
// A tone falling (or rising) from `fromHz` to `toHz` over `seconds`.
void addSweep(Signal& signal, double at, double seconds, double fromHz, double toHz, double level);
// A sine of `hz` over the whole signal; for a loop, hz times the length in
// seconds must be whole, so that the wave meets itself at the seam.
void addTone(Signal& signal, double hz, double level);
// Noise smoothed around the signal as a circle, so a loop meets its start
// without a step, at a level that swells `pulses` times over the length.
void addLoopRumble(Signal& signal, float smoothing, double level, int pulses, double pulseDepth, uint32_t seed);
// 16-bit PCM, clipped; a short fade in and out unless the sound loops.
std::vector<int16_t> toPcm(const Signal& signal, bool loops);

}  // namespace vostrel::kit
