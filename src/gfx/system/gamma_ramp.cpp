/*
 * Computes straight gamma ramps and moves three channel levels to a target in timed steps.
 * stepGammaLevels does the timing and asks gammaStepLevel for each channel; turning the levels
 * into ramps is left to `apply`.
 */
#include "gfx/system/gamma_ramp.h"

namespace vostrel {

platform::GammaRamp gammaRampToLevel(uint16_t endLevel) {
  platform::GammaRamp ramp{};
  for (uint32_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<uint16_t>(i * endLevel / 255);
  return ramp;
}

uint16_t gammaStepLevel(uint16_t from, uint16_t to, int32_t step, int32_t steps) {
  // Multiplying before dividing keeps the fraction: step 1 of 4 from 65535 to 0 gives 65535 -
  // 16383 = 49152.
  return static_cast<uint16_t>(from + step * (int32_t{to} - int32_t{from}) / steps);
}

void stepGammaLevels(GammaLevels from, const GammaLevels& to, int32_t duration,
                     const std::function<void(const GammaLevels&)>& apply,
                     const std::function<void(std::chrono::milliseconds)>& pause) {
  const auto steps = static_cast<int32_t>(duration / kGammaStepPause.count());
  if (steps <= 1) {
    apply(to);
    return;
  }
  for (int32_t step = 1; step <= steps; ++step) {
    GammaLevels levels{};
    for (size_t channel = 0; channel < levels.size(); ++channel) {
      levels[channel] = gammaStepLevel(from[channel], to[channel], step, steps);
    }
    apply(levels);
    if (step < steps) pause(kGammaStepPause);
  }
}

}  // namespace vostrel
