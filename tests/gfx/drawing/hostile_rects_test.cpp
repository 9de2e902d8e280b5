/*
 * Crosses each kind of drawing call with a list of awkward rectangles under several clip
 * rectangles, and judges each outcome by rules instead of golden pixels. The table of calls turns
 * one rectangle into the arguments of each call, and flags on the call and on the rectangle decide
 * which rules apply. For each combination the pictures are refilled and copied, the clip is set,
 * the call is made and the clip is put back, and then locks, error code and pixels are checked.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "gfx/colour_packing.h"
#include "gfx/drawing/drawing_fixture.h"
#include "gfx/drawing/pixels/pixel_view.h"
#include "gfx/system/graphics_system.h"
#include "kit/picture_files.h"

using namespace vostrel;
using vostrel::test::DrawingTest;

// Every drawing call with rectangles that do not fit its pictures. Each
// picture is its own allocation of exactly its pixels, so AddressSanitizer
// sees any write beyond one; the checks here add that a refused call and a
// rectangle wholly off its picture change nothing, and that the calls that do
// not clip refuse a rectangle that hangs over the edge.

namespace hostile_rects_test {

namespace {

constexpr int32_t kSource = 1;       // 40 x 34
constexpr int32_t kDestination = 2;  // 50 x 40
constexpr int32_t kEightBit = 3;     // 6 x 4

// One drawing call fed by a rectangle. In the names, "into" places the rectangle on the
// destination and "from" on the source, with the other side at a fixed corner. The call is a
// std::function because some entries capture the helpers for the far edges, which a plain function
// pointer could not hold.
struct CallKind {
  std::string name;
  bool refusesOverhang;  // does not clip
  std::function<bool(GraphicsSystem&, const PixelRect&)> call;
};

// Rectangles with neither flag set still have to leave the pictures unlocked, and unchanged if the
// call refuses them.
struct HostileRect {
  std::string name;
  PixelRect rect;
  bool whollyOutside;  // off both pictures, however a call reads it
  // Since this holds for both pictures, one flag serves the "into" and the "from" calls alike. The
  // hex calls read only the corner and use their own box, which hangs over the edge at each of the
  // flagged corners too.
  bool overhangs;      // not empty, partly on both pictures; never -1, the whole-picture mark
};

// The list is built at run time, and its order matters only for the order of the reports.
std::vector<CallKind> callKinds() {
  using G = GraphicsSystem;
  using R = PixelRect;
  // The far edges are summed in 64 bits because INT_MAX + INT_MAX does not fit in int32_t, and
  // signed overflow would be undefined behaviour in the test itself.
  const auto right = [](const R& r) { return saturate32(int64_t{r.x} + r.w); };
  const auto bottom = [](const R& r) { return saturate32(int64_t{r.y} + r.h); };
  return {
      {"blit into", false,
       [](G& g, const R& r) { return g.qvgsBlit(kSource, 0, 0, r.w, r.h, kDestination, r.x, r.y); }},
      {"blit from", false,
       [](G& g, const R& r) { return g.qvgsBlit(kSource, r.x, r.y, r.w, r.h, kDestination, 0, 0); }},
      {"trans into", false,
       [](G& g, const R& r) { return g.qvgsTrans(kSource, 0, 0, r.w, r.h, kDestination, r.x, r.y); }},
      {"trans from", false,
       [](G& g, const R& r) { return g.qvgsTrans(kSource, r.x, r.y, r.w, r.h, kDestination, 0, 0); }},
      {"fast blit into", true,
       [](G& g, const R& r) { return g.qvgsBlitFast(kSource, 0, 0, r.w, r.h, kDestination, r.x, r.y); }},
      {"fast blit from", true,
       [](G& g, const R& r) { return g.qvgsBlitFast(kSource, r.x, r.y, r.w, r.h, kDestination, 0, 0); }},
      {"fast trans into", true,
       [](G& g, const R& r) { return g.qvgsTransFast(kSource, 0, 0, r.w, r.h, kDestination, r.x, r.y); }},
      {"stretch into", false,
       [](G& g, const R& r) { return g.qvgsStretchBlit(kSource, 0, 0, 10, 10, kDestination, r.x, r.y, r.w, r.h); }},
      {"stretch from", false,
       [](G& g, const R& r) { return g.qvgsStretchBlit(kSource, r.x, r.y, r.w, r.h, kDestination, 0, 0, 10, 10); }},
      {"silhouette into", true,
       [](G& g, const R& r) { return g.qvgsSilhouetteBlit(kSource, 0, 0, r.w, r.h, kDestination, r.x, r.y, 0); }},
      {"silhouette from", true,
       [](G& g, const R& r) { return g.qvgsSilhouetteBlit(kSource, r.x, r.y, r.w, r.h, kDestination, 0, 0, 0); }},
      {"zoom into", true,
       [](G& g, const R& r) { return g.qvgsZoomTransBlit(kSource, 0, 0, r.w, r.h, kDestination, r.x, r.y); }},
      {"zoom from", true,
       [](G& g, const R& r) { return g.qvgsZoomTransBlit(kSource, r.x, r.y, r.w, r.h, kDestination, 0, 0); }},
      {"blend into", false,
       [](G& g, const R& r) { return g.qvgsBlendBlit(kSource, 0, 0, r.w, r.h, kDestination, r.x, r.y, 1, 8); }},
      {"blend from", false,
       [](G& g, const R& r) { return g.qvgsBlendBlit(kSource, r.x, r.y, r.w, r.h, kDestination, 0, 0, 0, 8); }},
      {"8-bit into", false,
       [](G& g, const R& r) {
         // The rectangle's size is used for the 8-bit source as well, so a width and height of 10
         // already exceed its 6 x 4 pixels before the destination's edge comes into play.
         return g.qvgsDraw8BitPicture(kEightBit, 0, 0, r.w, r.h, kDestination, r.x, r.y, 4, 2, 0, 1);
       }},
      {"8-bit from", false,
       [](G& g, const R& r) {
         return g.qvgsDraw8BitPicture(kEightBit, r.x, r.y, r.w, r.h, kDestination, 0, 0, 4, -1, 0, 0);
       }},
      {"hex copy into", true, [](G& g, const R& r) { return g.qvgsCopyHex(kSource, 0, 0, kDestination, r.x, r.y); }},
      {"hex copy from", true, [](G& g, const R& r) { return g.qvgsCopyHex(kSource, r.x, r.y, kDestination, 0, 0); }},
      {"keyed hex into", true,
       [](G& g, const R& r) { return g.qvgsCopyHexTransparent(kSource, 0, 0, kDestination, r.x, r.y); }},
      {"hex zoom into", true, [](G& g, const R& r) { return g.qvgsZoomHex(kSource, 0, 0, kDestination, r.x, r.y); }},
      {"hex tint into", true,
       [](G& g, const R& r) { return g.qvgsTintHex(kSource, 0, 0, kDestination, r.x, r.y, 6, 0x00FF00); }},
      {"hex blend from", true,
       [](G& g, const R& r) { return g.qvgsBlendHex(kSource, r.x, r.y, kDestination, 0, 0, 6); }},
      {"hex recolour into", true,
       [](G& g, const R& r) { return g.qvgsBlendHexRecolor(kSource, 0, 0, kDestination, r.x, r.y, 6, 0x1F); }},
      {"outline", true, [](G& g, const R& r) { return g.qvgsFillRectColor(kDestination, r.x, r.y, r.w, r.h, 0xFF); }},
      {"explicit fill", true,
       [](G& g, const R& r) { return g.qvgsFillRect(kDestination, 0x7777, r.x, r.y, r.w, r.h, 0); }},
      {"explicit blend", true,
       [](G& g, const R& r) { return g.qvgsFillRect(kDestination, 0x7777, r.x, r.y, r.w, r.h, 1); }},
      // A negative x dumps the whole picture.
      {"dump", false, [](G& g, const R& r) { return g.qvgsDumpPicture(kDestination, r.x, r.y, r.w, r.h, "d.bmp"); }},
      {"pen fill", false, [](G& g, const R& r) { return g.qvgsFillRectPen(kDestination, r.x, r.y, r.w, r.h); }},
      {"gradient", false,
       [](G& g, const R& r) {
         // Only the rectangle varies between runs; the colour arguments stay fixed, because this
         // test compares pictures with their earlier state and not with expected colours.
         return g.qvgsGradientRectSplit(kDestination, r.x, r.y, r.w, r.h, 0, 0, 0, 9, 9, 9, 90, 90, 90);
       }},
      {"frame", false, [](G& g, const R& r) { return g.qvgsFrameRect(kDestination, r.x, r.y, r.w, r.h); }},
      {"bevel", false,
       [](G& g, const R& r) { return g.qvgsBevelRect(kDestination, r.x, r.y, r.w, r.h, 1, 2, 3, 4, 5, 6); }},
      {"line", false,
       [right, bottom](G& g, const R& r) { return g.qvgsDrawLine(kDestination, r.x, r.y, right(r), bottom(r)); }},
      {"rising line", false,
       [right, bottom](G& g, const R& r) { return g.qvgsDrawLine(kDestination, r.x, bottom(r), right(r), r.y); }},
      {"row", false, [right](G& g, const R& r) { return g.qvgsDrawHLine(kDestination, r.x, r.y, right(r), 0); }},
      {"column", false, [bottom](G& g, const R& r) { return g.qvgsDrawVLine(kDestination, r.x, r.y, 0, bottom(r)); }},
      {"translucent row", false,
       [right](G& g, const R& r) { return g.qvgsDrawTranslucentHLine(kDestination, r.x, r.y, right(r), 0); }},
      {"translucent column", false,
       [bottom](G& g, const R& r) { return g.qvgsDrawTranslucentVLine(kDestination, r.x, r.y, 0, bottom(r)); }},
      {"pixel", false, [](G& g, const R& r) { return g.qvgsSetPixel(kDestination, r.x, r.y); }},
      {"read pixel", false, [](G& g, const R& r) { return g.qvgsGetPixel(kDestination, r.x, r.y); }},
  };
}

// The flags follow from the sizes 40 x 34 and 50 x 40. The rectangle at (35, 30) of 20 x 15 starts
// inside both pictures and ends past both, and the 3 x 3 one at (-2, -2) touches only pixel (0,
// 0). The extreme ones aim at the arithmetic: INT_MAX - 1 + 5 overflows 32 bits, while INT_MIN +
// INT_MAX is -1, so that rectangle ends just short of the picture.
const std::vector<HostileRect> kHostileRects = {
    {"over the top left", {-5, -5, 10, 10}, false, true},
    {"over the bottom right", {35, 30, 20, 15}, false, true},
    {"two pixels over the corner", {-2, -2, 3, 3}, false, true},
    {"far right and below", {100, 100, 5, 5}, true, false},
    {"far left", {-100, 0, 5, 5}, true, false},
    {"largest corner and size", {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, true, false},
    {"near the largest corner", {INT_MAX - 1, 0, 5, 5}, true, false},
    {"smallest corner", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, true, false},
    {"smallest corner, negative size", {INT_MIN, 0, -2, 5}, true, false},
    {"smallest sizes", {10, 10, INT_MIN, INT_MIN}, false, false},
    {"a row as wide as can be", {0, 0, INT_MAX, 1}, false, false},
    {"from far left across", {INT_MIN, 3, INT_MAX, 2}, false, false},
};

// The second clip leaves the top left 10 x 10 pixels, the third has a far edge beyond int32_t, and
// the fourth ends at -1, left of and above every picture. The rules in the test must hold under
// each of them.
const std::vector<PixelRect> kClipRects = {
    {}, {-10, -10, 20, 20}, {INT_MAX - 5, INT_MAX - 5, INT_MAX, INT_MAX}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}};

class HostileRectsTest : public DrawingTest {
protected:
  void SetUp() override {
    kit::EightBitImage eightBit = kit::patternedEightBit(6, 4);
    eightBit.indices[5] = 0;
    // The pictures are numbered in the order of this list, which the constants above rely on. The
    // third is read from an encoded file supplied by the second argument.
    ASSERT_TRUE(start(
        {test::blankPicture(40, 34), test::blankPicture(50, 40), kit::pictureEntry(test::kPictureArchive, "Map.qlb")},
        {{"Map.qlb", kit::encodeEightBitPicture(eightBit)}}));
    // Loading happens here so that the result of a call in the loop depends on its rectangle and
    // not on whether a picture was already loaded.
    for (int32_t picture = 1; picture <= 3; ++picture) ASSERT_TRUE(graphics_.qvgsEnsurePicture(picture));
  }

  // An accepted call may have drawn, so both pictures are refilled before each one. The single key
  // pixel at (20, 20) gives the keyed calls something to skip.
  void resetPictures() {
    fillPattern(kSource, 3);
    setPixel(kSource, 20, 20, colourKeyPixel);
    fillPattern(kDestination, 8);
  }

  // The 8-bit picture is left out because the calls use it only as a source.
  std::vector<PixelBuffer> drawnPictures() { return {pixels(kSource), pixels(kDestination)}; }
};

TEST_F(HostileRectsTest, NoCallWritesOutsideItsPictures) {
  const std::vector<CallKind> kinds = callKinds();
  for (const PixelRect& clip : kClipRects) {
    for (const CallKind& kind : kinds) {
      for (const HostileRect& hostile : kHostileRects) {
        // The clip's x is enough to tell the clips apart in a failure message.
        const std::string what = kind.name + ", " + hostile.name + ", clip " + std::to_string(clip.x);
        resetPictures();
        // Copied after the refill and before the call, so any difference found later was made by
        // this call alone.
        const auto before = drawnPictures();
        graphics_.qvgsSetClipRect(clip.x, clip.y, clip.w, clip.h);
        const bool done = kind.call(graphics_, hostile.rect);
        // The clip is put back before the checks and the next refill, so that it affects the one
        // call under test and nothing else.
        graphics_.qvgsSetClipRect(0, 0, 0, 0);
        // A lock left over would spoil the following combinations, so this ends the test, while
        // the pixel and error checks below only record a failure and go on.
        ASSERT_EQ(graphics_.getPictureSlot(kSource)->locked, 0) << what;
        ASSERT_EQ(graphics_.getPictureSlot(kDestination)->locked, 0) << what;
        if (!done) {
          // The error code is read only after a refusal. 5024 is the one code accepted, so a call
          // that failed for a different reason is reported as well.
          EXPECT_EQ(graphics_.qvgsGetLastError(), 5024u) << what;
          EXPECT_EQ(drawnPictures(), before) << what;
        }
        // This applies whether the call succeeded or not: one that clips may return true after
        // drawing nothing, but it must not have moved a pixel.
        if (hostile.whollyOutside) {
          EXPECT_EQ(drawnPictures(), before) << what;
        }
        // Calls that clip may accept an overhanging rectangle and draw the part that fits. The
        // others must refuse it whole, as with a fast blit of 20 x 15 to (35, 30), whose right
        // edge at 55 passes the destination's 50.
        if (kind.refusesOverhang && hostile.overhangs) {
          EXPECT_FALSE(done) << what;
        }
      }
    }
  }
}

}  // namespace

}  // namespace hostile_rects_test
