#include "gfx/drawing/hexes/hex_runs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/drawing/pixels/pixel_mixing.h"
#include "gfx/drawing/simd/avx512_support.h"

using namespace vostrel;

namespace {

constexpr uint16_t kKey = 0xF81F;
constexpr int32_t kPitch = 50;
constexpr int32_t kRows = 36;
constexpr int32_t kAt = 3;  // the boxes' left and top edges in their pictures

// A picture of kPitch x kRows pixels; the source has the key at scattered
// places, in whole rows and at the hex's edges.
struct HexPictures {
  std::vector<uint16_t> source = std::vector<uint16_t>(kPitch * kRows);
  std::vector<uint16_t> target = std::vector<uint16_t>(kPitch * kRows);

  HexPictures() {
    for (int32_t i = 0; i < kPitch * kRows; ++i) {
      const int32_t x = i % kPitch - kAt;
      const int32_t y = i / kPitch - kAt;
      const bool key = i % 7 == 0 || y == 10 || x == 8 || x == 37 || x == 32;
      source[static_cast<size_t>(i)] = key ? kKey : static_cast<uint16_t>(i * 613 + 1);
      target[static_cast<size_t>(i)] = static_cast<uint16_t>(i * 29 + 5);
    }
  }

  PixelView from() { return {source.data(), kPitch, kPitch, kRows}; }
  PixelView to() { return {target.data(), kPitch, kPitch, kRows}; }
};

template <typename Rule>
std::vector<uint16_t> baselineResult(const Rule& rule) {
  HexPictures pictures;
  rewriteHexRunsBaseline(pictures.from(), kAt, kAt, pictures.to(), kAt, kAt, rule);
  return pictures.target;
}

bool avx512HexRunsTaken() { return VOSTREL_AVX512_HEX_RUNS && processorHasAvx512Words(); }

template <typename Rule>
std::vector<uint16_t> avx512Result([[maybe_unused]] const Rule& rule) {
  HexPictures pictures;
#if VOSTREL_AVX512_HEX_RUNS
  rewriteHexRunsAvx512(pictures.from(), kAt, kAt, pictures.to(), kAt, kAt, rule);
#endif
  return pictures.target;
}

// Rules of the kinds the hex effects use: the source itself, one colour,
// a mix with a colour in either layout, and black recoloured.
const LaneConstant key(kKey);
const auto copied = SourceKeyed{key, [](const auto& s) __attribute__((always_inline)) { return s; }};
const auto painted = SourceKeyed{key, [](const auto& s) __attribute__((always_inline)) { return PixelType<decltype(s)>(s * 0 + 0x1234); }};
template <typename Layout>
const auto tinted = SourceKeyed{key, [](const auto& s) __attribute__((always_inline)) {
                                  using Pixels = PixelType<decltype(s)>;
                                  return mixPixels<Layout>(s, Pixels(s * 0 + 5), Pixels(s * 0 + 0x3A6C), kBlendLevelShift);
                                }};

TEST(HexRunsTest, Avx512RunsMatchTheBaselineForEverySourceOnlyRule) {
  if (!avx512HexRunsTaken()) GTEST_SKIP() << "no AVX-512 hex runs on this processor or in this build";
  EXPECT_EQ(avx512Result(copied), baselineResult(copied)) << "copied";
  EXPECT_EQ(avx512Result(painted), baselineResult(painted)) << "painted";
  EXPECT_EQ(avx512Result(tinted<Rgb565Layout>), baselineResult(tinted<Rgb565Layout>)) << "tinted 5-6-5";
  EXPECT_EQ(avx512Result(tinted<Rgb555Layout>), baselineResult(tinted<Rgb555Layout>)) << "tinted 5-5-5";
}

// The hex's runs pixel after pixel, each pixel through the rule alone.
template <typename Rule>
void rewriteHexPixelByPixel(std::vector<uint16_t>& source, std::vector<uint16_t>& target, const Rule& rule) {
  for (int32_t row = 0; row < kHexBoxHeight; ++row) {
    const HexMaskRow& mask = hexMask[static_cast<size_t>(row)];
    for (int32_t x = mask.skip; x < mask.skip + mask.run; ++x) {
      const auto i = static_cast<size_t>((kAt + row) * kPitch + kAt + x);
      target[i] = rule(uint16_t{source[i]}, uint16_t{target[i]});
    }
  }
}

template <typename Rule>
std::vector<uint16_t> pixelByPixelResult(const Rule& rule) {
  HexPictures pictures;
  rewriteHexPixelByPixel(pictures.source, pictures.target, rule);
  return pictures.target;
}

// A rule that reads the destination too: half and half with the key under
// it counted as black, as the blends mix.
const auto blended = SourceKeyed{key, [](const auto& s, const auto& d) __attribute__((always_inline)) {
                                   using Pixels = PixelType<decltype(s)>;
                                   const Pixels under = pickPixels(d == key.as<Pixels>(), Pixels{}, d);
                                   return mixPixels<Rgb565Layout>(s, Pixels(s * 0 + 6), under, kBlendLevelShift);
                                 }};

TEST(HexRunsTest, RunsMatchAPixelByPixelReference) {
  EXPECT_EQ(baselineResult(copied), pixelByPixelResult(copied)) << "copied";
  EXPECT_EQ(baselineResult(painted), pixelByPixelResult(painted)) << "painted";
  EXPECT_EQ(baselineResult(tinted<Rgb555Layout>), pixelByPixelResult(tinted<Rgb555Layout>)) << "tinted 5-5-5";
  EXPECT_EQ(baselineResult(blended), pixelByPixelResult(blended)) << "blended";
  // A hex rewritten where it stands, as the tints are.
  HexPictures inPlace;
  rewriteHexRunsBaseline(inPlace.from(), kAt, kAt, inPlace.from(), kAt, kAt, tinted<Rgb565Layout>);
  HexPictures reference;
  rewriteHexPixelByPixel(reference.source, reference.source, tinted<Rgb565Layout>);
  EXPECT_EQ(inPlace.source, reference.source) << "tinted where it stands";
}

TEST(HexRunsTest, OnlyTheHexLessTheKeyIsWritten) {
  const HexPictures before;
  const auto at = [](int32_t x, int32_t y) { return static_cast<size_t>((kAt + y) * kPitch + kAt + x); };
  // Box (x, y): the first row covers 8 to 29, rows 15 and 16 all 38, the
  // last row 8 to 29 again; row 10 and columns 8, 32 and 37 are key.
  const struct {
    int32_t x;
    int32_t y;
    bool written;
  } pixels[] = {{7, 0, false},   {9, 0, true},   {28, 0, true},   {30, 0, false},  {1, 15, true},
                {31, 15, true},  {32, 15, false}, {33, 15, true},  {36, 16, true},  {37, 16, false},
                {38, 16, false}, {12, 10, false}, {13, 31, true},  {12, 32, false}};
  std::vector<std::vector<uint16_t>> results = {baselineResult(painted)};
  if (avx512HexRunsTaken()) results.push_back(avx512Result(painted));
  for (const std::vector<uint16_t>& result : results) {
    for (const auto& pixel : pixels) {
      const size_t i = at(pixel.x, pixel.y);
      EXPECT_EQ(result[i], pixel.written ? 0x1234 : before.target[i]) << pixel.x << ", " << pixel.y;
    }
  }
}

}  // namespace
