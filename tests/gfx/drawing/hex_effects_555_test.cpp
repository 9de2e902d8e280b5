/*
 * Draws uniformly coloured hexes through the 5-5-5 paths of the tint, blend, recolour and keyed
 * copy calls and compares whole pictures with constants. Each table row carries its colours, the
 * expected pixel and a function that makes one drawing call. The loop fills both pictures afresh,
 * draws between a display lock and its unlock, then checks the hex together with the corners
 * around it. 5-5-5 presentation is switched on before the pictures are started, and the test
 * asserts that mode before it relies on any packed value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/drawing/drawing_fixture.h"
#include "gfx/drawing/hexes/hex_mask.h"
#include "gfx/system/graphics_system.h"
#include "platform/display/display_window.h"

using namespace vostrel;
using vostrel::test::DrawingTest;

namespace hex_effects_555_test {

namespace {

constexpr int32_t kSource = 1;
constexpr int32_t kDestination = 2;
// Its top bit is clear and it equals neither key, so a corner pixel that changes shows up as a
// plain mismatch.
constexpr uint16_t kGround = 0x1234;
// The 5-5-5 key: bit 15 with red 31 and blue 31. The 5-6-5 key is an ordinary colour here.
constexpr uint16_t kKey555 = 0xFC1F;
// Read as 5-5-5 this is red 30, green 0, blue 31 with the top bit set, one step of red away from
// the 5-5-5 key. A key test using the wrong layout's constant therefore fails the cases that use
// it.
constexpr uint16_t kKey565 = 0xF81F;

// The hex effects on a 5-5-5 display: a hex of one source colour drawn over
// a hex of one destination colour, every expected pixel worked out by hand.
class Hex555Test : public DrawingTest {
protected:
  void SetUp() override {
    platform::setRgb555Presentation(true);
    // Both pictures are exactly one hex box, 38 x 32, so a hex drawn at (0, 0) fits with no margin
    // and the corners are the only pixels outside it.
    ASSERT_TRUE(startBlank({{38, 32}, {38, 32}}));
  }

  // Fills the source, and the destination's hex over the ground.
  void prepare(uint16_t source, uint16_t destination) {
    // The source is filled to its corners as well, so an effect that ignored the mask would carry
    // the source colour onto the ground.
    fillWith(kSource, source);
    fillWith(kDestination, kGround);
    for (int32_t row = 0; row < kHexBoxHeight; ++row) {
      const HexMaskRow& mask = hexMask[static_cast<size_t>(row)];
      // The run's end is exclusive: row 0 has skip 8 and run 22, so columns 8 to 29 take the
      // colour and column 30 stays ground.
      for (int32_t x = mask.skip; x < mask.skip + mask.run; ++x) setPixel(kDestination, x, row, destination);
    }
  }

  // The assertion inside leaves only this helper when it fails, so each bad case reports its first
  // wrong pixel and the caller's loop goes on to the next case.
  void expectHex(const std::string& what, uint16_t inside) {
    for (int32_t row = 0; row < kHexBoxHeight; ++row) {
      const HexMaskRow& mask = hexMask[static_cast<size_t>(row)];
      for (int32_t x = 0; x < kHexBoxWidth; ++x) {
        const bool in = x >= mask.skip && x < mask.skip + mask.run;
        ASSERT_EQ(pixelAt(kDestination, x, row), in ? inside : kGround) << what << " at " << x << "," << row;
      }
    }
  }
};

using HexDraw = bool (*)(GraphicsSystem&);

// One result value is enough for a case because source and destination are uniform over the hex.
// The draw function is a plain pointer, so the lambdas in the table must not capture anything.
struct Hex555Case {
  std::string name;
  uint16_t source;
  uint16_t destination;
  uint16_t result;
  HexDraw draw;
};

// The level weighs opposite sides in the two families. A tint keeps level sixteenths of the
// source, so white at level 4 gives 31 x 4 / 16 = 7, while a blend keeps level sixteenths of the
// destination, so red 31 over 0 at level 4 gives 31 x 12 / 16 = 23. Fractions are dropped.
TEST_F(Hex555Test, TintBlendRecolourAndKeyedCopyGoldenValues) {
  ASSERT_TRUE(graphics_.qvgsIsRgb555());
  // 0x7C10 is red 31, green 0, blue 16; 0x03E1 is red 0, green 31, blue 1.
  // Colour 0x3080C0 is red 192, green 128, blue 48: packed 0xE206 (24, 16, 6).
  const std::vector<Hex555Case> cases = {
      {"tint level 4 of white toward black: 31 x 4 / 16 = 7", 0x7FFF, kGround, 0x1CE7,
       [](GraphicsSystem& g) { return g.qvgsTintHex(kSource, 0, 0, kDestination, 0, 0, 4, 0x000000); }},
      {"tint level 8: (27, 8, 11), the colour's top bit dropped", 0x7C10, kGround, 0x6D0B,
       [](GraphicsSystem& g) { return g.qvgsTintHex(kSource, 0, 0, kDestination, 0, 0, 8, 0x3080C0); }},
      {"tint level 0 paints the packed colour, top bit kept", 0x7C10, kGround, 0xE206,
       [](GraphicsSystem& g) { return g.qvgsTintHex(kSource, 0, 0, kDestination, 0, 0, 0, 0x3080C0); }},
      {"tint leaves the 5-5-5 key's pixels", kKey555, 0x0421, 0x0421,
       [](GraphicsSystem& g) { return g.qvgsTintHex(kSource, 0, 0, kDestination, 0, 0, 0, 0x3080C0); }},
      {"tint paints the 5-6-5 key's value", kKey565, 0x0421, 0xE206,
       [](GraphicsSystem& g) { return g.qvgsTintHex(kSource, 0, 0, kDestination, 0, 0, 0, 0x3080C0); }},
      {"blend level 4: twelve sixteenths source, (23, 7, 12)", 0x7C10, 0x03E1, 0x5CEC,
       [](GraphicsSystem& g) { return g.qvgsBlendHex(kSource, 0, 0, kDestination, 0, 0, 4); }},
      {"blend level 8 over the key mixes with black: (15, 0, 8)", 0x7C10, kKey555, 0x3C08,
       [](GraphicsSystem& g) { return g.qvgsBlendHex(kSource, 0, 0, kDestination, 0, 0, 8); }},
      {"blend level 8 over the 5-6-5 key's value (30, 0, 31): (30, 0, 23)", 0x7C10, kKey565, 0x7817,
       [](GraphicsSystem& g) { return g.qvgsBlendHex(kSource, 0, 0, kDestination, 0, 0, 8); }},
      {"blend level 15 rewrites the destination without its top bit", 0x7C10, 0x83E1, 0x03E1,
       [](GraphicsSystem& g) { return g.qvgsBlendHex(kSource, 0, 0, kDestination, 0, 0, 15); }},
      {"blend leaves the 5-5-5 key's pixels", kKey555, 0x03E1, 0x03E1,
       [](GraphicsSystem& g) { return g.qvgsBlendHex(kSource, 0, 0, kDestination, 0, 0, 4); }},
      {"recolour level 4: black counts as the colour", 0x0000, 0x03E1, 0x5CEC,
       [](GraphicsSystem& g) { return g.qvgsBlendHexRecolor(kSource, 0, 0, kDestination, 0, 0, 4, 0x7C10); }},
      {"recolour level 0 copies the colour, top bit kept", 0x0000, 0x03E1, 0xFC00,
       [](GraphicsSystem& g) { return g.qvgsBlendHexRecolor(kSource, 0, 0, kDestination, 0, 0, 0, 0xFC00); }},
      {"recolour leaves other colours to the blend", 0x7C10, 0x03E1, 0x5CEC,
       [](GraphicsSystem& g) { return g.qvgsBlendHexRecolor(kSource, 0, 0, kDestination, 0, 0, 4, 0x7FFF); }},
      {"keyed copy skips the 5-5-5 key", kKey555, 0x03E1, 0x03E1,
       [](GraphicsSystem& g) { return g.qvgsCopyHexTransparent(kSource, 0, 0, kDestination, 0, 0); }},
      {"keyed copy copies the 5-6-5 key's value", kKey565, 0x03E1, kKey565,
       [](GraphicsSystem& g) { return g.qvgsCopyHexTransparent(kSource, 0, 0, kDestination, 0, 0); }},
  };
  for (const Hex555Case& c : cases) {
    prepare(c.source, c.destination);
    graphics_.qvgsLockDisplay(true);
    // The result is kept rather than asserted here, because a failing assertion would leave the
    // test with the display still locked.
    const bool drawn = c.draw(graphics_);
    graphics_.qvgsLockDisplay(false);
    ASSERT_TRUE(drawn) << c.name;
    expectHex(c.name, c.result);
  }
}

}  // namespace

}  // namespace hex_effects_555_test
