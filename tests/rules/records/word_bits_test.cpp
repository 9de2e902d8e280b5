/*
 * Checks that setBits, bitsOf and signedBitsOf touch only the bits of the named field, cut values
 * that are too wide and restore the sign of narrow fields.
 */
#include "rules/records/word_bits.h"

#include <gtest/gtest.h>

#include "rules/records/battle_record.h"
#include "rules/records/stack_move_record.h"

using namespace vostrel;

TEST(WordBitsTest, SetBitsCutsToTheFieldAndKeepsTheOtherBits) {
  uint16_t word = 0xFFFF;
  setBits(word, kLaneLayer, 0);
  EXPECT_EQ(word, 0xFF1F);
  // 0x0D is binary 1101; its low three bits are 101, and 5 shifted by 5 adds 0x00A0 to 0xFF1F.
  setBits(word, kLaneLayer, 0x0D);  // 4 bits into a 3-bit field: only 5 remains
  EXPECT_EQ(word, 0xFFBF);
  EXPECT_EQ(bitsOf(word, kLaneLayer), 5);
  EXPECT_EQ(bitsOf(0x6000, kTransportMode), 3);
  EXPECT_EQ(bitsOf(0x9FFF, kTransportMode), 0);
}

TEST(WordBitsTest, SignedFieldsExtendTheirOwnSignBit) {
  struct Case {
    uint16_t word;
    WordBits field;
    int16_t expected;
  };
  // Set bits next to the field must not affect its sign: 0x0F7F still reads as 127.
  const Case cases[] = {
      {0x00FD, kOddsShift, -3},       {0x0F7F, kOddsShift, 127},      {0x0080, kOddsShift, -128},
      {0x0E00, kTerrainAntiTank, -2}, {0x07FF, kTerrainAntiTank, 7}, {0xF8FF, kTerrainAntiTank, -8},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(signedBitsOf(c.word, c.field), c.expected) << std::hex << c.word;
  }
}

TEST(WordBitsTest, NegativeValuesWrittenToASignedFieldReadBack) {
  uint16_t shiftWord = 0xF000;
  setBits(shiftWord, kOddsShift, static_cast<uint16_t>(-5));
  setBits(shiftWord, kTerrainAntiTank, static_cast<uint16_t>(-1));
  // -5 is cut to FB and -1 to F, below the untouched top four bits.
  EXPECT_EQ(shiftWord, 0xFFFB);
  EXPECT_EQ(signedBitsOf(shiftWord, kOddsShift), -5);
  EXPECT_EQ(signedBitsOf(shiftWord, kTerrainAntiTank), -1);
}
