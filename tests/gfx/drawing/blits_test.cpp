/*
 * Runs the copy calls on small pictures and compares the results with source positions worked out
 * in the test. Each test starts from a patterned source and a destination of one ground colour, so
 * written and untouched pixels can be told apart. The tests then plant key pixels, set a clip
 * rectangle, or pick an overlapping or off-screen place before they make the call. Clip state and
 * pixels both live in the fixture's graphics system, so loops that make several copies refill or
 * restore the pixels first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/colour_packing.h"
#include "gfx/drawing/drawing_fixture.h"
#include "gfx/drawing/pixels/pixel_view.h"
#include "gfx/system/graphics_system.h"

using namespace vostrel;
using vostrel::test::DrawingTest;

namespace blits_test {

namespace {

constexpr int32_t kSource = 1;       // 40 x 30
constexpr int32_t kDestination = 2;  // 50 x 40
constexpr uint16_t kGround = 0x1234;

class BlitTest : public DrawingTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(startBlank({{40, 30}, {50, 40}}));
    // From seed 1 the low five bits of the pattern alternate between 6 and 1, while those of the
    // ground colour are 20, so no pattern pixel can pass for untouched ground.
    fillPattern(kSource, 1);
    fillWith(kDestination, kGround);
  }

  uint16_t sourceAt(int32_t x, int32_t y) const { return pixelAt(kSource, x, y); }
};

TEST_F(BlitTest, OpaqueCopiesEveryPixelAndKeyedCopiesLeaveKeyPixels) {
  // Both key pixels lie inside the copied area, columns 3 to 12 and rows 4 to 11; they land at
  // (22, 27) and (26, 25).
  setPixel(kSource, 5, 6, colourKeyPixel);
  setPixel(kSource, 9, 4, colourKeyPixel);
  for (const bool keyed : {false, true}) {
    fillWith(kDestination, kGround);
    const bool done = keyed ? graphics_.qvgsTrans(kSource, 3, 4, 10, 8, kDestination, 20, 25)
                            : graphics_.qvgsBlit(kSource, 3, 4, 10, 8, kDestination, 20, 25);
    ASSERT_TRUE(done);
    for (int32_t y = 0; y < 40; ++y) {
      for (int32_t x = 0; x < 50; ++x) {
        const bool inside = x >= 20 && x < 30 && y >= 25 && y < 33;
        // Source (3, 4) goes to (20, 25), so going back from a destination pixel takes off 17 and
        // 21.
        const uint16_t copied = inside ? sourceAt(x - 17, y - 21) : kGround;
        const uint16_t want = keyed && copied == colourKeyPixel ? kGround : copied;
        ASSERT_EQ(pixelAt(kDestination, x, y), want) << "keyed " << keyed << " at " << x << "," << y;
      }
    }
  }
}

TEST_F(BlitTest, ClippingCropsTheCopyAndMovesItsSourceCorner) {
  struct ClipCase {
    std::string name;
    PixelRect clip;
    int32_t destination;
    PixelRect copy;  // destination corner and size, from source (0, 0)
    PixelRect written;
    int32_t sourceX;
    int32_t sourceY;
  };
  // The written rectangle is the copy cut by the clip, and the source corner moves by what was cut
  // from the left and top. In the first case the copy starts at (5, 6) and the clip at (10, 10),
  // so source (5, 4) is the first pixel shown. In the last, columns 990 to 1029 are cut to 1000 to
  // 1023, which leaves 24.
  const std::vector<ClipCase> cases = {
      {"clip rectangle in a work picture", {10, 10, 20, 20}, kDestination, {5, 6, 30, 30}, {10, 10, 20, 20}, 5, 4},
      {"no clip rectangle: a work picture is not clipped", {}, kDestination, {2, 3, 30, 20}, {2, 3, 30, 20}, 0, 0},
      {"picture 0 is clipped to the screen", {}, kBackBufferPicture, {1020, 760, 10, 10}, {1020, 760, 4, 8}, 0, 0},
      {"off the top left of the screen", {}, kBackBufferPicture, {-3, -2, 10, 10}, {0, 0, 7, 8}, 3, 2},
      {"wholly outside the clip rectangle", {10, 10, 5, 5}, kDestination, {30, 30, 5, 5}, {}, 0, 0},
      {"wholly off the screen", {}, kBackBufferPicture, {1024, 0, 10, 10}, {}, 0, 0},
      {"clip rectangle and screen together",
       {1000, 700, 100, 100},
       kBackBufferPicture,
       {990, 690, 40, 30},
       {1000, 700, 24, 20},
       10,
       10},
  };
  for (const ClipCase& c : cases) {
    fillWith(c.destination, kGround);
    graphics_.qvgsSetClipRect(c.clip.x, c.clip.y, c.clip.w, c.clip.h);
    // A copy that is clipped away completely still counts as a success, so the cases that write
    // nothing expect true as well.
    ASSERT_TRUE(graphics_.qvgsBlit(kSource, 0, 0, c.copy.w, c.copy.h, c.destination, c.copy.x, c.copy.y)) << c.name;
    graphics_.qvgsSetClipRect(0, 0, 0, 0);
    const PictureSurface& surface = *graphics_.qvgsGetPictureSurface(c.destination);
    int32_t changed = 0;
    for (int32_t y = 0; y < surface.height; ++y) {
      for (int32_t x = 0; x < surface.width; ++x) {
        const bool inside =
            x >= c.written.x && x < c.written.x + c.written.w && y >= c.written.y && y < c.written.y + c.written.h;
        if (!inside) {
          ASSERT_EQ(pixelAt(c.destination, x, y), kGround) << c.name << " at " << x << "," << y;
          continue;
        }
        ++changed;
        ASSERT_EQ(pixelAt(c.destination, x, y), sourceAt(c.sourceX + x - c.written.x, c.sourceY + y - c.written.y))
            << c.name << " at " << x << "," << y;
      }
    }
    // Guards the expectation itself: if a written rectangle reached past the surface, the loops
    // would not visit that part, and only this count would show it.
    EXPECT_EQ(changed, c.written.w * c.written.h) << c.name;
  }
}

TEST_F(BlitTest, FastCopiesNeitherClipNorLoad) {
  fillWith(kBackBufferPicture, kGround);
  // The copy below lands at (100, 100), far outside this rectangle, and has to arrive in full all
  // the same.
  graphics_.qvgsSetClipRect(0, 0, 5, 5);
  ASSERT_TRUE(graphics_.qvgsBlitFast(kSource, 0, 0, 10, 10, kBackBufferPicture, 100, 100));
  EXPECT_EQ(pixelAt(kBackBufferPicture, 109, 109), sourceAt(9, 9));
  setPixel(kSource, 1, 1, colourKeyPixel);
  ASSERT_TRUE(graphics_.qvgsTransFast(kSource, 0, 0, 2, 2, kDestination, 0, 0));
  EXPECT_EQ(pixelAt(kDestination, 1, 1), kGround);
  EXPECT_EQ(pixelAt(kDestination, 0, 1), sourceAt(0, 1));
  // Off the screen's edge: refused whole rather than clipped.
  const auto before = snapshot();
  // Columns 1020 to 1029 would pass the last screen column, 1023. The error detail names the
  // destination picture, and the snapshot shows that the columns that would have fitted were not
  // written either.
  EXPECT_FALSE(graphics_.qvgsBlitFast(kSource, 0, 0, 10, 10, kBackBufferPicture, 1020, 0));
  EXPECT_EQ(graphics_.qvgsGetLastError(), 5024u);
  EXPECT_EQ(graphics_.qvgsGetErrorDetail(), kBackBufferPicture);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(BlitTest, CopiesWithinOnePictureMayOverlap) {
  // This has to be a copy, not a reference: the picture is overwritten by each move, then restored
  // from here and compared with it.
  const PixelBuffer original = pixels(kSource);
  const auto at = [&](int32_t x, int32_t y) { return original[static_cast<size_t>(y * 40 + x)]; };
  struct Move {
    int32_t dx;
    int32_t dy;
  };
  // Down, up, right along the same rows, and left.
  for (const Move move : {Move{3, 2}, Move{1, -2}, Move{4, 0}, Move{-4, 0}}) {
    // The pattern holds no key pixel, so the keyed copy must move every pixel just as the opaque
    // one does. With the move (3, 2), a plain top-down copy would write row 7 before reading it,
    // and the lower rows would repeat the upper ones.
    for (const bool keyed : {false, true}) {
      pixels(kSource) = original;
      ASSERT_TRUE(keyed ? graphics_.qvgsTrans(kSource, 5, 5, 20, 10, kSource, 5 + move.dx, 5 + move.dy)
                        : graphics_.qvgsBlit(kSource, 5, 5, 20, 10, kSource, 5 + move.dx, 5 + move.dy));
      for (int32_t y = 0; y < 10; ++y) {
        for (int32_t x = 0; x < 20; ++x) {
          ASSERT_EQ(pixelAt(kSource, 5 + move.dx + x, 5 + move.dy + y), at(5 + x, 5 + y))
              << move.dx << "," << move.dy << " keyed " << keyed << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST_F(BlitTest, StretchScalesAndCropsWithoutShifting) {
  setPixel(kSource, 0, 0, 0x1111);
  setPixel(kSource, 1, 0, 0x2222);
  setPixel(kSource, 0, 1, 0x3333);
  setPixel(kSource, 1, 1, 0x4444);
  ASSERT_TRUE(graphics_.qvgsStretchBlit(kSource, 0, 0, 2, 2, kDestination, 10, 10, 4, 4));
  const std::vector<std::vector<uint16_t>> doubled = {{0x1111, 0x1111, 0x2222, 0x2222},
                                                      {0x1111, 0x1111, 0x2222, 0x2222},
                                                      {0x3333, 0x3333, 0x4444, 0x4444},
                                                      {0x3333, 0x3333, 0x4444, 0x4444}};
  for (int32_t y = 0; y < 4; ++y) {
    for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(pixelAt(kDestination, 10 + x, 10 + y), doubled[y][x]) << x << "," << y;
  }
  EXPECT_EQ(pixelAt(kDestination, 14, 10), kGround);
  // Half off the left of the screen: the right half of the scaled copy shows.
  fillWith(kBackBufferPicture, kGround);
  // Screen column 0 is column 2 of the scaled copy, which comes from source column 1. Fitting the
  // whole source into the visible half would put 0x1111 there instead.
  ASSERT_TRUE(graphics_.qvgsStretchBlit(kSource, 0, 0, 2, 2, kBackBufferPicture, -2, 0, 4, 4));
  EXPECT_EQ(pixelAt(kBackBufferPicture, 0, 0), 0x2222);
  EXPECT_EQ(pixelAt(kBackBufferPicture, 1, 3), 0x4444);
  EXPECT_EQ(pixelAt(kBackBufferPicture, 2, 0), kGround);
}

// Unlike a keyed copy, the silhouette writes the key colour into the destination where the source
// has it, so the ground does not show through. The other pixels take the colour given as the last
// argument, here 0.
TEST_F(BlitTest, SilhouetteKeepsTheKeyAndPaintsTheRest) {
  setPixel(kSource, 2, 0, colourKeyPixel);
  ASSERT_TRUE(graphics_.qvgsSilhouetteBlit(kSource, 0, 0, 4, 2, kDestination, 1, 1, 0));
  for (int32_t y = 0; y < 2; ++y) {
    for (int32_t x = 0; x < 4; ++x) {
      EXPECT_EQ(pixelAt(kDestination, 1 + x, 1 + y), x == 2 && y == 0 ? colourKeyPixel : 0) << x << "," << y;
    }
  }
  EXPECT_EQ(pixelAt(kDestination, 5, 1), kGround);
}

TEST_F(BlitTest, ZoomFillsTwoByTwoBlocksAndSkipsKeyPixels) {
  setPixel(kSource, 1, 0, colourKeyPixel);
  ASSERT_TRUE(graphics_.qvgsZoomTransBlit(kSource, 0, 0, 2, 2, kDestination, 4, 6));
  for (int32_t y = 0; y < 4; ++y) {
    for (int32_t x = 0; x < 4; ++x) {
      // Halving the offset gives the source pixel of each block. Source (1, 0) is the key, so
      // offsets 2 and 3 in the top two rows keep the ground.
      const uint16_t want = x >= 2 && y < 2 ? kGround : sourceAt(x / 2, y / 2);
      EXPECT_EQ(pixelAt(kDestination, 4 + x, 6 + y), want) << x << "," << y;
    }
  }
  EXPECT_EQ(pixelAt(kDestination, 8, 6), kGround);
}

TEST_F(BlitTest, SoftwareCopiesLockOncePerPicture) {
  // Picture 0 has no cached lock, so a second lock of it would fail.
  fillPattern(kBackBufferPicture, 3);
  const uint16_t first = pixelAt(kBackBufferPicture, 0, 0);
  // Source and destination are the same picture here, so the call succeeds only if it shares one
  // lock between the two roles.
  ASSERT_TRUE(graphics_.qvgsSilhouetteBlit(kBackBufferPicture, 0, 0, 1, 1, kBackBufferPicture, 5, 5, 0x0042));
  EXPECT_EQ(pixelAt(kBackBufferPicture, 5, 5), 0x0042);
  ASSERT_TRUE(graphics_.qvgsZoomTransBlit(kBackBufferPicture, 0, 0, 1, 1, kBackBufferPicture, 10, 10));
  EXPECT_EQ(pixelAt(kBackBufferPicture, 11, 11), first);
  // Both calls must also have released their lock.
  EXPECT_EQ(graphics_.getPictureSlot(kBackBufferPicture)->locked, 0);
}

}  // namespace

}  // namespace blits_test
