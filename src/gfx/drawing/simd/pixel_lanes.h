#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "gfx/drawing/simd/avx2_clones.h"

// Lane vectors are handed around by reference, and every function returning
// one is inlined into its loop, so no vector crosses a call and the warning
// that 32-byte vectors return differently with AVX does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace vostrel {

// Sixteen pixels side by side in one 32-byte vector (GCC's and clang's vector
// extension; two registers without AVX2), and what comparing two of them
// gives: all ones where it holds.
inline constexpr int32_t kPixelLanes = 16;
using PixelLanes = uint16_t __attribute__((vector_size(32)));
using LaneFlags = int16_t __attribute__((vector_size(32)));

// Thirty-two pixels in one 64-byte vector, for the AVX-512 paths.
inline constexpr int32_t kWidePixelLanes = 32;
using WidePixelLanes = uint16_t __attribute__((vector_size(64)));
using WideLaneFlags = int16_t __attribute__((vector_size(64)));

[[gnu::always_inline]] inline PixelLanes loadLanes(const uint16_t* pixels) {
  PixelLanes lanes;
  std::memcpy(&lanes, pixels, sizeof lanes);
  return lanes;
}

[[gnu::always_inline]] inline void storeLanes(uint16_t* pixels, const PixelLanes& lanes) {
  std::memcpy(pixels, &lanes, sizeof lanes);
}

// The pixel rules are written once for one pixel and for a lane vector, as
// generic lambdas, always inlined, taking both by reference; PixelType names
// the type they got.
template <typename Given>
using PixelType = std::remove_cvref_t<Given>;

// `whenTrue` where `take` holds and `whenFalse` elsewhere.
inline uint16_t pickPixels(bool take, uint16_t whenTrue, uint16_t whenFalse) { return take ? whenTrue : whenFalse; }

[[gnu::always_inline]] inline PixelLanes pickPixels(const LaneFlags& take, const PixelLanes& whenTrue,
                                                   const PixelLanes& whenFalse) {
  return take ? whenTrue : whenFalse;
}

[[gnu::always_inline]] inline WidePixelLanes pickPixels(const WideLaneFlags& take, const WidePixelLanes& whenTrue,
                                                       const WidePixelLanes& whenFalse) {
  return take ? whenTrue : whenFalse;
}

// A value the rules use, kept both as it is and in every lane, made once
// before the loops so that they do not rebuild the lanes for every run.
struct LaneConstant {
  explicit LaneConstant(uint16_t value) : one(value), lanes(PixelLanes{} + value) {}

  template <typename Pixels>
  [[gnu::always_inline]] Pixels as() const {
    if constexpr (std::is_same_v<Pixels, uint16_t>) {
      return one;
    } else if constexpr (std::is_same_v<Pixels, PixelLanes>) {
      return lanes;
    } else {
      // Wide lanes are built where they are used, inside the AVX-512 paths.
      return Pixels{} + one;
    }
  }

  uint16_t one;
  PixelLanes lanes;
};

}  // namespace vostrel
