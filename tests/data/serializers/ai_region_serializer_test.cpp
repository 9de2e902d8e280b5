/*
 * Checks the byte layout of an AI region block and the versions in which it exists. One function,
 * serializeAiRegion, both reads and writes, depending on the stream it gets, so the round trip is
 * paired with a table of fixed offsets: a swap of two equal-sized fields would cancel out in the
 * round trip alone.
 */
#include "data/serializers/ai_region_serializer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/files/block_round_trip.h"

using namespace vostrel;
using namespace vostrel::test;

namespace {

// Binds the version so that the three-argument serializer fits the record-and-stream form the
// block helpers call.
auto ofVersion(int16_t version) {
  return [version](AiRegionRecord& region, DataStream& stream) { serializeAiRegion(region, stream, version); };
}

const auto writtenRegion = ofVersion(kAiRegionWriteVersion);

}  // namespace

TEST(AiRegionSerializer, ANewRegionWritesItsFixedPart) {
  const std::vector<uint8_t> bytes = writeBlock(AiRegionRecord{}, writtenRegion);
  ASSERT_EQ(bytes.size(), kAiRegionFixedSize);
  EXPECT_EQ(bytes[2], 255);  // region number
}

TEST(AiRegionSerializer, FieldsLandAtTheirOffsets) {
  using R = AiRegionRecord;
  // Words are stored low byte first, and a hex entry takes two of them. The second word of entry
  // 79 is therefore at 16 + 79 * 4 + 2 = 334.
  expectFieldsAtOffsets<R>(
      writtenRegion,
      {
          {"regionColumn", [](R& r) { r.regionColumn = 1; }, 0, {1}},
          {"regionRow", [](R& r) { r.regionRow = 2; }, 1, {2}},
          {"regionNumber", [](R& r) { r.regionNumber = 3; }, 2, {3}},
          {"regionFlags[0]", [](R& r) { r.regionFlags[0] = 4; }, 3, {4}},
          {"regionFlags[9]", [](R& r) { r.regionFlags[9] = 5; }, 12, {5}},
          {"regionBytes[2]", [](R& r) { r.regionBytes[2] = 6; }, 15, {6}},
          {"regionHexEntries[0]", [](R& r) { r.regionHexEntries[0] = {0x0102, 0x0304}; }, 16,
           {0x02, 0x01, 0x04, 0x03}},
          {"regionHexEntries[79][1]", [](R& r) { r.regionHexEntries[79][1] = 0xABCD; }, 334, {0xCD, 0xAB}},
      });
}

TEST(AiRegionSerializer, EveryByteReadIsWrittenBackInPlace) {
  const std::vector<uint8_t> bytes = patternBytes(kAiRegionFixedSize);
  AiRegionRecord region;
  ASSERT_TRUE(readBlock(bytes, region, writtenRegion));
  EXPECT_EQ(writeBlock(region, writtenRegion), bytes);
}

TEST(AiRegionSerializer, ARegionOneByteShortFails) {
  AiRegionRecord region;
  EXPECT_FALSE(readBlock(patternBytes(kAiRegionFixedSize - 1), region, writtenRegion));
}

TEST(AiRegionSerializer, OldFilesHoldNoRegionBlock) {
  const std::vector<uint8_t> bytes = patternBytes(kAiRegionFixedSize);
  // For these versions the call must be a no-op: nothing consumed, no failure, and the 7 set
  // beforehand kept.
  for (const int16_t version : {int16_t{0}, kLastVersionWithoutRegionBlocks}) {
    AiRegionRecord region;
    region.regionColumn = 7;
    DataStream in = DataStream::reader(bytes);
    serializeAiRegion(region, in, version);
    EXPECT_FALSE(in.failed()) << version;
    EXPECT_EQ(in.position(), 0u) << version;
    EXPECT_EQ(region.regionColumn, 7) << version;
  }
  AiRegionRecord region;
  DataStream in = DataStream::reader(bytes);
  // The very next version reads the whole block, which fixes the boundary from both sides.
  serializeAiRegion(region, in, kLastVersionWithoutRegionBlocks + 1);
  EXPECT_EQ(in.position(), kAiRegionFixedSize);
}
