/*
 * Turns a percent into a logarithmic attenuation; 50 gives -1505 and 10 gives -5000.
 */
#include "audio/attenuation.h"

#include <cmath>

namespace vostrel {

int attenuationOfPercent(int percent) {
  // The logarithm has no finite value at 0.
  if (percent < 1) return -10000;
  return static_cast<int>(std::log10(static_cast<double>(percent)) / std::log10(100.0) * 10000.0 - 10000.0);
}

}  // namespace vostrel
