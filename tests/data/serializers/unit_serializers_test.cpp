/*
 * Checks the two blocks that together store a unit: a static block with one layout, and a state
 * block whose length depends on the file version. Both serializers fill the same UnitRecord, and
 * each leaves alone the fields that belong to the other or that its version lacks. A shared list
 * of layouts drives the size, round-trip and short-read tests, while the others pin offsets,
 * interleaved bytes and the point where an older state block ends.
 */
#include "data/serializers/unit_serializers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/files/block_round_trip.h"

using namespace vostrel;
using namespace vostrel::test;

namespace {

using UnitSerializer = std::function<void(UnitRecord&, DataStream&)>;

// Fixes the version so that the state serializer has the same call shape as the static one and can
// sit in the same list.
UnitSerializer unitStateAt(int16_t version) {
  return [version](UnitRecord& unit, DataStream& stream) { serializeUnitState(unit, stream, version); };
}

// One block form to test. The same record type can have several, because the state block is listed
// once per version.
struct UnitBlockLayout {
  std::string name;
  UnitSerializer serialize;
  size_t size;
};

// Versions 15 and 21 share the 91-byte state, and version 22 has the same size as the one written
// now. The 91 is spelled out so that the older size is checked independently of the current
// constant.
std::vector<UnitBlockLayout> unitBlockLayouts() {
  return {
      {"static", serializeUnitStatic, kUnitStaticBytes},
      {"state as written", unitStateAt(kUnitStateWriteVersion), kUnitStateBytes},
      {"state of version 22", unitStateAt(22), kUnitStateBytes},
      {"state of version 21", unitStateAt(21), 91},
      {"state of version 15", unitStateAt(15), 91},
  };
}

}  // namespace

TEST(UnitSerializersTest, DefaultUnitWritesWholeBlock) {
  for (const UnitBlockLayout& layout : unitBlockLayouts()) {
    // Adds the layout name to any failure reported in this pass of the loop.
    SCOPED_TRACE(layout.name);
    EXPECT_EQ(writeBlock(UnitRecord{}, layout.serialize).size(), layout.size);
  }
}

TEST(UnitSerializersTest, ReadingAndWritingBackKeepsEveryByte) {
  for (const UnitBlockLayout& layout : unitBlockLayouts()) {
    SCOPED_TRACE(layout.name);
    const std::vector<uint8_t> bytes = patternBytes(layout.size);
    UnitRecord unit;
    // Stops the whole test on failure, because writing back a partly read unit would only add
    // misleading mismatches.
    ASSERT_TRUE(readBlock(bytes, unit, layout.serialize));
    // Must write with the layout used for reading; another version could give a different length.
    EXPECT_EQ(writeBlock(unit, layout.serialize), bytes);
  }
}

TEST(UnitSerializersTest, BlockOneByteShortFailsTheStream) {
  for (const UnitBlockLayout& layout : unitBlockLayouts()) {
    SCOPED_TRACE(layout.name);
    const std::vector<uint8_t> bytes = patternBytes(layout.size - 1);
    UnitRecord unit;
    EXPECT_FALSE(readBlock(bytes, unit, layout.serialize));
  }
}

// Offsets 30 to 35 are the easiest to get wrong: the three reserved3 bytes are not adjacent but
// sit at 30, 32 and 34, with burstOps and armored between them. formationIndex is stored low byte
// first, so 0x1234 becomes 34 12.
TEST(UnitSerializersTest, StaticFieldsLandAtTheirOffsets) {
  expectFieldsAtOffsets<UnitRecord>(serializeUnitStatic,
                        {
                            {"formationKey", [](UnitRecord& u) { u.formationKey = 0xA1; }, 0, {0xA1}},
                            {"stepHitMarks[3]", [](UnitRecord& u) { u.stepHitMarks[3] = 0xA1; }, 21, {0xA1}},
                            {"formationIndex", [](UnitRecord& u) { u.formationIndex = 0x1234; }, 24, {0x34, 0x12}},
                            {"reserved3[0]", [](UnitRecord& u) { u.reserved3[0] = 0xA1; }, 30, {0xA1}},
                            {"burstOps", [](UnitRecord& u) { u.burstOps = 0xA1; }, 31, {0xA1}},
                            {"reserved3[1]", [](UnitRecord& u) { u.reserved3[1] = 0xA1; }, 32, {0xA1}},
                            {"armored", [](UnitRecord& u) { u.armored = 0xA1; }, 33, {0xA1}},
                            {"reserved3[2]", [](UnitRecord& u) { u.reserved3[2] = 0xA1; }, 34, {0xA1}},
                            {"battleCommitMark", [](UnitRecord& u) { u.battleCommitMark = 0xA1; }, 35, {0xA1}},
                            {"moveClass", [](UnitRecord& u) { u.moveClass = 0xA1; }, 86, {0xA1}},
                            {"dfBonus", [](UnitRecord& u) { u.dfBonus = 0xA1; }, 103, {0xA1}},
                        });
}

