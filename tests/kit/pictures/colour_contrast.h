#pragma once

#include <cmath>
#include <cstdint>

namespace vostrel::test {

// Relative luminance of a 0xRRGGBB colour, as contrast ratios are reckoned.
inline double luminance(uint32_t rgb) {
  const auto channel = [](uint32_t value) {
    const double c = static_cast<double>(value & 0xFF) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(rgb >> 16) + 0.7152 * channel(rgb >> 8) + 0.0722 * channel(rgb);
}

// The contrast ratio of two colours, 1 to 21, whichever is lighter.
inline double contrastRatio(uint32_t first, uint32_t second) {
  const double a = luminance(first);
  const double b = luminance(second);
  return a > b ? (a + 0.05) / (b + 0.05) : (b + 0.05) / (a + 0.05);
}

}  // namespace vostrel::test
