/*
 * Checks the hex mask and the hex drawing calls built on it, with pixel values in 5-6-5, and then
 * the picture locks those calls depend on. The fixture puts a patterned source beside a larger
 * ground-coloured destination, and inHex tells the checks which pixels a call may have written.
 * The golden cases fill both pictures with single colours so that one value describes the whole
 * hex. The later tests use one picture as both source and destination, or unload one, and check
 * that no lock is left behind.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "gfx/colour_packing.h"
#include "gfx/drawing/drawing_fixture.h"
#include "gfx/drawing/hexes/hex_mask.h"
#include "gfx/system/graphics_system.h"

using namespace vostrel;
using vostrel::test::DrawingTest;

namespace hex_effects_test {

namespace {

constexpr int32_t kSource = 1;       // 50 x 40
constexpr int32_t kDestination = 2;  // 100 x 80
constexpr uint16_t kGround = 0x1234;
constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kBlack = 0x0000;

// Column and row are relative to the hex's box and may be negative or past its edge. The bounds
// test has to come first, since row indexes hexMask directly. In row 0, with skip 8 and run 22,
// columns 8 to 29 are inside and 30 is not.
bool inHex(int32_t column, int32_t row) {
  if (column < 0 || row < 0 || column >= kHexBoxWidth || row >= kHexBoxHeight) return false;
  const HexMaskRow& mask = hexMask[static_cast<size_t>(row)];
  return column >= mask.skip && column < mask.skip + mask.run;
}

class HexTest : public DrawingTest {
protected:
  void SetUp() override {
    // The destination has room for the 38 x 32 box at an offset and for the doubled 76 x 64 hex,
    // which at (10, 8) ends before column 86 and row 72.
    ASSERT_TRUE(startBlank({{50, 40}, {100, 80}}));
    fillPattern(kSource, 9);
    fillWith(kDestination, kGround);
  }

  // Every pixel of the destination box at (dx, dy): `inside` for the hex's
  // pixels, the ground elsewhere.
  void expectHex(const std::string& what, int32_t dx, int32_t dy, uint16_t inside) {
    // The whole picture is scanned, not just the box, so a stray write anywhere in it is caught.
    for (int32_t y = 0; y < 80; ++y) {
      for (int32_t x = 0; x < 100; ++x) {
        const uint16_t want = inHex(x - dx, y - dy) ? inside : kGround;
        ASSERT_EQ(pixelAt(kDestination, x, y), want) << what << " at " << x << "," << y;
      }
    }
  }
};

// Pins six rows by value and the rest by symmetry and area. Other tests take the mask as their own
// reference, so an error in it could pass there unnoticed.
TEST(HexMask, RowsSpanTheBoxAndCover960Pixels) {
  const std::vector<std::pair<size_t, HexMaskRow>> golden = {{0, {8, 22}},  {1, {7, 24}},  {15, {0, 38}},
                                                             {16, {0, 38}}, {17, {1, 36}}, {31, {8, 22}}};
  for (const auto& [row, mask] : golden) {
    EXPECT_EQ(hexMask[row].skip, mask.skip) << row;
    EXPECT_EQ(hexMask[row].run, mask.run) << row;
  }
  int32_t covered = 0;
  for (size_t row = 0; row < hexMask.size(); ++row) {
    // Equal margins left and right: in row 0, 2 x 8 + 22 = 38.
    EXPECT_EQ(2 * hexMask[row].skip + hexMask[row].run, kHexBoxWidth) << row;
    // The lower half mirrors the upper: row 17 has the skip of row 14, and row 31 that of row 0.
    EXPECT_EQ(hexMask[row].skip, hexMask[hexMask.size() - 1 - row].skip) << row;
    covered += hexMask[row].run;
  }
  EXPECT_EQ(covered, 960);
}

TEST_F(HexTest, CopyWritesExactlyTheHexAndNothingElse) {
  ASSERT_TRUE(graphics_.qvgsCopyHex(kSource, 3, 2, kDestination, 30, 20));
  int32_t written = 0;
  for (int32_t y = 0; y < 80; ++y) {
    for (int32_t x = 0; x < 100; ++x) {
      if (!inHex(x - 30, y - 20)) {
        ASSERT_EQ(pixelAt(kDestination, x, y), kGround) << x << "," << y;
        continue;
      }
      ++written;
      // Destination x less 30 is the hex column, and adding the source's 3 gives x - 27; likewise
      // y - 20 + 2 gives y - 18. Destination (38, 20), the first pixel of the hex's top row, comes
      // from source (11, 2).
      ASSERT_EQ(pixelAt(kDestination, x, y), pixelAt(kSource, x - 27, y - 18)) << x << "," << y;
    }
  }
  // Shows that the loop above really compared a full hex and did not pass because inHex turned
  // everything away.
  EXPECT_EQ(written, 960);
}

TEST_F(HexTest, TransparentCopyAndZoomFollowTheMask) {
  // Column 19 of row 16 lies well inside the hex, so only the key can keep this pixel from being
  // copied. Pixel (7, 0), checked below, stays ground because the top row starts at column 8.
  setPixel(kSource, 19, 16, colourKeyPixel);
  ASSERT_TRUE(graphics_.qvgsCopyHexTransparent(kSource, 0, 0, kDestination, 0, 0));
  EXPECT_EQ(pixelAt(kDestination, 19, 16), kGround);
  EXPECT_EQ(pixelAt(kDestination, 18, 16), pixelAt(kSource, 18, 16));
  EXPECT_EQ(pixelAt(kDestination, 7, 0), kGround);

  fillWith(kSource, 0x5555);
  fillWith(kDestination, kGround);
  ASSERT_TRUE(graphics_.qvgsZoomHex(kSource, 0, 0, kDestination, 10, 8));
  for (int32_t y = 0; y < 80; ++y) {
    for (int32_t x = 0; x < 100; ++x) {
      const int32_t column = x - 10;
      const int32_t row = y - 8;
      // Each hex pixel becomes a 2 x 2 block. The signs are tested before halving because integer
      // division rounds toward zero: column -1 would give 0 and count as part of the hex in the
      // rows that start there.
      const bool doubled = column >= 0 && row >= 0 && inHex(column / 2, row / 2);
      ASSERT_EQ(pixelAt(kDestination, x, y), doubled ? 0x5555 : kGround) << x << "," << y;
    }
  }
}

// Green is mixed in five bits like red and blue, and its lowest bit comes out clear: white over
// black at level 4 gives 23, 46, 23, which packs to 0xBDD7. Level 0 skips the mixing and keeps
// that bit. Level 15 keeps one side whole instead of mixing in a sixteenth of the other, yet still
// clears the bit, so 0x0821 becomes 0x0801.
TEST_F(HexTest, TintAndBlendGoldenValues) {
  struct HexCase {
    std::string name;
    uint16_t source;
    uint16_t destination;
    uint16_t result;
    bool (*draw)(GraphicsSystem&);
  };
  const std::vector<HexCase> cases = {
      {"blend level 4 white over black", kWhite, kBlack, 0xBDD7,
       [](GraphicsSystem& g) { return g.qvgsBlendHex(kSource, 0, 0, kDestination, 0, 0, 4); }},
      {"blend level 8 over key takes black", kWhite, colourKeyPixel, 0x7BCF,
       [](GraphicsSystem& g) { return g.qvgsBlendHex(kSource, 0, 0, kDestination, 0, 0, 8); }},
      {"blend level 0 copies", 0x0821, kBlack, 0x0821,
       [](GraphicsSystem& g) { return g.qvgsBlendHex(kSource, 0, 0, kDestination, 0, 0, 0); }},
      {"blend level 15 keeps the destination", kWhite, 0x0821, 0x0801,
       [](GraphicsSystem& g) { return g.qvgsBlendHex(kSource, 0, 0, kDestination, 0, 0, 15); }},
      {"recolour: black becomes the colour", kBlack, kBlack, 0xBDD7,
       [](GraphicsSystem& g) { return g.qvgsBlendHexRecolor(kSource, 0, 0, kDestination, 0, 0, 4, kWhite); }},
      {"recolour leaves other colours", 0x0821, kBlack, 0x0821,
       [](GraphicsSystem& g) { return g.qvgsBlendHexRecolor(kSource, 0, 0, kDestination, 0, 0, 0, kWhite); }},
      {"tint level 4 of white toward black", kWhite, kGround, 0x39C7,
       [](GraphicsSystem& g) { return g.qvgsTintHex(kSource, 0, 0, kDestination, 0, 0, 4, 0x000000); }},
      {"tint level 8 averages", kWhite, kGround, 0x7BCF,
       [](GraphicsSystem& g) { return g.qvgsTintHex(kSource, 0, 0, kDestination, 0, 0, 8, 0x000000); }},
      // Green 255 packs with its lowest green bit set, which level 0 keeps.
      {"tint level 0 paints the colour", kWhite, kGround, 0x07E0,
       [](GraphicsSystem& g) { return g.qvgsTintHex(kSource, 0, 0, kDestination, 0, 0, 0, 0x00FF00); }},
      {"tint level 15 keeps the source", 0x0821, kGround, 0x0801,
       [](GraphicsSystem& g) { return g.qvgsTintHex(kSource, 0, 0, kDestination, 0, 0, 15, 0x0000FF); }},
  };
  for (const HexCase& c : cases) {
    fillWith(kSource, c.source);
    // The previous case left its result in the hex, so the ground is laid again before this case's
    // destination colour goes in.
    fillWith(kDestination, kGround);
    for (int32_t y = 0; y < kHexBoxHeight; ++y) {
      for (int32_t x = 0; x < kHexBoxWidth; ++x) {
        if (inHex(x, y)) setPixel(kDestination, x, y, c.destination);
      }
    }
    ASSERT_TRUE(c.draw(graphics_)) << c.name;
    expectHex(c.name, 0, 0, c.result);
  }
}

// The map tints its hexes where they stand: every pixel as the same tint
// gives it drawn into another picture, the key pixels kept.
TEST_F(HexTest, TintInPlaceGivesWhatATintIntoAnotherPictureGives) {
  // Level 0 paints the plain colour, while 6 and 14 mix it with the source.
  for (const int32_t level : {0, 6, 14}) {
    SCOPED_TRACE(level);
    // The in-place tint of the previous round overwrote the source, so each round starts from a
    // new pattern.
    fillPattern(kSource, static_cast<uint16_t>(9 + level));
    for (int32_t y = 0; y < kHexBoxHeight; ++y) {
      for (int32_t x = 0; x < kHexBoxWidth; ++x) {
        // Scatters the key through every row at a shifting offset: columns 0, 11, 22 and 33 in row
        // 0, then 9, 20 and 31 in row 1.
        if ((x * 7 + y * 3) % 11 == 0) setPixel(kSource, x, y, colourKeyPixel);
        // The destination starts as a copy of the source, keys and corners included, so pixels
        // that neither tint writes still compare equal below.
        setPixel(kDestination, x, y, pixelAt(kSource, x, y));
      }
    }
    // This tint must run first, because the next one replaces the source pixels that both are
    // meant to start from.
    ASSERT_TRUE(graphics_.qvgsTintHex(kSource, 0, 0, kDestination, 0, 0, level, 0x3080C0));
    ASSERT_TRUE(graphics_.qvgsTintHex(kSource, 0, 0, kSource, 0, 0, level, 0x3080C0));
    for (int32_t y = 0; y < kHexBoxHeight; ++y) {
      for (int32_t x = 0; x < kHexBoxWidth; ++x) {
        ASSERT_EQ(pixelAt(kSource, x, y), pixelAt(kDestination, x, y)) << x << "," << y;
      }
    }
  }
}

TEST_F(HexTest, KeyPixelsOfTheSourceAreNeverTintedOrBlended) {
  fillWith(kSource, colourKeyPixel);
  // Taken after the key fill and compared once at the end, so a change made by any of the four
  // calls is still visible. Each call must also report success although it draws nothing.
  const auto before = snapshot();
  ASSERT_TRUE(graphics_.qvgsTintHex(kSource, 0, 0, kDestination, 0, 0, 0, 0xFFFFFF));
  ASSERT_TRUE(graphics_.qvgsBlendHex(kSource, 0, 0, kDestination, 0, 0, 8));
  ASSERT_TRUE(graphics_.qvgsBlendHexRecolor(kSource, 0, 0, kDestination, 0, 0, 8, 0x1111));
  ASSERT_TRUE(graphics_.qvgsCopyHexTransparent(kSource, 0, 0, kDestination, 0, 0));
  EXPECT_EQ(snapshot(), before);
}

// A cached lock is not counted. Locking picture 20 again returns the same pointer without writing
// the pitch, so a caller has to keep the pitch from the first lock, and a single unlock ends both.
TEST_F(DrawingTest, TheLockCacheLocksPicturesOneToFortyNineOnce) {
  std::vector<PictureDefinition> pictures;
  for (int32_t picture = 1; picture <= 50; ++picture) pictures.push_back(test::blankPicture(40, 32));
  ASSERT_TRUE(start(pictures));
  for (const int32_t picture : {20, 50}) ASSERT_TRUE(graphics_.qvgsEnsurePicture(picture));
  int32_t pitch = 0;
  uint16_t* first = graphics_.qvgsLockPicture(20, &pitch);
  ASSERT_NE(first, nullptr);
  // The pitch is in bytes: 40 pixels of two bytes each.
  EXPECT_EQ(pitch, 80);
  int32_t untouched = -7;
  EXPECT_EQ(graphics_.qvgsLockPicture(20, &untouched), first);
  EXPECT_EQ(untouched, -7);
  graphics_.qvgsUnlockPicture(20);
  EXPECT_EQ(graphics_.getPictureSlot(20)->locked, 0);
  graphics_.qvgsUnlockPicture(20);
  // Picture 50 has no cache entry: a second lock fails.
  ASSERT_NE(graphics_.qvgsLockPicture(50, nullptr), nullptr);
  EXPECT_EQ(graphics_.qvgsLockPicture(50, nullptr), nullptr);
  EXPECT_EQ(graphics_.qvgsGetLastError(), 5023u);
  graphics_.qvgsUnlockPicture(50);
  // One unlock brings the count to zero, so the refused second lock added nothing to it.
  EXPECT_EQ(graphics_.getPictureSlot(50)->locked, 0);
}

TEST_F(HexTest, OnePictureAsSourceAndDestination) {
  // Picture 0 can be locked once only: the zoom and the tint lock it once, the
  // other hex copies lock it again and fail.
  fillWith(kBackBufferPicture, 0x2222);
  EXPECT_TRUE(graphics_.qvgsZoomHex(kBackBufferPicture, 0, 0, kBackBufferPicture, 100, 0));
  // At level 0 the tint paints white over the hex at (300, 0), and the pixel read next, (319, 16),
  // is column 19 of row 16, well inside it.
  EXPECT_TRUE(graphics_.qvgsTintHex(kBackBufferPicture, 0, 0, kBackBufferPicture, 300, 0, 0, 0xFFFFFF));
  EXPECT_EQ(pixelAt(kBackBufferPicture, 319, 16), 0xFFFF);
  EXPECT_FALSE(graphics_.qvgsCopyHex(kBackBufferPicture, 0, 0, kBackBufferPicture, 200, 0));
  EXPECT_EQ(graphics_.qvgsGetLastError(), 5022u);
  EXPECT_EQ(graphics_.qvgsGetErrorDetail(), kBackBufferPicture);
  // The failed copy had already locked the picture once as its source, and it must release that
  // lock before returning.
  EXPECT_EQ(graphics_.getPictureSlot(kBackBufferPicture)->locked, 0);
  // Picture 1 is locked once through the cache, so every effect works on it.
  fillWith(kSource, 0x3333);
  // The two boxes overlap, and the second ends at column 48 and row 37, still within 50 x 40. Only
  // success and the released lock are checked here, not the pixels.
  EXPECT_TRUE(graphics_.qvgsBlendHex(kSource, 0, 0, kSource, 10, 5, 8));
  EXPECT_EQ(graphics_.getPictureSlot(kSource)->locked, 0);
}

// The error detail names the picture that could not be locked, and the source must not stay locked
// when the destination fails.
TEST_F(HexTest, AnUnloadedPictureFailsTheLock) {
  ASSERT_TRUE(graphics_.qvgsUnloadPicture(kDestination));
  EXPECT_FALSE(graphics_.qvgsCopyHex(kSource, 0, 0, kDestination, 0, 0));
  EXPECT_EQ(graphics_.qvgsGetLastError(), 5022u);
  EXPECT_EQ(graphics_.qvgsGetErrorDetail(), kDestination);
  EXPECT_EQ(graphics_.getPictureSlot(kSource)->locked, 0);
}

}  // namespace

}  // namespace hex_effects_test
