#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>

#include "platform/display/display_window.h"

namespace vostrel {

// The red, green and blue end levels of the gamma ramps.
using GammaLevels = std::array<uint16_t, 3>;

// The time between the steps of a gradual gamma change.
inline constexpr std::chrono::milliseconds kGammaStepPause{40};

// A straight ramp from 0 up to `endLevel`: entry i is i x endLevel / 255.
platform::GammaRamp gammaRampToLevel(uint16_t endLevel);

// The end level after step `step` of `steps` on the way from `from` to `to`.
uint16_t gammaStepLevel(uint16_t from, uint16_t to, int32_t step, int32_t steps);

// Takes the levels from `from` to `to` in duration / 40 steps, each handed to
// `apply` and followed by `pause` (40 ms) except the last; with at most one
// step, `to` at once. The pause is a parameter so that tests need not wait.
// `from` is a copy: `apply` may change the levels it came from.
void stepGammaLevels(GammaLevels from, const GammaLevels& to, int32_t duration,
                     const std::function<void(const GammaLevels&)>& apply,
                     const std::function<void(std::chrono::milliseconds)>& pause);

}  // namespace vostrel
