#include "gfx/system/gamma_ramp.h"

namespace vostrel {

platform::GammaRamp gammaRampToLevel(uint16_t endLevel) {
  platform::GammaRamp ramp{};
  for (uint32_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<uint16_t>(i * endLevel / 255);
  return ramp;
}

uint16_t gammaStepLevel(uint16_t from, uint16_t to, int32_t step, int32_t steps) {
  return static_cast<uint16_t>(from + step * (int32_t{to} - int32_t{from}) / steps);
}

}  // namespace vostrel
