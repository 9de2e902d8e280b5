#pragma once

#include <cstdint>

#include "gfx/colour_packing.h"
#include "gfx/drawing/simd/pixel_lanes.h"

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
// every sum fits 16 bits. `Pixels` is one pixel or a lane vector, and the
// weights are single values or lanes of them.
template <typename Layout, typename Pixels, typename Weight>
[[gnu::always_inline]] inline Pixels mixPixels(const Pixels& a, const Weight& weightA, const Pixels& b,
                                               const Weight& weightB, uint16_t shift) {
  const auto mix = [&](uint16_t at) __attribute__((always_inline)) -> Pixels {
    const auto field = static_cast<uint16_t>(0x1F << at);
    // A field whose weighted sum still fits 16 bits is weighted where it
    // stands: the same floor, without shifting it down and back.
    if (at + shift + 5 <= 16) {
      const Pixels sum = weightA * (a & field) + weightB * (b & field);
      return (sum >> shift) & field;
    }
    // A field at the top needs no mask once shifted down.
    const bool top = at + 5 >= 16;
    const Pixels componentA = top ? Pixels(a >> at) : Pixels((a >> at) & 0x1F);
    const Pixels componentB = top ? Pixels(b >> at) : Pixels((b >> at) & 0x1F);
    const Pixels sum = weightA * componentA + weightB * componentB;
    return (sum >> shift) << at;
  };
  return mix(Layout::red) | mix(Layout::green) | mix(0);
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
