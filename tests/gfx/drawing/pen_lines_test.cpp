/*
 * Draws lines, spans and single pixels with the pen and compares the pixels that changed with
 * expected ones. Sloping lines are held to a slow model that tests each pixel against the bounds;
 * level, upright and point lines, spans and blends are held to results worked out by hand. The pen
 * colour and the clip rectangle are state of the graphics system that later drawing calls use, so
 * they are set before drawing, and a test that sets a clip rectangle clears it again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "gfx/colour_packing.h"
#include "gfx/drawing/drawing_fixture.h"
#include "gfx/drawing/pixels/pixel_view.h"
#include "gfx/system/graphics_system.h"

using namespace vostrel;
using vostrel::test::DrawingTest;

namespace pen_lines_test {

namespace {

constexpr int32_t kWork = 1;  // 60 x 40
constexpr uint16_t kGround = 0x1234;

using Points = std::vector<std::pair<int32_t, int32_t>>;

class PenLinesTest : public DrawingTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(startBlank({{60, 40}}));
    fillWith(kWork, kGround);
    fillWith(kBackBufferPicture, kGround);
  }

  // Collects each pixel that differs from the ground, row by row, so a list compared with it
  // directly must be ordered by y and then x. A pen equal to the ground colour would go unseen.
  Points drawnPixels(int32_t picture) {
    const PictureSurface& surface = *graphics_.qvgsGetPictureSurface(picture);
    Points drawn;
    for (int32_t y = 0; y < surface.height; ++y) {
      for (int32_t x = 0; x < surface.width; ++x) {
        if (pixelAt(picture, x, y) != kGround) drawn.emplace_back(x, y);
      }
    }
    return drawn;
  }
};

// The walk as the algorithm states it, an error term stepping the shorter
// axis, with every pixel tested against the bounds: the model that the
// clipped drawing must match. For lines that are neither level nor upright.
void modelLine(PixelBuffer& pixels, int32_t width, const PixelRect* clip, int32_t height, int32_t x1,
               int32_t y1, int32_t x2, int32_t y2, uint16_t pen) {
  // Walking from left to right, whichever end comes first, makes a line and its reverse cover the
  // same pixels.
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  if (clip != nullptr && (x2 < clip->x || x1 >= clip->x + clip->w || (y1 < clip->y && y2 < clip->y) ||
                          (y1 >= clip->y + clip->h && y2 >= clip->y + clip->h))) {
    return;
  }
  const auto plot = [&](int32_t x, int32_t y) {
    const bool inClip =
        clip == nullptr || (x >= clip->x && x < clip->x + clip->w && y >= clip->y && y < clip->y + clip->h);
    if (inClip && x >= 0 && x < width && y >= 0 && y < height) pixels[static_cast<size_t>(y * width + x)] = pen;
  };
  const int32_t ystep = y1 < y2 ? 1 : -1;
  const int32_t dx = x2 - x1;
  const int32_t dy = std::abs(y2 - y1);
  int32_t e = 0;
  int32_t x = x1;
  int32_t y = y1;
  plot(x, y);
  // Both axes reach their ends on the same step, so the last point is plotted. For dx 3 and dy 1
  // the error goes 1, 2, 3: the third step takes 3 off and moves y just as x arrives. A level line
  // would have y equal to y2 at once and stop after one pixel, which is why the model excludes it.
  while (x != x2 && y != y2) {
    if (dx > dy) {
      e += dy;
      if (e >= dx) {
        e -= dx;
        y += ystep;
      }
      ++x;
    } else if (dx < dy) {
      e += dx;
      if (e >= dy) {
        e -= dy;
        ++x;
      }
      y += ystep;
    } else {
      ++x;
      y += ystep;
    }
    plot(x, y);
  }
}

TEST_F(PenLinesTest, ALineStepsItsShorterAxisOnlyWhenTheErrorIsFull) {
  const Points want = {{10, 10}, {11, 10}, {12, 10}, {13, 11}};
  graphics_.qvgsSetPenRgb(255, 255, 255);
  ASSERT_TRUE(graphics_.qvgsDrawLine(kWork, 10, 10, 13, 11));
  EXPECT_EQ(drawnPixels(kWork), want);
  fillWith(kWork, kGround);
  // From the other end the pixels must be the same; a walk that did not swap the ends would cover
  // (12, 11) and (11, 11) instead of (12, 10) and (11, 10).
  ASSERT_TRUE(graphics_.qvgsDrawLine(kWork, 13, 11, 10, 10));
  EXPECT_EQ(drawnPixels(kWork), want);
}

TEST_F(PenLinesTest, LinesMatchTheModelInsideAndAcrossTheClipArea) {
  struct LineScene {
    std::string name;
    int32_t picture;
    PixelRect clip;  // w 0: none
  };
  const std::vector<LineScene> scenes = {{"screen", kBackBufferPicture, {}},
                                         {"clip rectangle on the screen", kBackBufferPicture, {100, 80, 300, 200}},
                                         {"clip rectangle in a work picture", kWork, {5, 4, 40, 30}},
                                         {"work picture without clipping", kWork, {}}};
  for (const LineScene& scene : scenes) {
    const PictureSurface& surface = *graphics_.qvgsGetPictureSurface(scene.picture);
    fillWith(scene.picture, kGround);
    PixelBuffer model = pixels(scene.picture);
    const bool clipped = scene.clip.w > 0;
    const PixelRect screen{0, 0, 1024, 768};
    // Without a clip rectangle the screen still bounds the back buffer, while a work picture is
    // bounded by its own size alone, for which the model takes a null area.
    const PixelRect* area = clipped ? &scene.clip : scene.picture == kBackBufferPicture ? &screen : nullptr;
    graphics_.qvgsSetClipRect(scene.clip.x, scene.clip.y, scene.clip.w, scene.clip.h);
    uint32_t seed = 12345;
    const auto next = [&](int32_t low, int32_t high) {
      seed = seed * 1103515245u + 12345u;
      return low + static_cast<int32_t>((seed >> 8) % static_cast<uint32_t>(high - low));
    };
    for (uint16_t line = 1; line <= 300; ++line) {
      // The ends reach half a picture beyond each side: for a width of 60, x runs from -30 to 89,
      // so lines can cross an edge or miss the picture altogether.
      const int32_t reachX = surface.width / 2;
      const int32_t reachY = surface.height / 2;
      const int32_t x1 = next(-reachX, surface.width + reachX);
      const int32_t y1 = next(-reachY, surface.height + reachY);
      int32_t x2 = next(-reachX, surface.width + reachX);
      int32_t y2 = next(-reachY, surface.height + reachY);
      if (x2 == x1) ++x2;
      if (y2 == y1) ++y2;
      // A colour of its own for each line, so that the order of drawing shows.
      graphics_.qvgsSetPenRgb(static_cast<uint8_t>(line * 8), static_cast<uint8_t>((line / 32 + 1) * 4), 0);
      ASSERT_TRUE(graphics_.qvgsDrawLine(scene.picture, x1, y1, x2, y2)) << scene.name;
      modelLine(model, surface.width, area, surface.height, x1, y1, x2, y2, graphics_.getDrawingState().penColour);
    }
    graphics_.qvgsSetClipRect(0, 0, 0, 0);
    EXPECT_EQ(pixels(scene.picture), model) << scene.name;
  }
}

TEST_F(PenLinesTest, LevelUprightAndPointLinesUseTheirOwnDrawers) {
  graphics_.qvgsSetPenColor(0xFFFFFF);
  graphics_.qvgsSetClipRect(20, 20, 10, 10);
  // A point ignores the clip rectangle; only the screen bounds it.
  ASSERT_TRUE(graphics_.qvgsDrawLine(kWork, 3, 4, 3, 4));
  ASSERT_TRUE(graphics_.qvgsDrawLine(kWork, 25, 22, 35, 22));
  // The ends are given from the bottom up and the column is still drawn, unlike a direct span
  // call, where swapped ends draw nothing.
  ASSERT_TRUE(graphics_.qvgsDrawLine(kWork, 27, 40, 27, 15));
  graphics_.qvgsSetClipRect(0, 0, 0, 0);
  Points want = {{3, 4}};
  for (int32_t y = 20; y < 30; ++y) {
    for (int32_t x = 20; x < 30; ++x) {
      if ((y == 22 && x >= 25) || x == 27) want.emplace_back(x, y);
    }
  }
  EXPECT_EQ(drawnPixels(kWork), want);
  EXPECT_TRUE(graphics_.qvgsDrawLine(kWork, 2000, 3, 2000, 3));
  EXPECT_EQ(drawnPixels(kWork), want);
}

TEST_F(PenLinesTest, SpansClipToTheScreenTheClipRectangleAndThePicture) {
  struct SpanCase {
    std::string name;
    bool horizontal;
    int32_t picture;
    PixelRect clip;
    int32_t line;
    int32_t from;
    int32_t to;
    Points drawn;
  };
  // Both ends belong to the span, so 2 to 5 gives four pixels. A clip rectangle at x 10 with width
  // 5 covers columns 10 to 14, which leaves column 15 out.
  const std::vector<SpanCase> cases = {
      {"inside", true, kWork, {}, 3, 2, 5, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
      {"ends swapped draw nothing", true, kWork, {}, 3, 5, 2, {}},
      {"one pixel", false, kWork, {}, 7, 9, 9, {{7, 9}}},
      {"screen cuts the ends", true, kBackBufferPicture, {}, 767, -5, 1, {{0, 767}, {1, 767}}},
      {"below the screen", true, kBackBufferPicture, {}, 768, 0, 5, {}},
      {"clip rectangle cuts a column", false, kWork, {10, 2, 5, 3}, 12, 0, 30, {{12, 2}, {12, 3}, {12, 4}}},
      {"column outside the clip rectangle", false, kWork, {10, 2, 5, 3}, 15, 0, 30, {}},
      {"the picture cuts a work picture's span", true, kWork, {}, 39, 58, 70, {{58, 39}, {59, 39}}},
      {"a row below a work picture", true, kWork, {}, 40, 0, 5, {}},
  };
  graphics_.qvgsSetPenRgb(0, 0, 255);
  for (const SpanCase& c : cases) {
    fillWith(c.picture, kGround);
    graphics_.qvgsSetClipRect(c.clip.x, c.clip.y, c.clip.w, c.clip.h);
    // The -99 is the second coordinate across the span. A span that used it would miss the
    // picture, so these cases also show that only the first one counts.
    const bool done = c.horizontal ? graphics_.qvgsDrawHLine(c.picture, c.from, c.line, c.to, -99)
                                   : graphics_.qvgsDrawVLine(c.picture, c.line, c.from, -99, c.to);
    ASSERT_TRUE(done) << c.name;
    Points drawn = drawnPixels(c.picture);
    std::sort(drawn.begin(), drawn.end());
    Points want = c.drawn;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(drawn, want) << c.name;
  }
  graphics_.qvgsSetClipRect(0, 0, 0, 0);
}

TEST_F(PenLinesTest, TranslucentLinesAverageThePenWithThePixel) {
  fillWith(kWork, 0x0000);
  setPixel(kWork, 4, 1, 0x001F);
  graphics_.qvgsSetPenColor(0xFFFFFF);
  ASSERT_TRUE(graphics_.qvgsDrawTranslucentHLine(kWork, 2, 1, 4, 1));
  ASSERT_TRUE(graphics_.qvgsDrawTranslucentVLine(kWork, 10, 0, 10, 1));
  // White over black halves 31 to 15 in each component, with green counted in its upper five bits:
  // 15, 30 and 15 pack to 0x7BCF. Where blue is already 31 the average stays 31, giving 0x7BDF.
  EXPECT_EQ(pixelAt(kWork, 2, 1), 0x7BCF);
  EXPECT_EQ(pixelAt(kWork, 4, 1), 0x7BDF);
  EXPECT_EQ(pixelAt(kWork, 5, 1), 0x0000);
  EXPECT_EQ(pixelAt(kWork, 10, 0), 0x7BCF);
  EXPECT_EQ(pixelAt(kWork, 10, 2), 0x0000);
}

TEST_F(PenLinesTest, PixelsAndThePen) {
  graphics_.qvgsSetPenRgb(255, 128, 8);
  EXPECT_EQ(graphics_.getDrawingState().penColour, 0xFC01);
  ColourTriple triple;
  graphics_.qvgsGetPenRgb(triple);
  EXPECT_EQ(triple.red, 31);
  EXPECT_EQ(triple.green, 16);
  EXPECT_EQ(triple.blue, 1);
  graphics_.qvgsSetPenColor(0x0080FF);  // 0xBBGGRR: the same red and green, blue 0
  EXPECT_EQ(graphics_.getDrawingState().penColour, 0xFC00);
  ASSERT_TRUE(graphics_.qvgsSetPixel(kWork, 5, 6));
  EXPECT_EQ(pixelAt(kWork, 5, 6), 0xFC00);
  // Outside the screen: nothing, and no failure.
  ASSERT_TRUE(graphics_.qvgsSetPixel(kBackBufferPicture, 1024, 0));
  ASSERT_TRUE(graphics_.qvgsSetPixel(kBackBufferPicture, 0, -1));
  EXPECT_EQ(drawnPixels(kBackBufferPicture), Points{});
  setPixel(kWork, 1, 2, 0x0841);
  // Reading a pixel also makes its colour the pen. In 0x0841 green is 2 in six bits, which the
  // triple reports as 1 in five.
  ASSERT_TRUE(graphics_.qvgsGetPixelColor(kWork, 1, 2, triple));
  EXPECT_EQ(graphics_.getDrawingState().penColour, 0x0841);
  EXPECT_EQ(triple.red, 1);
  EXPECT_EQ(triple.green, 1);
  EXPECT_EQ(triple.blue, 1);
  // Column 60 is one past the picture. Reading there fails, whereas setting a pixel off the screen
  // succeeds without drawing.
  EXPECT_FALSE(graphics_.qvgsGetPixelColor(kWork, 60, 0, triple));
  EXPECT_EQ(graphics_.qvgsGetLastError(), 5024u);
}

}  // namespace

}  // namespace pen_lines_test
