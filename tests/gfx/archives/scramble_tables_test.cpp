/*
 * Checks that scrambling swaps each byte through a fixed table and that the second table undoes
 * it. Reversal depends on the table being one-to-one, and archives already on disk depend on its
 * values staying put.
 */
#include "gfx/archives/scramble_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace vostrel;

TEST(ScrambleTables, ArePermutationAndInverse) {
  const ScrambleTables& tables = scrambleTables();
  std::array<bool, 256> seen{};
  for (int b = 0; b < 256; ++b) {
    const uint8_t stored = tables.scrambleTable[b];
    // 256 stored values without a repeat must cover the whole byte range, so this check alone
    // proves that nothing is lost.
    EXPECT_FALSE(seen[stored]) << "value " << int{stored} << " occurs twice";
    seen[stored] = true;
    EXPECT_EQ(tables.unscrambleTable[stored], b);
  }
}

// Archives written by one build are read by every other: the table must not drift.
TEST(ScrambleTables, StayTheSameFromBuildToBuild) {
  const ScrambleTables& tables = scrambleTables();
  const std::vector<uint8_t> first(tables.scrambleTable.begin(), tables.scrambleTable.begin() + 8);
  const std::vector<uint8_t> last(tables.scrambleTable.end() - 4, tables.scrambleTable.end());
  EXPECT_EQ(first, (std::vector<uint8_t>{237, 29, 65, 242, 200, 37, 122, 197}));
  EXPECT_EQ(last, (std::vector<uint8_t>{231, 35, 187, 152}));
}

TEST(ScrambleTables, BytesRoundTrip) {
  std::vector<uint8_t> bytes(256);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i);
  const std::vector<uint8_t> plain = bytes;
  scrambleBytes(bytes);
  // Without this check, two functions that do nothing would pass the round trip.
  EXPECT_NE(bytes, plain);
  EXPECT_EQ(bytes[13], scrambleTables().scrambleTable[13]);
  unscrambleBytes(bytes);
  EXPECT_EQ(bytes, plain);
}
