#pragma once

#include <cstdint>

#include "platform/display_window.h"

namespace vostrel {

// A straight ramp from 0 up to `endLevel`: entry i is i x endLevel / 255.
platform::GammaRamp gammaRampToLevel(uint16_t endLevel);

// The end level after step `step` of `steps` on the way from `from` to `to`.
uint16_t gammaStepLevel(uint16_t from, uint16_t to, int32_t step, int32_t steps);

}  // namespace vostrel
