/*
 * Draws frames on a small canvas and compares every pixel with a simple model of where the light
 * and dark edges lie. The expected colours are not written down: penPixel draws one pixel on a
 * separate reference picture with the same graphics system and reads it back. Plain frames must
 * leave the pure pen colours, raised ones a mix with the background picture or, without one, with
 * the canvas itself.
 */
#include "rules/map/pictures/frame_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/graphics/graphics_fixture.h"

using namespace vostrel;
using vostrel::test::GraphicsTest;

namespace {

constexpr int32_t kCanvas = 1;
constexpr int32_t kBackground = 2;
constexpr int32_t kReference = 3;
constexpr int32_t kWidth = 20;
constexpr int32_t kHeight = 12;
constexpr uint32_t kLight = 0xFFFFFF;
constexpr uint32_t kDark = 0x000080;
constexpr uint16_t kCanvasColour = 0x1234;
constexpr uint16_t kBackgroundColour = 0x7BEF;

enum class Edge { None, Light, Dark };

class FrameDrawingTest : public GraphicsTest {
protected:
  void SetUp() override {
    PictureDefinition blank;
    blank.width = kWidth;
    blank.height = kHeight;
    // Pictures are numbered from 1 in the order of this list, so the three blanks become canvas,
    // background and reference.
    ASSERT_TRUE(start({blank, blank, blank}));
    fill(kCanvas, kCanvasColour);
    fill(kBackground, kBackgroundColour);
  }

  void fill(int32_t picture, uint16_t colour) {
    // The picture has to be loaded before it can be filled.
    ASSERT_TRUE(graphics_.qvgsEnsurePicture(picture));
    ASSERT_TRUE(graphics_.qvgsFillRect(picture, colour, -1, -1, -1, -1, 0));
  }

  // The pixel a pen colour leaves on `under`: plain, or mixed half with it.
  uint16_t penPixel(uint32_t pen, uint16_t under, bool translucent) {
    // Filled anew on each call, because a translucent line mixes with whatever the pixel already
    // holds.
    fill(kReference, under);
    graphics_.qvgsSetPenColor(pen);
    translucent ? graphics_.qvgsDrawTranslucentHLine(kReference, 0, 0, 0, 0)
                : graphics_.qvgsDrawHLine(kReference, 0, 0, 0, 0);
    return pixelAt(kReference, 0, 0);
  }

  // Which edge of the frame (x, y, w, h) the pixel belongs to.
  static Edge edgeAt(int32_t px, int32_t py, int32_t x, int32_t y, int32_t w, int32_t h) {
    const int32_t right = x + w - 1;
    const int32_t bottom = y + h - 1;
    if (px < x || px > right || py < y || py > bottom) return Edge::None;
    // Dark is tested first, so it owns the shared corners: for (2, 3, 10, 6) right is 11 and
    // bottom 8, which makes (11, 3) and (2, 8) dark. A frame one pixel high or wide is dark
    // throughout.
    if (px == right || py == bottom) return Edge::Dark;
    if (px == x || py == y) return Edge::Light;
    return Edge::None;
  }

  // Every pixel of the canvas against the frame drawn over `under`.
  void expectFrame(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t under, bool translucent) {
    const uint16_t light = penPixel(kLight, under, translucent);
    const uint16_t dark = penPixel(kDark, under, translucent);
    for (int32_t py = 0; py < kHeight; ++py) {
      for (int32_t px = 0; px < kWidth; ++px) {
        const Edge edge = edgeAt(px, py, x, y, w, h);
        // Pixels off the edges must keep the canvas colour even in a raised frame, so the
        // background may show only along the lines.
        const uint16_t expected = edge == Edge::Light ? light : edge == Edge::Dark ? dark : kCanvasColour;
        ASSERT_EQ(pixelAt(kCanvas, px, py), expected) << px << "," << py;
      }
    }
  }
};

TEST_F(FrameDrawingTest, APlainFrameIsLightAtTheTopAndLeftAndDarkAtTheRightAndBottom) {
  struct Case {
    std::string name;
    int32_t x;
    int32_t y;
    int32_t w;
    int32_t h;
  };
  const std::vector<Case> cases = {{"inside", 2, 3, 10, 6},
                                   {"one pixel high", 2, 3, 10, 1},
                                   {"one pixel wide", 2, 3, 1, 6},
                                   {"over the top-left corner", -3, -2, 10, 8},
                                   {"over the bottom-right corner", 15, 8, 10, 10},
                                   {"wholly outside", 30, 30, 5, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Wipes the frame of the case before, which would otherwise count as stray pixels.
    fill(kCanvas, kCanvasColour);
    drawFrame(kCanvas, c.x, c.y, c.w, c.h, kLight, kDark, false, 0);
    expectFrame(c.x, c.y, c.w, c.h, kCanvasColour, false);
  }
}

TEST_F(FrameDrawingTest, AnEmptyRectangleDrawsNothing) {
  drawFrame(kCanvas, 2, 3, 0, 6, kLight, kDark, false, 0);
  drawFrame(kCanvas, 2, 3, 10, -1, kLight, kDark, true, kBackground);
  // A frame of size 0 has right and bottom at -1, so no pixel belongs to an edge and the whole
  // canvas must be untouched.
  expectFrame(0, 0, 0, 0, kCanvasColour, false);
}

TEST_F(FrameDrawingTest, ARaisedFrameMixesItsLinesWithTheBackgroundsEdges) {
  for (int drawing = 0; drawing < 2; ++drawing) {
    SCOPED_TRACE(drawing);
    drawFrame(kCanvas, 2, 3, 10, 6, kLight, kDark, true, kBackground);
    // The second frame starts again from the background, so it does not darken.
    expectFrame(2, 3, 10, 6, kBackgroundColour, true);
  }
  fill(kCanvas, kCanvasColour);
  // Spans columns -4 to 25 and rows 5 to 24, so only its top line falls on the 20 x 12 canvas.
  drawFrame(kCanvas, -4, 5, 30, 20, kLight, kDark, true, kBackground);
  expectFrame(-4, 5, 30, 20, kBackgroundColour, true);
}

TEST_F(FrameDrawingTest, ARaisedFrameWithoutBackgroundMixesWithThePicture) {
  drawFrame(kCanvas, 2, 3, 10, 6, kLight, kDark, true, 0);
  expectFrame(2, 3, 10, 6, kCanvasColour, true);
}

}  // namespace
