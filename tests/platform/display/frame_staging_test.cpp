/*
 * Checks that stageFrameChange cuts a changed rectangle to the frame and packs its rows into a
 * StagedFrame without the source's padding. The test frame numbers its pixels, so each staged
 * pixel tells which place it was copied from.
 */
#include "platform/display/frame_staging.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vostrel::platform;

namespace {

constexpr int32_t kWidth = 40;
constexpr int32_t kHeight = 30;
// Rows padded past the width, as a surface with a wider pitch has them.
constexpr int32_t kPitchPixels = 48;

// Every pixel holds its own place, padding included.
std::vector<uint16_t> numberedFrame() {
  // 48 x 30 gives 1440 values, which fit in 16 bits, so no two pixels are alike.
  std::vector<uint16_t> pixels(static_cast<size_t>(kPitchPixels) * kHeight);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint16_t>(i);
  return pixels;
}

FrameView viewOf(const std::vector<uint16_t>& pixels) {
  return {pixels.data(), kWidth, kHeight, kPitchPixels * 2};
}

}  // namespace

TEST(FrameStagingTest, CopiesTheChangedRowsCutToTheFrame) {
  struct Case {
    std::string name;
    FrameRect changed;
    FrameRect staged;
  };
  // The cut keeps the edges that lie inside: from x = -4 a width of 10 ends at column 6, and from
  // y = -6 a height of 8 ends at row 2, which leaves {0, 0, 6, 2}.
  const std::vector<Case> cases = {
      {"inside", {5, 7, 3, 2}, {5, 7, 3, 2}},
      {"past the top left", {-4, -6, 10, 8}, {0, 0, 6, 2}},
      {"past the bottom right", {35, 25, 100, 100}, {35, 25, 5, 5}},
      {"the whole frame and more", {-1, -1, kWidth + 2, kHeight + 2}, {0, 0, kWidth, kHeight}},
  };
  const std::vector<uint16_t> frame = numberedFrame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StagedFrame staged;
    stageFrameChange(viewOf(frame), c.changed, staged);
    EXPECT_EQ(staged.frameWidth, kWidth);
    EXPECT_EQ(staged.frameHeight, kHeight);
    EXPECT_EQ(staged.area.x, c.staged.x);
    EXPECT_EQ(staged.area.y, c.staged.y);
    EXPECT_EQ(staged.area.w, c.staged.w);
    EXPECT_EQ(staged.area.h, c.staged.h);
    ASSERT_EQ(staged.pixels.size(), static_cast<size_t>(c.staged.w * c.staged.h));
    for (int32_t y = 0; y < c.staged.h; ++y) {
      for (int32_t x = 0; x < c.staged.w; ++x) {
        // The source steps by the padded 48 pixels and the staged copy by its own width: the first
        // pixel of "inside" is 7 x 48 + 5 = 341.
        const auto place = static_cast<uint16_t>((c.staged.y + y) * kPitchPixels + c.staged.x + x);
        ASSERT_EQ(staged.pixels[static_cast<size_t>(y * c.staged.w + x)], place) << x << ", " << y;
      }
    }
  }
}

TEST(FrameStagingTest, AChangeOutsideTheFrameStagesNothingAndForgetsTheLastOne) {
  const std::vector<uint16_t> frame = numberedFrame();
  StagedFrame staged;
  stageFrameChange(viewOf(frame), {0, 0, 8, 8}, staged);
  ASSERT_EQ(staged.pixels.size(), 64u);
  // In turn: starting just past the right edge, ending just above row 0, no width, a negative
  // height, and an x + w too large for 32 bits.
  for (const FrameRect outside : {FrameRect{kWidth, 0, 5, 5}, FrameRect{0, -5, 5, 5}, FrameRect{3, 3, 0, 4},
                                  FrameRect{3, 3, 4, -1}, FrameRect{INT32_MAX - 1, 0, INT32_MAX, 5}}) {
    // The same StagedFrame is used again, so pixels kept from the earlier change would be noticed.
    stageFrameChange(viewOf(frame), outside, staged);
    EXPECT_EQ(staged.area.w * staged.area.h, 0);
    EXPECT_TRUE(staged.pixels.empty());
  }
}
