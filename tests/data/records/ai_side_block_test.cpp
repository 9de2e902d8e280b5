/*
 * Tests clearing one side's plan block: the head returns to its default value and both record
 * lists become empty, while the side text stays.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>

#include "data/records/ai/ai_side_block.h"

using namespace vostrel;

TEST(AiSideBlock, ClearZeroesTheHeadAndEmptiesTheLists) {
  AiSideBlock block;
  // Every head byte non-zero, the loaded flag and both sets of counts with it.
  std::array<uint8_t, kAiSideBlockHeadSize> headBytes{};
  // Starting from non-zero bytes exposes any head byte the clear misses. bit_cast also makes the
  // build fail if the head's size differs from kAiSideBlockHeadSize.
  headBytes.fill(0xA5);
  block.head = std::bit_cast<AiSideBlockHead>(headBytes);
  // The fill pattern need not contain the loaded bit, so it is set explicitly.
  block.head.sideFlags |= kAiSideLoaded;
  block.operations.resize(2);
  block.bases.resize(3);

  clearAiSideBlock(block);

  EXPECT_EQ(block.head, AiSideBlockHead{});
  EXPECT_EQ(block.head.baseCount, 0);
  EXPECT_EQ(block.head.operationCount, 0);
  EXPECT_EQ(block.head.sideFlags & kAiSideLoaded, 0);
  EXPECT_TRUE(block.operations.empty());
  EXPECT_TRUE(block.bases.empty());
}

TEST(AiSideBlock, ClearKeepsTheSideText) {
  AiSideBlock block;
  block.sideText = "Hold the bridges";
  clearAiSideBlock(block);
  EXPECT_EQ(block.sideText, "Hold the bridges");
}
