/*
 * Checks how the string index is stored: message turn and side bytes in pairs, then option bytes
 * paired with their flags. The version passed to the serializer decides how many message pairs
 * come first, which moves the options. Size, offset and round-trip tests cover the layout, and the
 * remaining ones check what a read leaves untouched when the index is short or cut off.
 */
#include "data/serializers/string_index_serializer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/files/block_round_trip.h"

using namespace vostrel;
using namespace vostrel::test;

namespace string_index_serializer_test {

namespace {

// Each option takes two bytes in the file, the low byte of its word and then its flag. This part
// has the same size in both layouts.
constexpr size_t kOptionBytes = 2 * kSideSlots * kSideOptionWords;
constexpr size_t kIndexBytes = 2 * kTurnMessages + kOptionBytes;
constexpr size_t kShortIndexBytes = 2 * kShortMessageIndexEntries + kOptionBytes;
constexpr int16_t kShortIndexVersion = kLastVersionWithShortMessageIndex;

// Binds the version so that the serializer fits the two-argument form the block helpers call. The
// version is captured by value, so the result can be stored and reused.
auto ofVersion(int16_t version) {
  return [version](GameStringTables& strings, DataStream& stream) {
    serializeStringDataIndex(strings, stream, version);
  };
}

const auto writtenIndex = ofVersion(kStringDataIndexWriteVersion);

}  // namespace

TEST(StringIndexSerializer, IndexSizeDependsOnTheVersion) {
  EXPECT_EQ(writeBlock(GameStringTables{}, writtenIndex).size(), kIndexBytes);
  // Version 22 already uses the full index, so the short form ends before it.
  EXPECT_EQ(writeBlock(GameStringTables{}, ofVersion(22)).size(), kIndexBytes);
  EXPECT_EQ(writeBlock(GameStringTables{}, ofVersion(kShortIndexVersion)).size(), kShortIndexBytes);
}

// With ten options per side slot, gameOptionDefaults[s][o] is at 128 + 2 * (10 * s + o): [1][0] is
// at 148 and [2][9] at 186, each followed by its flag. Only the low byte of the word is written,
// so 0x1234 is stored as 0x34 and -1 as 0xFF.
TEST(StringIndexSerializer, MessagesInPairsThenOptionLowBytesWithTheirFlags) {
  using R = GameStringTables;
  expectFieldsAtOffsets<R>(
      writtenIndex,
      {
          {"messageTurn[0]", [](R& s) { s.messageTurn[0] = 1; }, 0, {1}},
          {"messageSide[0]", [](R& s) { s.messageSide[0] = 2; }, 1, {2}},
          {"messageTurn[1]", [](R& s) { s.messageTurn[1] = 3; }, 2, {3}},
          {"messageSide[63]", [](R& s) { s.messageSide[63] = 4; }, 127, {4}},
          {"gameOptionDefaults[0][0] low byte only", [](R& s) { s.gameOptionDefaults[0][0] = 0x1234; }, 128, {0x34}},
          {"gameOptionFlags[0][0]", [](R& s) { s.gameOptionFlags[0][0] = 5; }, 129, {5}},
          {"gameOptionDefaults[0][1]", [](R& s) { s.gameOptionDefaults[0][1] = 6; }, 130, {6}},
          {"gameOptionDefaults[1][0]", [](R& s) { s.gameOptionDefaults[1][0] = 7; }, 148, {7}},
          {"gameOptionDefaults[2][9]", [](R& s) { s.gameOptionDefaults[2][9] = -1; }, 186, {0xFF}},
          {"gameOptionFlags[2][9]", [](R& s) { s.gameOptionFlags[2][9] = 8; }, 187, {8}},
      });
}

TEST(StringIndexSerializer, EveryByteReadIsWrittenBackInPlace) {
  for (const int16_t version : {kShortIndexVersion, kStringDataIndexWriteVersion}) {
    const std::vector<uint8_t> bytes =
        patternBytes(version == kShortIndexVersion ? kShortIndexBytes : kIndexBytes);
    // Declared inside the loop so that the second version does not start from values read by the
    // first.
    GameStringTables strings;
    ASSERT_TRUE(readBlock(bytes, strings, ofVersion(version))) << version;
    EXPECT_EQ(writeBlock(strings, ofVersion(version)), bytes) << version;
  }
}

TEST(StringIndexSerializer, AnOptionWordBecomesTheStoredByte) {
  std::vector<uint8_t> bytes(kIndexBytes, 0);
  // This is the first option byte, right after the message pairs.
  bytes[2 * kTurnMessages] = 200;
  GameStringTables strings;
  // The nonzero high byte shows that a read replaces the whole word: merging only the low byte
  // would give 0x7FC8. The byte is also not sign-extended, so 200 stays 200 instead of becoming
  // -56.
  strings.gameOptionDefaults[0][0] = 0x7F01;
  ASSERT_TRUE(readBlock(bytes, strings, writtenIndex));
  EXPECT_EQ(strings.gameOptionDefaults[0][0], 200);
}

TEST(StringIndexSerializer, AVersion21IndexHoldsSixteenMessages) {
  GameStringTables strings;
  // Marker values make entries that the short index does not cover recognisable after the read.
  strings.messageTurn.fill(99);
  strings.messageSide.fill(98);
  const std::vector<uint8_t> bytes = patternBytes(kShortIndexBytes);
  ASSERT_TRUE(readBlock(bytes, strings, ofVersion(kShortIndexVersion)));

  EXPECT_EQ(strings.messageTurn[15], bytes[30]);
  EXPECT_EQ(strings.messageSide[15], bytes[31]);
  EXPECT_EQ(strings.gameOptionDefaults[0][0], bytes[32]);
  EXPECT_EQ(strings.gameOptionFlags[2][9], bytes.back());
  // A short index leaves the later entries as they were, so a caller that needs them cleared must
  // do so before reading.
  for (int i = kShortMessageIndexEntries; i < kTurnMessages; ++i) {
    EXPECT_EQ(strings.messageTurn[i], 99) << i;
    EXPECT_EQ(strings.messageSide[i], 98) << i;
  }
}

// The last option word is at offset 186 and its flag at 187. An input of 187 bytes supplies the
// word but not the flag; one of 186 bytes supplies neither, and the old word must survive. Both
// reads fail, so a failed read can still have changed the record.
TEST(StringIndexSerializer, ATruncatedIndexFailsAndKeepsTheUnreadOptionWord) {
  for (const size_t size : {kIndexBytes - 1, kIndexBytes - 2}) {
    const std::vector<uint8_t> bytes = patternBytes(size);
    GameStringTables strings;
    strings.gameOptionDefaults[2][9] = 0x1234;
    EXPECT_FALSE(readBlock(bytes, strings, writtenIndex)) << size;
    // One byte short still reaches the last option word; two bytes short does not.
    const int16_t expected = size == kIndexBytes - 1 ? bytes[kIndexBytes - 2] : 0x1234;
    EXPECT_EQ(strings.gameOptionDefaults[2][9], expected) << size;
  }
}

TEST(StringIndexSerializer, AShortIndexOneByteShortFails) {
  GameStringTables strings;
  EXPECT_FALSE(readBlock(patternBytes(kShortIndexBytes - 1), strings, ofVersion(kShortIndexVersion)));
}

}  // namespace string_index_serializer_test
