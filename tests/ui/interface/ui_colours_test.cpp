/*
 * Checks the interface colour table in two ways: the packed 16-bit words under each of two display
 * formats, and the red, green and blue bytes of the named colours. The parameterised test has to
 * choose the format, start the graphics system and only then build the table, because the words
 * depend on the format in force.
 */
#include "ui/interface/ui_colours.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/display/display_window.h"
#include "support/graphics/graphics_fixture.h"

namespace vostrel {
namespace {

struct PackingCase {
  bool rgb555;
  uint16_t key;
  uint16_t axisSide;
  uint16_t brown;
  uint16_t midGreen;
};

class UiColoursTest : public test::GraphicsTest, public ::testing::WithParamInterface<PackingCase> {};

TEST_P(UiColoursTest, PacksForTheDisplayFormat) {
  const PackingCase& c = GetParam();
  // Set for the false case too, so that neither case inherits the format of the one run before it.
  platform::setRgb555Presentation(c.rgb555);
  ASSERT_TRUE(start({}));
  ASSERT_EQ(graphics_.qvgsIsRgb555(), c.rgb555);
  initUiColours();
  const UiColourTable& table = uiColours();
  EXPECT_EQ(table.colourKey.packed, c.key);
  EXPECT_EQ(table.colourAxisSide.packed, c.axisSide);
  EXPECT_EQ(table.colourBrown.packed, c.brown);
  EXPECT_EQ(table.colourMidGreen.packed, c.midGreen);
}

// The axis side colour is 76, 176, 184. In 565 that becomes 9, 44, 23, so 0x4800 + 0x0580 + 0x17 =
// 0x4D97. In 555 green keeps five bits, 22, and the top bit is set: 0x8000 + 0x2400 + 0x02C0 +
// 0x17 = 0xA6D7.
INSTANTIATE_TEST_SUITE_P(Formats, UiColoursTest,
                         ::testing::Values(PackingCase{false, 0xF81F, 0x4D97, 0x8901, 0x0600},
                                           PackingCase{true, 0xFC1F, 0xA6D7, 0xC481, 0x8300}));

TEST(UiColourTableTest, HoldsTheNamedTriples) {
  // This test starts no graphics system and compares only the triples, which are the same in both
  // formats.
  initUiColours();
  struct Named {
    const UiColour& colour;
    uint8_t red, green, blue;
  };
  const UiColourTable& t = uiColours();
  const Named expected[] = {
      {t.colourWhite, 255, 255, 255},     {t.colourRed, 255, 0, 0},          {t.colourYellow, 255, 255, 0},
      {t.colourGreen, 0, 255, 0},         {t.colourMidGreen, 0, 192, 0},     {t.colourDarkGreen, 0, 128, 0},
      {t.colourCyan, 0, 255, 255},        {t.colourBlue, 64, 64, 255},       {t.colourPurple, 128, 0, 128},
      {t.colourOlive, 192, 192, 0},       {t.colourAxisSide, 76, 176, 184},  {t.colourAlliedSide, 204, 188, 100},
      {t.colourBlack, 0, 0, 0},           {t.colourDarkGrey, 64, 64, 64},    {t.colourGrey, 128, 128, 128},
      {t.colourLightGrey, 192, 192, 192}, {t.colourKey, 255, 0, 255},        {t.colourLightRed, 255, 64, 64},
      {t.colourBrown, 140, 35, 15},
  };
  for (const Named& n : expected) {
    EXPECT_EQ(n.colour.red, n.red);
    EXPECT_EQ(n.colour.green, n.green);
    EXPECT_EQ(n.colour.blue, n.blue);
  }
}

}  // namespace
}  // namespace vostrel
