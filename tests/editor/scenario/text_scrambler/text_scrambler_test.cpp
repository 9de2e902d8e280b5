/*
 * Checks that scrambleText and unscrambleText undo each other, and what the stored form looks
 * like: two bytes for the length, two for each character and two to close. The masks come from the
 * dice, so the fixture resets them and fixes their clock, while two scrambles in one test still
 * differ. The remaining tests cover the limits: empty, overlong and cut texts, and zero
 * characters.
 */
#include "editor/scenario/text_scrambler/text_scrambler.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/dice.h"

namespace vostrel {
namespace {

class TextScramblerTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetDice();
    setDiceClock([] { return 4711; });
  }
  void TearDown() override { resetDice(); }
};

std::string scrambled(std::string text) {
  scrambleText(text);
  return text;
}

std::string unscrambled(std::string text) {
  unscrambleText(text);
  return text;
}

TEST_F(TextScramblerTest, ATextReadsBackFromItsStoredForm) {
  for (const std::string& plain : {std::string("abc"), std::string("x"),
                                   std::string("Operation Nordwind, 1 January 1945"), std::string(125, 'z')}) {
    const std::string stored = scrambled(plain);
    // For "abc" this is (3 + 2) * 2 = 10 bytes.
    EXPECT_EQ(stored.size(), (plain.size() + 2) * 2) << plain;
    EXPECT_EQ(unscrambled(stored), plain);
  }
  EXPECT_EQ(scrambled("abc").size(), 10u);
}

TEST_F(TextScramblerTest, EachScrambleStoresOtherBytes) {
  const std::string first = scrambled("abc");
  const std::string second = scrambled("abc");
  EXPECT_NE(first, second);
  EXPECT_EQ(unscrambled(first), unscrambled(second));
}

TEST_F(TextScramblerTest, NoStoredByteIsZero) {
  // Every character value, twenty to a text, each text scrambled many times:
  // whatever the masks, some values leave a byte's masked bits all 0.
  for (int start = 1; start < 256; start += 20) {
    std::string plain;
    // The last text starts at 241, and its places past 255 are filled with 'a'. Zero is left out
    // because it would end the text when read back.
    for (int value = start; value < start + 20; ++value) plain += static_cast<char>(value < 256 ? value : 'a');
    for (int round = 0; round < 200; ++round) {
      const std::string stored = scrambled(plain);
      ASSERT_EQ(stored.find('\0'), std::string::npos) << "text from " << start << ", round " << round;
      ASSERT_EQ(unscrambled(stored), plain);
    }
  }
}

TEST_F(TextScramblerTest, EmptyAndOneByteTextsStayAsTheyAre) {
  // Nothing is stored for an empty text, not even the length and closing pairs.
  EXPECT_EQ(scrambled(""), "");
  EXPECT_EQ(unscrambled(""), "");
  EXPECT_EQ(unscrambled("q"), "q");
}

TEST_F(TextScramblerTest, ALongTextKeepsItsFirst125Characters) {
  std::string plain;
  for (int i = 0; i < 200; ++i) plain += static_cast<char>('a' + i % 26);
  const std::string stored = scrambled(plain);
  // (125 + 2) * 2 = 254; the other 75 characters are dropped.
  EXPECT_EQ(stored.size(), 254u);
  EXPECT_EQ(unscrambled(stored), plain.substr(0, 125));
}

TEST_F(TextScramblerTest, AStoredFormCutShortGivesOnlyItsWholePairs) {
  const std::string stored = scrambled("abcd");
  // Pairs: the count, a, b, c, d and the closing pair.
  struct Cut {
    std::size_t length;
    const char* plain;
  };
  // The full form has 12 bytes. Nine bytes hold the length, three whole pairs and half of the
  // fourth, so "abc" is left; three bytes hold no whole character.
  for (const Cut cut : {Cut{11, "abcd"}, Cut{9, "abc"}, Cut{7, "ab"}, Cut{3, ""}, Cut{2, ""}}) {
    EXPECT_EQ(unscrambled(stored.substr(0, cut.length)), cut.plain) << cut.length;
  }
}

TEST_F(TextScramblerTest, ARestoredZeroEndsTheText) {
  std::string plain = "ab";
  // Added as a character, since a string literal would end at the zero.
  plain += '\0';
  plain += "cd";
  EXPECT_EQ(unscrambled(scrambled(plain)), "ab");
}

}  // namespace
}  // namespace vostrel
