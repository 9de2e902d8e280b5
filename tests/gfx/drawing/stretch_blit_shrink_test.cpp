#include <gtest/gtest.h>

#include <vector>

#include "gfx/drawing/drawing_fixture.h"

using namespace vostrel;
using vostrel::test::DrawingTest;

namespace stretch_blit_shrink_test {

namespace {

constexpr int32_t kSource = 1;       // 8 x 6
constexpr int32_t kDestination = 2;  // 12 x 10
constexpr uint16_t kGround = 0x0777;

// Source pixel (x, y) holds 0x0100 (y + 1) + x + 1, so a value names its place.
class StretchShrinkTest : public DrawingTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(startBlank({{8, 6}, {12, 10}}));
    for (int32_t y = 0; y < 6; ++y) {
      for (int32_t x = 0; x < 8; ++x) setPixel(kSource, x, y, static_cast<uint16_t>(0x0100 * (y + 1) + x + 1));
    }
    fillWith(kDestination, kGround);
  }
};

// Destination pixel (i, j) takes source (sx + i sw / dw, sy + j sh / dh), the
// fractions dropped: shrinking skips source pixels and never rounds up.
TEST_F(StretchShrinkTest, ShrinkingSamplesTheSourceRoundingDown) {
  struct Case {
    const char* what;
    int32_t sx, sy, sw, sh, dw, dh;
    std::vector<std::vector<uint16_t>> expected;
  };
  const Case cases[] = {
      // Columns 7 i / 3 = 0, 2.33, 4.67 give 0, 2, 4; rows 3 j / 2 = 0, 1.5 give 0, 1.
      {"7 x 3 to 3 x 2", 0, 0, 7, 3, 3, 2, {{0x0101, 0x0103, 0x0105}, {0x0201, 0x0203, 0x0205}}},
      // From (1, 2): columns 1 + 0, 1 + 2; rows 2 + 0, 2 + 2.
      {"5 x 4 to 2 x 2 from (1, 2)", 1, 2, 5, 4, 2, 2, {{0x0302, 0x0304}, {0x0502, 0x0504}}},
      // Halving exactly takes every other pixel, the first of each pair.
      {"8 x 6 to 4 x 3", 0, 0, 8, 6, 4, 3,
       {{0x0101, 0x0103, 0x0105, 0x0107}, {0x0301, 0x0303, 0x0305, 0x0307}, {0x0501, 0x0503, 0x0505, 0x0507}}},
      // To one pixel: the area's top-left corner.
      {"6 x 5 to 1 x 1 from (2, 1)", 2, 1, 6, 5, 1, 1, {{0x0203}}},
  };
  constexpr int32_t kDx = 3;
  constexpr int32_t kDy = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fillWith(kDestination, kGround);
    ASSERT_TRUE(graphics_.qvgsStretchBlit(kSource, c.sx, c.sy, c.sw, c.sh, kDestination, kDx, kDy, c.dw, c.dh));
    for (int32_t y = 0; y < 10; ++y) {
      for (int32_t x = 0; x < 12; ++x) {
        const bool inside = x >= kDx && x < kDx + c.dw && y >= kDy && y < kDy + c.dh;
        const uint16_t expected = inside ? c.expected[static_cast<size_t>(y - kDy)][static_cast<size_t>(x - kDx)]
                                         : kGround;
        EXPECT_EQ(pixelAt(kDestination, x, y), expected) << x << "," << y;
      }
    }
  }
}

}  // namespace

}  // namespace stretch_blit_shrink_test
