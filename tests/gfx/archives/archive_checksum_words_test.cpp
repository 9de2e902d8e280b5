#include <gtest/gtest.h>

#include <vector>

#include "gfx/archives/archive_checksum.h"

using namespace vostrel;

// The check value is read several words at a time: lengths that end inside
// and beyond one 32-byte stride, and bytes that start off a word boundary,
// must give what the byte-by-byte definition gives. Byte i is (29 i + 3) mod 256.
TEST(ArchiveChecksumWords, LengthsAroundTheReadStrideAtEveryAlignment) {
  struct Case {
    size_t length;
    uint32_t expected;
  };
  const Case cases[] = {
      {31, 0xC620C0C0},  // no whole stride, three bytes over
      {32, 0x4020C0C0},  // one stride exactly
      {40, 0xD4AC3474},  // a stride and one 8-byte pair
      {47, 0x36508000},  // a stride, a pair, a word and three bytes
  };
  for (size_t offset = 0; offset < 8; ++offset) {
    std::vector<uint8_t> buffer(offset + 47);
    for (size_t i = 0; i < 47; ++i) buffer[offset + i] = static_cast<uint8_t>(i * 29 + 3);
    for (const Case& c : cases) {
      EXPECT_EQ(archiveChecksum(std::span(buffer.data() + offset, c.length)), c.expected)
          << c.length << " bytes at offset " << offset;
    }
  }
}
