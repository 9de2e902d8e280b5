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

// Blend levels run from 0 (all source) to 16 (all destination) in sixteenths.
inline constexpr uint16_t kBlendLevelShift = 4;
inline constexpr uint16_t kBlendLevelWhole = 1 << kBlendLevelShift;

// Whether a 5-bit field at bit `at`, weighted, still fits 16 bits where it
// stands: it is then weighted in place, the same floor without shifting it
// down and back.
constexpr bool weightedInPlace(uint16_t at, uint16_t shift) { return at + shift + 5 <= 16; }

// The field at bit `at` as it is weighted: in place, or shifted down (a field
// at the top needs no mask once shifted down).
template <typename Pixels>
[[gnu::always_inline]] inline Pixels fieldToWeight(const Pixels& pixels, uint16_t at, uint16_t shift) {
  if (weightedInPlace(at, shift)) return pixels & static_cast<uint16_t>(0x1F << at);
  return at + 5 >= 16 ? Pixels(pixels >> at) : Pixels((pixels >> at) & 0x1F);
}

// (weightA x a's field + weightedB) >> shift, floored and placed in the field,
// where weightedB is the other pixel's field as weighted, times its weight. The
// weights add up to 1 << shift, at most 16, so every sum fits 16 bits.
template <typename Pixels, typename Weight>
[[gnu::always_inline]] inline Pixels mixField(const Pixels& a, const Weight& weightA, const Pixels& weightedB,
                                              uint16_t at, uint16_t shift) {
  const Pixels sum = weightA * fieldToWeight(a, at, shift) + weightedB;
  // At bit 0 the floored sum is the field already, at most 31: nothing lies
  // below it to clear, and it never reaches the next field.
  if (at == 0) return sum >> shift;
  if (weightedInPlace(at, shift)) return (sum >> shift) & static_cast<uint16_t>(0x1F << at);
  return (sum >> shift) << at;
}

// A lane's bits read as a signed 16-bit number and shifted right, the sign
// copied down: a floor, also for the negative.
inline uint16_t shiftRightSigned(uint16_t pixel, uint16_t shift) {
  return static_cast<uint16_t>(static_cast<int16_t>(pixel) >> shift);
}
[[gnu::always_inline]] inline PixelLanes shiftRightSigned(const PixelLanes& pixels, uint16_t shift) {
  return reinterpret_cast<PixelLanes>(reinterpret_cast<LaneFlags>(pixels) >> shift);
}
[[gnu::always_inline]] inline WidePixelLanes shiftRightSigned(const WidePixelLanes& pixels, uint16_t shift) {
  return reinterpret_cast<WidePixelLanes>(reinterpret_cast<WideLaneFlags>(pixels) >> shift);
}

// Each component as (weightA x a + (2^shift - weightA) x b) >> shift, floored,
// packed as packPixelColour packs. `Pixels` is one pixel or a lane vector,
// and the weight a single value or lanes of it, at most 2^shift. Worked out as
// b + ((a - b) x weightA) >> shift, the same floor with one multiplication
// instead of two: 16-bit lanes hold the signed difference, times the weight,
// for a field in place when it ends at least `shift` + 1 bits below the top;
// a higher field is shifted down first.
template <typename Layout, typename Pixels, typename Weight>
[[gnu::always_inline]] inline Pixels mixPixels(const Pixels& a, const Weight& weightA, const Pixels& b,
                                               uint16_t shift) {
  const auto mix = [&](uint16_t at) __attribute__((always_inline)) -> Pixels {
    if (at + shift + 5 <= 15) {
      const auto mask = static_cast<uint16_t>(0x1F << at);
      const Pixels fieldA = a & mask;
      const Pixels fieldB = b & mask;
      const Pixels step = shiftRightSigned(Pixels(weightA * Pixels(fieldA - fieldB)), shift);
      // Below the field lies the fraction the floor drops.
      const Pixels floored = at == 0 ? step : Pixels(step & static_cast<uint16_t>(0xFFFF << at));
      return Pixels(fieldB + floored);
    }
    const Pixels fieldA = at + 5 >= 16 ? Pixels(a >> at) : Pixels((a >> at) & 0x1F);
    const Pixels fieldB = at + 5 >= 16 ? Pixels(b >> at) : Pixels((b >> at) & 0x1F);
    return Pixels(Pixels(fieldB + shiftRightSigned(Pixels(weightA * Pixels(fieldA - fieldB)), shift)) << at);
  };
  return mix(Layout::red) | mix(Layout::green) | mix(0);
}

// One colour's side of a blend-level mix with many pixels, weighted once:
// each of its fields times its weight, kept in every lane.
template <typename Layout>
struct WeightedColour {
  WeightedColour(uint16_t colour, uint16_t weight)
      : red(weightedField(colour, weight, Layout::red)),
        green(weightedField(colour, weight, Layout::green)),
        blue(weightedField(colour, weight, 0)) {}

  static uint16_t weightedField(uint16_t colour, uint16_t weight, uint16_t at) {
    return static_cast<uint16_t>(weight * fieldToWeight(colour, at, kBlendLevelShift));
  }

  LaneConstant red;
  LaneConstant green;
  LaneConstant blue;
};

// The same as mixPixels with the colour as b and kBlendLevelShift, from the
// colour weighted beforehand: a sum of two products, one of them known.
template <typename Layout, typename Pixels, typename Weight>
[[gnu::always_inline]] inline Pixels mixPixelsWithColour(const Pixels& a, const Weight& weightA,
                                                         const WeightedColour<Layout>& colour) {
  return mixField(a, weightA, colour.red.template as<Pixels>(), Layout::red, kBlendLevelShift) |
         mixField(a, weightA, colour.green.template as<Pixels>(), Layout::green, kBlendLevelShift) |
         mixField(a, weightA, colour.blue.template as<Pixels>(), 0, kBlendLevelShift);
}

// The source's weight at a blend level: levels 1 to 14 mix; any other level
// keeps only the destination, rewritten from its components.
inline uint16_t blendSourceWeight(int32_t level) {
  return level >= 1 && level <= 14 ? static_cast<uint16_t>(kBlendLevelWhole - level) : 0;
}

}  // namespace vostrel
