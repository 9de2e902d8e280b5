#pragma once

#include <immintrin.h>

#include <array>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "gfx/drawing/hexes/hex_mask.h"
#include "gfx/drawing/pixels/pixel_runs.h"
#include "gfx/drawing/simd/avx512_support.h"

namespace vostrel {

// A hex rule keyed by its source: wherever the source pixel is the key the
// destination stays, and elsewhere it becomes value(s), or value(s, d) for a
// value that needs the destination too.
template <typename Value>
struct SourceKeyed {
  static constexpr bool kFromSourceOnly = std::is_invocable_v<const Value&, const uint16_t&>;

  LaneConstant key;
  Value value;

  template <typename Pixels>
  [[gnu::always_inline]] Pixels valueOf(const Pixels& s, const Pixels& d) const {
    if constexpr (kFromSourceOnly) {
      return value(s);
    } else {
      return value(s, d);
    }
  }

  template <typename Pixels>
  [[gnu::always_inline]] Pixels operator()(const Pixels& s, const Pixels& d) const {
    return pickPixels(s == key.as<Pixels>(), d, valueOf(s, d));
  }
};

template <typename Value>
SourceKeyed(LaneConstant, Value) -> SourceKeyed<Value>;

// Whether a rule writes only pixels worked out from the source alone, so that
// it need not read the destination at all.
template <typename Rule>
inline constexpr bool kWritesFromSourceOnly = false;
template <typename Value>
inline constexpr bool kWritesFromSourceOnly<SourceKeyed<Value>> = SourceKeyed<Value>::kFromSourceOnly;

// Whether a rule reads the destination: a keyed rule keeps it under the
// key, while a plain copy only writes it.
template <typename Rule>
inline constexpr bool kReadsDestination = false;
template <typename Value>
inline constexpr bool kReadsDestination<SourceKeyed<Value>> = true;

// Where lanes are the key, as a mask register.
[[gnu::always_inline]] inline VOSTREL_FOR_AVX512_WORDS __mmask32 keyMask(const WidePixelLanes& pixels, uint16_t key) {
  return _mm512_cmpeq_epi16_mask(reinterpret_cast<__m512i>(pixels), _mm512_set1_epi16(static_cast<int16_t>(key)));
}
[[gnu::always_inline]] inline VOSTREL_FOR_AVX512_WORDS __mmask16 keyMask(const PixelLanes& pixels, uint16_t key) {
  return _mm256_cmpeq_epi16_mask(reinterpret_cast<__m256i>(pixels), _mm256_set1_epi16(static_cast<int16_t>(key)));
}

// Consecutive rows of the hex mask whose runs take the same number of lane
// vectors, the last vector of a run overlapping the one before it.
struct HexRowBand {
  int32_t first = 0;
  int32_t end = 0;
  int32_t vectors = 0;
};

constexpr int32_t vectorsOverRun(int32_t run) { return (run + kPixelLanes - 1) / kPixelLanes; }

constexpr size_t hexRowBandCount() {
  size_t bands = 1;
  for (size_t row = 1; row < hexMask.size(); ++row) {
    if (vectorsOverRun(hexMask[row].run) != vectorsOverRun(hexMask[row - 1].run)) ++bands;
  }
  return bands;
}

constexpr std::array<HexRowBand, hexRowBandCount()> hexRowBands() {
  std::array<HexRowBand, hexRowBandCount()> bands{};
  size_t band = 0;
  for (size_t row = 0; row < hexMask.size(); ++row) {
    const int32_t vectors = vectorsOverRun(hexMask[row].run);
    if (row > 0 && vectors != bands[band].vectors) bands[++band].first = static_cast<int32_t>(row);
    bands[band].vectors = vectors;
    bands[band].end = static_cast<int32_t>(row) + 1;
  }
  return bands;
}

inline constexpr auto kHexRowBands = hexRowBands();

constexpr bool everyHexRunFillsAVector() {
  for (const HexMaskRow& row : hexMask) {
    if (row.run < kPixelLanes) return false;
  }
  return true;
}
static_assert(everyHexRunFillsAVector());

// How many rows ahead a rule that reads the target asks for the target's
// rows. Hexes are short runs on rows far apart, which the processor does not
// fetch ahead by itself, and such a rule waits for each row; writes alone do
// not wait and gain nothing.
inline constexpr int32_t kTargetRowsFetchedAhead = 4;

// One run as `Vectors` lane vectors, every one worked out from the pixels as
// they were before any is written, since the last overlaps the one before.
template <int32_t Vectors, typename Rule, size_t... Vector>
[[gnu::always_inline]] inline void rewriteRunInVectors(const uint16_t* s, uint16_t* d, int32_t count, const Rule& rule,
                                                       std::index_sequence<Vector...>) {
  const auto at = [count](size_t vector) {
    return vector + 1 < Vectors ? static_cast<int32_t>(vector) * kPixelLanes : count - kPixelLanes;
  };
  const PixelLanes lanes[] = {rule(loadLanes(s + at(Vector)), loadLanes(d + at(Vector)))...};
  (storeLanes(d + at(Vector), lanes[Vector]), ...);
}

// The rows of one band, the row pointers stepping by the pitches.
template <HexRowBand Band, typename Rule>
[[gnu::always_inline]] inline void rewriteHexBand(const uint16_t*& sourceRow, uint16_t*& targetRow,
                                                  int32_t sourcePitch, int32_t targetPitch, const Rule& rule) {
#pragma GCC unroll 1
  for (int32_t row = Band.first; row < Band.end; ++row) {
    const HexMaskRow& mask = hexMask[static_cast<size_t>(row)];
    if (kReadsDestination<Rule> && row + kTargetRowsFetchedAhead < kHexBoxHeight) {
      const uint16_t* ahead = targetRow + kTargetRowsFetchedAhead * targetPitch + mask.skip;
      __builtin_prefetch(ahead, 1);
      __builtin_prefetch(ahead + mask.run - 1, 1);
    }
    rewriteRunInVectors<Band.vectors>(sourceRow + mask.skip, targetRow + mask.skip, mask.run, rule,
                                      std::make_index_sequence<Band.vectors>{});
    sourceRow += sourcePitch;
    targetRow += targetPitch;
  }
}

template <typename Rule, size_t... Band>
[[gnu::always_inline]] inline void rewriteHexBands(const uint16_t* sourceRow, uint16_t* targetRow, int32_t sourcePitch,
                                                   int32_t targetPitch, const Rule& rule, std::index_sequence<Band...>) {
  (rewriteHexBand<kHexRowBands[Band]>(sourceRow, targetRow, sourcePitch, targetPitch, rule), ...);
}

// Every run of the hex mask from the box at (sx, sy) onto the box at (dx, dy),
// `rule` giving each new pixel from its source and destination pixel. Boxes
// in two pictures, or a box rewritten where it stands, go band after band of
// rows, each row's vectors known when it is built; two places of one picture,
// which may overlap, go pixel after pixel.
template <typename Rule>
VOSTREL_ALSO_FOR_AVX2 void rewriteHexRunsBaseline(const PixelView& from, int32_t sx, int32_t sy, const PixelView& to,
                                                  int32_t dx, int32_t dy, const Rule& rule) {
  const uint16_t* sourceRow = pixelAddress(from, sx, sy);
  uint16_t* targetRow = pixelAddress(to, dx, dy);
  if (from.pixels == to.pixels && sourceRow != targetRow) {
    const auto runOf = [](int32_t row) {
      const HexMaskRow& mask = hexMask[static_cast<size_t>(row)];
      return RowRun{mask.skip, mask.run};
    };
    rewriteRows(from, sx, sy, to, dx, dy, kHexBoxHeight, runOf, rule);
    return;
  }
  // A local copy of the rule, so that the compiler knows no pixel written
  // changes its constants.
  const Rule local = rule;
  rewriteHexBands(sourceRow, targetRow, from.pitch, to.pitch, local, std::make_index_sequence<kHexRowBands.size()>{});
}

// Each box row's run as masks over its pixels 0 to 31 and 32 to 47.
struct HexRowMask {
  uint32_t front = 0;
  uint16_t back = 0;
};
using HexRowMasks = std::array<HexRowMask, kHexBoxHeight>;

constexpr HexRowMasks hexRowMasks() {
  HexRowMasks masks{};
  for (size_t row = 0; row < masks.size(); ++row) {
    for (int32_t x = hexMask[row].skip; x < hexMask[row].skip + hexMask[row].run; ++x) {
      if (x < kWidePixelLanes) {
        masks[row].front |= uint32_t{1} << x;
      } else {
        masks[row].back = static_cast<uint16_t>(masks[row].back | 1 << (x - kWidePixelLanes));
      }
    }
  }
  return masks;
}

inline constexpr HexRowMasks kHexRowMasks = hexRowMasks();
static_assert(kHexBoxWidth <= kWidePixelLanes + kPixelLanes);

#if VOSTREL_AVX512_HEX_RUNS
// The same for boxes in two different pictures, with AVX-512 words, for a
// rule that writes from the source alone: every box row's first 32 pixels as
// one vector and the rest as a vector of 16, the source loaded under the
// row's masks and the new pixels stored under them less the key, so that no
// row branches on its length and the destination is never read. Only where
// processorHasAvx512Words().
template <typename Rule>
VOSTREL_FOR_AVX512_WORDS void rewriteHexRunsAvx512(const PixelView& from, int32_t sx, int32_t sy,
                                                   const PixelView& to, int32_t dx, int32_t dy, const Rule& rule) {
  static_assert(kWritesFromSourceOnly<Rule>);
  const uint16_t* sourceRow = pixelAddress(from, sx, sy);
  uint16_t* targetRow = pixelAddress(to, dx, dy);
  // A local copy, so that the compiler knows no pixel written changes it.
  const Rule local = rule;
  for (const HexRowMask& rowMask : kHexRowMasks) {
    const auto s = reinterpret_cast<WidePixelLanes>(_mm512_maskz_loadu_epi16(rowMask.front, sourceRow));
    _mm512_mask_storeu_epi16(targetRow, rowMask.front & ~keyMask(s, local.key.one),
                             reinterpret_cast<__m512i>(local.value(s)));
    if (rowMask.back != 0) {
      const auto back = reinterpret_cast<PixelLanes>(_mm256_maskz_loadu_epi16(rowMask.back, sourceRow + kWidePixelLanes));
      _mm256_mask_storeu_epi16(targetRow + kWidePixelLanes, rowMask.back & ~keyMask(back, local.key.one),
                               reinterpret_cast<__m256i>(local.value(back)));
    }
    sourceRow += from.pitch;
    targetRow += to.pitch;
  }
}
#endif

// The fastest of the two this processor runs for these boxes and this rule.
template <typename Rule>
void rewriteHexRuns(const PixelView& from, int32_t sx, int32_t sy, const PixelView& to, int32_t dx, int32_t dy,
                    const Rule& rule) {
#if VOSTREL_AVX512_HEX_RUNS
  if constexpr (kWritesFromSourceOnly<Rule>) {
    if (from.pixels != to.pixels && processorHasAvx512Words()) {
      rewriteHexRunsAvx512(from, sx, sy, to, dx, dy, rule);
      return;
    }
  }
#endif
  rewriteHexRunsBaseline(from, sx, sy, to, dx, dy, rule);
}

}  // namespace vostrel
