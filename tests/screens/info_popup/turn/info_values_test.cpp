/*
 * Pins down how two helpers turn numbers into a single text item, covering wording, place,
 * alignment, colour and shadow. The info value helper treats some numbers as markers instead of
 * amounts, and its flags for hexes and plus sign change the wording. The pool value helper shows a
 * plain amount with an optional unit word.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "screens/info_popup/info_pages.h"

namespace vostrel::test {
namespace info_values_test {
namespace {

TEST(InfoValueTest, ReadsEachValueAsItsCellShowsIt) {
  struct Case {
    const char* name;
    int32_t value;
    int32_t second;
    bool hexes;
    bool plusSign;
    std::string text;
  };
  // A second value of -100 means there is no second number. A real one gives the bracketed pair,
  // which takes precedence over both flags: 0 and 0 read "0 [ 0 ]", not "To Front Line". The plus
  // flag affects positive numbers, while a negative one keeps its minus either way.
  const std::vector<Case> cases{
      {"a pair", 4, 2, false, false, "4 [ 2 ]"},
      {"a pair keeps a zero", 0, 0, true, true, "0 [ 0 ]"},
      {"no range", 0, -100, true, true, "To Front Line"},
      {"no amount", 0, -100, false, false, "-"},
      {"one hex ahead", 1, -100, true, true, "+1 Hex"},
      {"two hexes behind", -2, -100, true, true, "-2 Hexes"},
      {"one hex behind", -1, -100, true, false, "-1 Hex"},
      {"a radius", 3, -100, true, false, "3 Hexes"},
      {"a plain number", 7, -100, false, false, "7"},
      {"a gain", 7, -100, false, true, "+7"},
      {"a loss", -3, -100, false, true, "-3"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    InfoPage page;
    addInfoValue(page, kInfoCyan, 220, 117, test.value, test.second, test.hexes, test.plusSign);
    ASSERT_EQ(page.items.size(), 1U);
    const InfoItem& item = page.items[0];
    EXPECT_EQ(item.text, test.text);
    EXPECT_EQ(item.x, 220);
    EXPECT_EQ(item.y, 117);
    EXPECT_EQ(item.align, InfoAlign::centre);
    EXPECT_EQ(item.colour, (InfoRgb{0, 255, 255}));
    EXPECT_TRUE(item.shadow);
  }
}

TEST(InfoValueTest, NothingForMinusOneHundredAndARedStarForMinusNinetyNine) {
  InfoPage nothing;
  // The marker in the first value decides alone: the second value 5 and both flags are ignored.
  addInfoValue(nothing, kInfoWhite, 132, 71, -100, 5, true, true);
  EXPECT_TRUE(nothing.items.empty());

  InfoPage refused;
  // The star is red although white was passed in.
  addInfoValue(refused, kInfoWhite, 132, 71, -99, 5, true, true);
  ASSERT_EQ(refused.items.size(), 1U);
  EXPECT_EQ(refused.items[0].text, "*");
  EXPECT_EQ(refused.items[0].colour, (InfoRgb{255, 0, 0}));
  EXPECT_EQ(refused.items[0].align, InfoAlign::centre);
}

TEST(PoolValueTest, ADashForNothingAndTheUnitWordAfterTheNumber) {
  struct Case {
    int32_t value;
    int16_t unitWord;
    bool plusSign;
    std::string text;
  };
  // Unit words 1 to 3 append a word, while 0 and 4 leave the bare number. A zero amount is a dash
  // even when a plus sign is asked for.
  const std::vector<Case> cases{
      {0, 0, true, "-"},           {4, 0, true, "+4"},       {4, 0, false, "4"}, {3, 1, false, "3 Armor"},
      {2, 2, true, "+2 Infantry"}, {5, 3, false, "5 units"}, {5, 4, false, "5"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    InfoPage page;
    addPoolValue(page, kInfoGrey, 155, 104, test.value, test.unitWord, test.plusSign, 5);
    ASSERT_EQ(page.items.size(), 1U);
    const InfoItem& item = page.items[0];
    EXPECT_EQ(item.text, test.text);
    EXPECT_EQ(item.x, 155);
    EXPECT_EQ(item.y, 104);
    EXPECT_EQ(item.align, InfoAlign::right);
    EXPECT_EQ(item.font, 5);
    EXPECT_FALSE(item.shadow);
    EXPECT_EQ(item.colour, (InfoRgb{128, 128, 128}));
  }
}

}  // namespace
}  // namespace info_values_test
}  // namespace vostrel::test
