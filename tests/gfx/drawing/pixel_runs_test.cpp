#include "gfx/drawing/pixels/pixel_runs.h"

#include <gtest/gtest.h>

#include <vector>

#include "gfx/drawing/pixels/pixel_mixing.h"

using namespace vostrel;

namespace {

// A rule whose result depends on the destination, so that a pixel rewritten
// twice shows: it adds the source to the destination.
const auto addSource = [](const auto& s, const auto& d) { return PixelType<decltype(s)>(d + s); };

// Two rows of 80 pixels, 4 guard pixels each side of the run.
struct RunRows {
  std::vector<uint16_t> source = std::vector<uint16_t>(80);
  std::vector<uint16_t> target = std::vector<uint16_t>(80);

  RunRows() {
    for (size_t i = 0; i < source.size(); ++i) {
      source[i] = static_cast<uint16_t>(i + 1);
      target[i] = static_cast<uint16_t>(1000 * (i + 1));
    }
  }
};

TEST(PixelRunsTest, EveryPixelOfARunIsRewrittenOnceAndNoneAroundIt) {
  // Around and across the vector width, and whole and part multiples of it.
  for (int32_t count = 1; count <= 72; ++count) {
    RunRows rows;
    rewriteRunApart(rows.source.data() + 4, rows.target.data() + 4, count, addSource);
    for (int32_t i = 0; i < 80; ++i) {
      const bool inRun = i >= 4 && i < 4 + count;
      const auto expected = static_cast<uint16_t>(1000 * (i + 1) + (inRun ? i + 1 : 0));
      ASSERT_EQ(rows.target[static_cast<size_t>(i)], expected) << "run of " << count << " at " << i;
    }
  }
}

TEST(PixelRunsTest, RowsInOnePictureGoPixelAfterPixel) {
  // The destination one pixel right of the source: walked in order, each
  // pixel adds the one just rewritten to its left.
  std::vector<uint16_t> pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
  const PixelView view{pixels.data(), 20, 20, 1};
  rewriteRows(view, 0, 0, view, 1, 0, 1, [](int32_t) { return RowRun{0, 18}; }, addSource);
  const std::vector<uint16_t> expected = {1,  3,  6,  10,  15,  21,  28,  36,  45,  55,
                                         66, 78, 91, 105, 120, 136, 153, 171, 190, 20};
  EXPECT_EQ(pixels, expected);
}

// Mixing lanes gives, lane by lane, what mixing single pixels gives, for
// every weight and both layouts; the pairs cover every component at 0, 1,
// 30 and 31 and the key-like top bit.
template <typename Layout>
void expectLanesMixAsPixels() {
  const std::vector<uint16_t> samples = {0x0000, 0xFFFF, 0x8000, 0x7FFF, 0xF81F, 0x07E0, 0x0821, 0xF7DE,
                                         0x7C1F, 0x03E0, 0x0421, 0x7BDE, 0x1234, 0xABCD, 0x5555, 0xAAAA};
  PixelLanes a{};
  PixelLanes b{};
  for (size_t lane = 0; lane < samples.size(); ++lane) {
    a[lane] = samples[lane];
    b[lane] = samples[samples.size() - 1 - lane];
  }
  for (uint16_t weight = 0; weight <= 16; ++weight) {
    const PixelLanes mixed = mixPixels<Layout>(a, LaneConstant(weight).lanes, b, 4);
    for (size_t lane = 0; lane < samples.size(); ++lane) {
      const uint16_t alone = mixPixels<Layout>(uint16_t{a[lane]}, weight, uint16_t{b[lane]}, 4);
      ASSERT_EQ(mixed[lane], alone) << "weight " << weight << " lane " << lane;
    }
  }
}

TEST(PixelRunsTest, LanesMixAsSinglePixelsDo) {
  expectLanesMixAsPixels<Rgb565Layout>();
  expectLanesMixAsPixels<Rgb555Layout>();
}

// A colour weighted once mixes as mixPixels mixes it, one pixel or lanes,
// for every weight: pixels through the whole 16-bit range against colours
// with every component at 0, 1, 30 and 31.
template <typename Layout>
void expectWeightedColourMixesAsPixels() {
  const std::vector<uint16_t> colours = {0x0000, 0xFFFF, 0x8000, 0x7FFF, 0xF81F, 0x07E0, 0x0821, 0xF7DE,
                                         0x7C1F, 0x03E0, 0x0421, 0x7BDE, 0x1234, 0xABCD, 0x5555, 0xAAAA};
  for (const uint16_t colour : colours) {
    for (uint16_t weight = 0; weight <= 16; ++weight) {
      const auto colourWeight = static_cast<uint16_t>(16 - weight);
      const WeightedColour<Layout> weighted(colour, colourWeight);
      for (uint32_t first = 0; first < 0x10000; first += 97 * kPixelLanes) {
        PixelLanes pixels{};
        for (int32_t lane = 0; lane < kPixelLanes; ++lane) pixels[lane] = static_cast<uint16_t>(first + 97 * lane);
        const PixelLanes mixed = mixPixelsWithColour(pixels, LaneConstant(weight).lanes, weighted);
        for (int32_t lane = 0; lane < kPixelLanes; ++lane) {
          const uint16_t expected = mixPixels<Layout>(uint16_t{pixels[lane]}, weight, colour, 4);
          ASSERT_EQ(mixPixelsWithColour(uint16_t{pixels[lane]}, weight, weighted), expected)
              << "colour " << colour << " weight " << weight << " pixel " << pixels[lane];
          ASSERT_EQ(mixed[lane], expected) << "colour " << colour << " weight " << weight << " lane " << lane;
        }
      }
    }
  }
}

TEST(PixelRunsTest, AWeightedColourMixesAsTheColourDoes) {
  expectWeightedColourMixesAsPixels<Rgb565Layout>();
  expectWeightedColourMixesAsPixels<Rgb555Layout>();
}

TEST(PixelRunsTest, MixingFloorsEachComponentOfTheWeightedSum) {
  // 5-6-5: red 31, green 63 (its upper five 31), blue 1 against black at
  // weights 5 and 11: 155 / 16 = 9, 155 / 16 = 9, 5 / 16 = 0.
  EXPECT_EQ(mixPixels<Rgb565Layout>(uint16_t{0xFFE1}, uint16_t{5}, uint16_t{0}, 4), 0x4A40);
  // 5-5-5: red 31, green 31, blue 17 against red 1, green 2, blue 3, halves:
  // 32 / 2 = 16, 33 / 2 = 16, 20 / 2 = 10.
  EXPECT_EQ(mixPixels<Rgb555Layout>(uint16_t{0x7FF1}, uint16_t{1}, uint16_t{0x0443}, 1), 0x420A);
}

// Each component worked out on its own, the plain way: the field at `at`,
// weighted with the other pixel's, floored and put back.
uint16_t mixedByComponent(uint16_t a, uint16_t weightA, uint16_t b, uint16_t weightB, uint16_t shift,
                          uint16_t redAt, uint16_t greenAt) {
  uint32_t mixed = 0;
  for (const uint16_t at : {redAt, greenAt, uint16_t{0}}) {
    const uint32_t sum = weightA * ((a >> at) & 0x1Fu) + weightB * ((b >> at) & 0x1Fu);
    mixed |= (sum >> shift) << at;
  }
  return static_cast<uint16_t>(mixed);
}

// Pixels across the whole 16-bit range, every split of the weights the
// callers use (sixteenths, eighths, halves): no component spills into
// another or keeps a fraction.
template <typename Layout>
void expectMixesAsEachComponentAlone() {
  for (const uint16_t shift : {uint16_t{4}, uint16_t{3}, uint16_t{1}}) {
    for (uint16_t weightA = 0; weightA <= 1 << shift; ++weightA) {
      const auto weightB = static_cast<uint16_t>((1 << shift) - weightA);
      for (uint32_t a = 0; a < 0x10000; a += 1021) {
        for (uint32_t b = 0; b < 0x10000; b += 1031) {
          const auto first = static_cast<uint16_t>(a);
          // From the top down, so that white meets black.
          const auto second = static_cast<uint16_t>(0xFFFF - b);
          ASSERT_EQ(mixPixels<Layout>(first, weightA, second, shift),
                    mixedByComponent(first, weightA, second, weightB, shift, Layout::red, Layout::green))
              << "pixels " << first << " and " << second << " weights " << weightA << " and " << weightB;
        }
      }
    }
  }
}

TEST(PixelRunsTest, MixingWorksEachComponentAlone) {
  expectMixesAsEachComponentAlone<Rgb565Layout>();
  expectMixesAsEachComponentAlone<Rgb555Layout>();
}

}  // namespace