// Uses the current write version because the fields from offset 91 on are absent in version 21.
// reserved27 at 90 is the last byte that both forms share.
TEST(UnitSerializersTest, StateFieldsLandAtTheirOffsets) {
  expectFieldsAtOffsets<UnitRecord>(unitStateAt(kUnitStateWriteVersion),
                        {
                            {"row", [](UnitRecord& u) { u.row = 0xA1; }, 1, {0xA1}},
                            {"stepStates[0]", [](UnitRecord& u) { u.stepStates[0] = 0xA1; }, 2, {0xA1}},
                            {"stepAttack[2]", [](UnitRecord& u) { u.stepAttack[2] = 0xA1; }, 9, {0xA1}},
                            {"stepDefence[3]", [](UnitRecord& u) { u.stepDefence[3] = 0xA1; }, 13, {0xA1}},
                            {"alertStatus", [](UnitRecord& u) { u.alertStatus = 0xA1; }, 14, {0xA1}},
                            {"moveTargetRow", [](UnitRecord& u) { u.moveTargetRow = 0xA1; }, 33, {0xA1}},
                            {"spotterIndex", [](UnitRecord& u) { u.spotterIndex = 0x1234; }, 34, {0x34, 0x12}},
                            {"topStepIndex", [](UnitRecord& u) { u.topStepIndex = 0xA1; }, 36, {0xA1}},
                            {"reserved27", [](UnitRecord& u) { u.reserved27 = 0xA1; }, 90, {0xA1}},
                            {"dfAttack", [](UnitRecord& u) { u.dfAttack = 0xA1; }, 91, {0xA1}},
                            {"uniqueId", [](UnitRecord& u) { u.uniqueId = 0x1234; }, 93, {0x34, 0x12}},
                            {"unknownTypeId", [](UnitRecord& u) { u.unknownTypeId = 0xFFFE; }, 95, {0xFE, 0xFF}},
                            {"reserved28[1]", [](UnitRecord& u) { u.reserved28[1] = 0xA1; }, 98, {0xA1}},
                        });
}

// Gives the five interleaved bytes different values, so that a swap between any two of them shows
// up after the round trip.
TEST(UnitSerializersTest, BytesAroundBurstOpsAndArmoredReturnToTheirOwnFields) {
  UnitRecord written;
  written.reserved3 = {0x31, 0x32, 0x33};
  written.burstOps = 0xB0;
  written.armored = 0xA0;
  UnitRecord read;
  ASSERT_TRUE(readBlock(writeBlock(written, serializeUnitStatic), read, serializeUnitStatic));
  EXPECT_EQ(read.reserved3, (std::array<uint8_t, 3>{0x31, 0x32, 0x33}));
  EXPECT_EQ(read.burstOps, 0xB0);
  EXPECT_EQ(read.armored, 0xA0);
  // Whole records can be compared because both start from defaults and only static fields were
  // set, so fields outside the static block match as well.
  EXPECT_EQ(read, written);
}

TEST(UnitSerializersTest, Version21StateStopsBeforeTheLateFields) {
  // The late fields get nonzero values so that a read which clears them is noticed as well as one
  // which overwrites them.
  UnitRecord unit;
  unit.dfAttack = 7;
  unit.dfDefense = 8;
  unit.uniqueId = 4321;
  unit.unknownTypeId = 0xFFFB;
  unit.reserved28 = {1, 2};
  const UnitRecord before = unit;
  // The input is deliberately longer than a version 21 block. A serializer that read on into the
  // late fields would not run out of data, but its position would pass 91.
  const std::vector<uint8_t> bytes = patternBytes(kUnitStateBytes);
  // The stream is used directly here because the test needs its position after the read.
  DataStream in = DataStream::reader(bytes);
  serializeUnitState(unit, in, 21);
  ASSERT_FALSE(in.failed());
  EXPECT_EQ(in.position(), 91u);
  // Offset 90 holds the last of the 91 bytes, so this shows that the read went right up to the end
  // of the older block.
  EXPECT_EQ(unit.reserved27, bytes[90]);
  EXPECT_EQ(unit.dfAttack, before.dfAttack);
  EXPECT_EQ(unit.dfDefense, before.dfDefense);
  EXPECT_EQ(unit.uniqueId, before.uniqueId);
  EXPECT_EQ(unit.unknownTypeId, before.unknownTypeId);
  EXPECT_EQ(unit.reserved28, before.reserved28);
}
