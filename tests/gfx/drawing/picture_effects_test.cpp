#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gfx/colour_packing.h"
#include "gfx/drawing/drawing_fixture.h"
#include "gfx/system/graphics_system.h"

using namespace vostrel;
using vostrel::test::DrawingTest;

namespace {

constexpr int32_t kShapes = 1;  // 12 x 10
constexpr int32_t kScroll = 2;  // 6 x 4
constexpr uint16_t kShape = 0x1111;
constexpr uint32_t kRedColor = 0x0000FF;  // 0xBBGGRR
constexpr uint16_t kRed = 0xF800;

class PictureEffectsTest : public DrawingTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(startBlank({{12, 10}, {6, 4}}));
    fillWith(kShapes, colourKeyPixel);
    for (const auto& [x, y] : {std::pair{4, 4}, std::pair{5, 4}, std::pair{4, 5}, std::pair{5, 5}}) {
      setPixel(kShapes, x, y, kShape);
    }
  }

  // Every pixel of the shapes picture: those listed have the colour, the rest
  // are as SetUp left them.
  void expectShapes(const std::string& what, const std::vector<std::pair<int32_t, int32_t>>& ring, uint16_t colour,
                    const PixelBuffer& before) {
    PixelBuffer want = before;
    for (const auto& [x, y] : ring) want[static_cast<size_t>(y * 12 + x)] = colour;
    EXPECT_EQ(pixels(kShapes), want) << what;
  }
};

const std::vector<std::pair<int32_t, int32_t>> kInnerRing = {{4, 3}, {5, 3}, {3, 4}, {6, 4},
                                                             {3, 5}, {6, 5}, {4, 6}, {5, 6}};

TEST_F(PictureEffectsTest, OutlineRingsTheShapesOnePixelWide) {
  const PixelBuffer plain = pixels(kShapes);
  ASSERT_TRUE(graphics_.qvgsFillRectColor(kShapes, 0, 0, 12, 10, kRedColor));
  expectShapes("first ring", kInnerRing, kRed, plain);
  const PixelBuffer ringed = pixels(kShapes);
  ASSERT_TRUE(graphics_.qvgsFillRectColor(kShapes, 0, 0, 12, 10, kRedColor));
  EXPECT_EQ(pixels(kShapes), ringed) << "the same colour again adds nothing";
  // Black around the red ring, which now stands like a shape.
  ASSERT_TRUE(graphics_.qvgsFillRectColor(kShapes, 0, 0, 12, 10, 0x000000));
  expectShapes("black ring",
               {{4, 2}, {5, 2}, {3, 3}, {6, 3}, {2, 4}, {7, 4}, {2, 5}, {7, 5}, {3, 6}, {6, 6}, {4, 7}, {5, 7}}, 0,
               ringed);
}

TEST_F(PictureEffectsTest, OutlineOnlyInsideItsRectangle) {
  const PixelBuffer plain = pixels(kShapes);
  // The rectangle holds no shape pixel and touches none.
  ASSERT_TRUE(graphics_.qvgsFillRectColor(kShapes, 8, 0, 4, 10, kRedColor));
  EXPECT_EQ(pixels(kShapes), plain);
  // Its left column lies next to the shape; its right edge is the picture's.
  ASSERT_TRUE(graphics_.qvgsFillRectColor(kShapes, 6, 0, 6, 10, kRedColor));
  expectShapes("right of the shape", {{6, 4}, {6, 5}}, kRed, plain);
  // A shape on the picture's edge.
  fillWith(kShapes, colourKeyPixel);
  setPixel(kShapes, 0, 0, kShape);
  ASSERT_TRUE(graphics_.qvgsFillRectColor(kShapes, 0, 0, 12, 10, kRedColor));
  EXPECT_EQ(pixelAt(kShapes, 1, 0), kRed);
  EXPECT_EQ(pixelAt(kShapes, 0, 1), kRed);
  EXPECT_EQ(pixelAt(kShapes, 1, 1), colourKeyPixel);
}

TEST_F(PictureEffectsTest, ScrollMovesRowsAndColumnsAndKeepsTheVacated) {
  struct ScrollCase {
    int32_t dx;
    int32_t dy;
  };
  fillPattern(kScroll, 4);
  const PixelBuffer original = pixels(kScroll);
  const auto old = [&](int32_t x, int32_t y) { return original[static_cast<size_t>(y * 6 + x)]; };
  for (const ScrollCase& c : std::vector<ScrollCase>{{0, 0}, {2, 1}, {-2, -1}, {5, 0}, {0, -3}, {-1, 2}}) {
    pixels(kScroll) = original;
    int32_t width = 0;
    int32_t rows = 0;
    ASSERT_TRUE(graphics_.qvgsScrollPicture(kScroll, c.dx, c.dy, &width, &rows));
    EXPECT_EQ(width, 6);
    EXPECT_EQ(rows, 4);
    for (int32_t y = 0; y < 4; ++y) {
      for (int32_t x = 0; x < 6; ++x) {
        // Where the pixel came from: rows move after columns; a pixel whose
        // source lies outside the picture keeps its place.
        const int32_t fromY = y - c.dy >= 0 && y - c.dy < 4 ? y - c.dy : y;
        const int32_t fromX = x + c.dx >= 0 && x + c.dx < 6 ? x + c.dx : x;
        ASSERT_EQ(pixelAt(kScroll, x, y), old(fromX, fromY)) << c.dx << "," << c.dy << " at " << x << "," << y;
      }
    }
  }
}

TEST_F(PictureEffectsTest, ScrollFurtherThanThePictureMovesNothing) {
  const auto before = snapshot();
  int32_t width = 0;
  int32_t rows = 0;
  for (const auto& [dx, dy] : {std::pair{6, 0}, std::pair{0, -4}, std::pair{INT32_MIN, 0}, std::pair{0, INT32_MAX}}) {
    EXPECT_FALSE(graphics_.qvgsScrollPicture(kScroll, dx, dy, &width, &rows));
    EXPECT_EQ(graphics_.qvgsGetLastError(), 5024u);
  }
  EXPECT_EQ(width, 6);
  EXPECT_EQ(rows, 4);
  EXPECT_EQ(snapshot(), before);
}

}  // namespace
