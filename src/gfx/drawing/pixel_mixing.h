#pragma once

#include <cstdint>

#include "gfx/colour_packing.h"

namespace vostrel {

// Colour mixing on the 5-bit components of display pixels: in 5-6-5 green is
// the upper five of its six bits, so a mixed 5-6-5 pixel has the lowest green
// bit 0 and a mixed 5-5-5 pixel has the top bit 0.

// Where red and green sit in each display layout (blue sits at bit 0). Known
// at compile time, so that the mixing loops stay in 16-bit lanes and vectorise.
struct Rgb565Layout {
  static constexpr uint16_t red = 11;
  static constexpr uint16_t green = 6;
};
struct Rgb555Layout {
  static constexpr uint16_t red = 10;
  static constexpr uint16_t green = 5;
};

// Runs `work` with the display's layout, chosen once per call, not per pixel.
template <typename Work>
decltype(auto) withDisplayLayout(Work&& work) {
  return displayRedShift == Rgb555Layout::red ? work(Rgb555Layout{}) : work(Rgb565Layout{});
}

// Each component as (weightA x a + weightB x b) >> shift, floored, packed as
// packPixelColour packs. The weights add up to 1 << shift, at most 16, so
// every sum fits 16 bits.
template <typename Layout>
inline uint16_t mixPixels(uint16_t a, uint16_t weightA, uint16_t b, uint16_t weightB, uint16_t shift) {
  const auto mix = [&](uint16_t at) {
    const auto componentA = static_cast<uint16_t>((a >> at) & 0x1F);
    const auto componentB = static_cast<uint16_t>((b >> at) & 0x1F);
    const auto sum = static_cast<uint16_t>(weightA * componentA + weightB * componentB);
    return static_cast<uint16_t>((sum >> shift) << at);
  };
  return static_cast<uint16_t>(mix(Layout::red) | mix(Layout::green) | mix(0));
}

// Blend levels run from 0 (all source) to 16 (all destination) in sixteenths.
inline constexpr uint16_t kBlendLevelShift = 4;
inline constexpr uint16_t kBlendLevelWhole = 1 << kBlendLevelShift;

// The source's weight at a blend level: levels 1 to 14 mix; any other level
// keeps only the destination, rewritten from its components.
inline uint16_t blendSourceWeight(int32_t level) {
  return level >= 1 && level <= 14 ? static_cast<uint16_t>(kBlendLevelWhole - level) : 0;
}

}  // namespace vostrel
