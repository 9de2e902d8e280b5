/*
 * Checks the static and state blocks of six kinds of map object record. The first part hides each
 * record type behind a table of plain functions, so that three parameterised tests can cover every
 * block: its size, a read followed by a write, and a read that runs one byte short. The second
 * part changes one field at a time and compares the whole written block with the default one, so a
 * field at the wrong offset or a write that spills into another field shows up. The two parts
 * complement each other, because a read and a write that swap the same two fields still give back
 * the input.
 */
#include "data/serializers/map_object_serializers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "support/files/block_round_trip.h"

using namespace vostrel;
using test::patternBytes;
using test::readBlock;
using test::writeBlock;

namespace {

// One block serializer with its record type hidden, so one table covers every block.
struct Block {
  // Also becomes the test name suffix, so it has to be unique within the table and made of letters
  // and digits.
  std::string name;
  // Byte count a write must produce and a read must consume.
  size_t size;
  // Writes a fresh default record, giving the bytes that remain where a read never got to.
  std::function<std::vector<uint8_t>()> writeDefault;
  // Reads the bytes into a default record: whether the stream stayed good, and
  // the block that record writes afterwards.
  std::function<std::pair<bool, std::vector<uint8_t>>(std::span<const uint8_t>)> readThenWrite;
};

// GoogleTest finds this by argument type when it prints a test parameter. Without it a failure
// would show the raw bytes of the struct. It has to stay in the namespace of Block to be found.
void PrintTo(const Block& block, std::ostream* out) { *out << block.name; }

// Record is deduced from the serializer's signature, so a table row names just the function and
// cannot pair it with the wrong record type.
template <typename Record>
Block block(std::string name, size_t size, void (*serialize)(Record&, DataStream&)) {
  // The lambdas hold the function pointer by value and create their records when called, so each
  // call starts from defaults and nothing is shared between tests.
  return {std::move(name), size, [serialize] { return writeBlock(Record{}, serialize); },
          [serialize](std::span<const uint8_t> bytes) {
            Record record;
            const bool good = readBlock(bytes, record, serialize);
            // The record is written even after a failed read; the short-read test needs to see
            // which fields were filled before the failure.
            return std::pair{good, writeBlock(record, serialize)};
          }};
}

// One row for each block serializer. A new block gets all three parameterised tests by being added
// here.
std::vector<Block> allBlocks() {
  return {
      block("ObjectiveStatic", kObjectiveStaticBytes, serializeObjectiveStatic),
      block("ObjectiveState", kObjectiveStateBytes, serializeObjectiveState),
      block("SupplyStatic", kSupplyStaticBytes, serializeSupplyStatic),
      block("SupplyState", kSupplyStateBytes, serializeSupplyState),
      block("ReinforcementStatic", kReinforcementStaticBytes, serializeReinforcementStatic),
      block("ReinforcementState", kReinforcementStateBytes, serializeReinforcementState),
      block("StrongPointStatic", kStrongPointStaticBytes, serializeStrongPointStatic),
      block("StrongPointState", kStrongPointStateBytes, serializeStrongPointState),
      block("BridgeStatic", kBridgeStaticBytes, serializeBridgeStatic),
      block("BridgeState", kBridgeStateBytes, serializeBridgeState),
      block("OmaStatic", kOmaStaticBytes, serializeOmaStatic),
      block("OmaState", kOmaStateBytes, serializeOmaState),
  };
}

class MapObjectBlockTest : public testing::TestWithParam<Block> {};

// Catches a field left out or stored with the wrong width even if reading and writing agree with
// each other.
TEST_P(MapObjectBlockTest, DefaultRecordWritesTheBlockSize) {
  const Block& block = GetParam();
  EXPECT_EQ(block.writeDefault().size(), block.size);
}

// Unlike the formation blocks, these hold no filler and no field stored twice, so each byte has to
// come back unchanged, reserved ones included.
TEST_P(MapObjectBlockTest, PatternBytesReadBackWriteTheSameBytes) {
  const Block& block = GetParam();
  const std::vector<uint8_t> pattern = patternBytes(block.size);
  const auto [good, rewritten] = block.readThenWrite(pattern);
  EXPECT_TRUE(good);
  EXPECT_EQ(rewritten, pattern);
}

// Relies on the last stored field being a single byte in each block. If a block ended in a word,
// both of its bytes would keep the default and the expectation below would not hold.
TEST_P(MapObjectBlockTest, OneByteShortFailsAndKeepsTheLastField) {
  const Block& block = GetParam();
  const std::vector<uint8_t> pattern = patternBytes(block.size);
  const uint8_t lastDefault = block.writeDefault().back();
  // If the pattern happened to end in the default value, a read that wrongly filled the last field
  // would look the same as one that left it alone.
  ASSERT_NE(pattern.back(), lastDefault);
  // An exactly sized copy, so a read past its end is caught by the sanitizer.
  const std::vector<uint8_t> truncated(pattern.begin(), pattern.end() - 1);

  const auto [good, rewritten] = block.readThenWrite(truncated);

  EXPECT_FALSE(good);
  std::vector<uint8_t> expected = pattern;
  // Everything before the missing byte was read in full, so the default shows up in one place
  // only.
  expected.back() = lastDefault;
  EXPECT_EQ(rewritten, expected);
}

// The last argument names each case after its block, so a failure reads as a block name and not as
// an index.
INSTANTIATE_TEST_SUITE_P(AllBlocks, MapObjectBlockTest, testing::ValuesIn(allBlocks()),
                         [](const testing::TestParamInfo<Block>& info) { return info.param.name; });

// A field set to a distinctive value: the block of a default record with only
// `expected` changed at `offset` is what the changed record must write.
struct Placement {
  std::string description;
  // The whole block, not just the bytes at the offset, so that changes elsewhere are noticed.
  std::vector<uint8_t> defaultBlock;
  std::vector<uint8_t> changedBlock;
  // Counted in bytes from the start of the block.
  size_t offset;
  // As many bytes as the field stores: one for a byte field, two for a word with the low byte
  // first.
  std::vector<uint8_t> expected;
};

// Writes two records that differ only by what the setter did. The serializer also fixes the Record
// type, so a setter for another record does not compile.
template <typename Record, typename Set>
Placement placement(std::string description, void (*serialize)(Record&, DataStream&), Set set,
                    size_t offset, std::vector<uint8_t> expected) {
  // Starts from the same defaults as the Record{} written next to it; any other start would make
  // unrelated bytes differ.
  Record changed;
  set(changed);
  return {std::move(description), writeBlock(Record{}, serialize), writeBlock(changed, serialize),
          offset, std::move(expected)};
}

// The sums in the rows spell out the orders that are easy to get wrong. Objective schedules are
// indexed [row][period] but stored period by period, six rows each: axisSchedule[2][1] is at 51 +
// 6 + 2 = 59. Oma schedule rows are stored as start, stop, points from byte 11, so scheduleStop[2]
// is at 11 + 6 + 1 = 18. positionFlag, omaBytes2 and omaTable are stored last element first, so
// omaTable[60] is at 11 and omaTable[0] at 71.
std::vector<Placement> placements() {
  using Objective = ObjectiveRecord;
  using Supply = SupplySourceRecord;
  using Reinforcement = ReinforcementRecord;
  using StrongPoint = StrongPointRecord;
  using Bridge = BridgeRecord;
  using Oma = OmaRecord;
  // Short names for the four serializers used most often below. Each is a plain function pointer,
  // which lets placement() deduce the record type from it.
  constexpr auto objectiveStatic = serializeObjectiveStatic;
  constexpr auto objectiveState = serializeObjectiveState;
  constexpr auto omaStatic = serializeOmaStatic;
  constexpr auto omaState = serializeOmaState;
  // Words are checked with both bytes. A pixelX of -300 is 0xFED4 in 16 bits and is stored as D4
  // FE, which also covers the sign.
  return {
      placement("objective sendToOma[2]", objectiveStatic, [](Objective& r) { r.sendToOma[2] = 0xA1; }, 2, {0xA1}),
      placement("objective captureRule", objectiveStatic, [](Objective& r) { r.captureRule = 0xA2; }, 12, {0xA2}),
      placement("objective aiAdvice", objectiveStatic, [](Objective& r) { r.aiAdvice = 0xA3; }, 20, {0xA3}),
      placement("objective replacementCountry[2]", objectiveStatic,
                [](Objective& r) { r.replacementCountry[2] = 0xA4; }, 32, {0xA4}),
      placement("alliedSchedule row 1 of period 0", objectiveStatic,
                [](Objective& r) { r.alliedSchedule[1][0] = 0xA5; }, 33 + 1, {0xA5}),
      placement("alliedSchedule row 0 of period 1", objectiveStatic,
                [](Objective& r) { r.alliedSchedule[0][1] = 0xA6; }, 33 + 6, {0xA6}),
      placement("axisSchedule row 2 of period 1", objectiveStatic,
                [](Objective& r) { r.axisSchedule[2][1] = 0xA7; }, 51 + 6 + 2, {0xA7}),
      placement("axisSchedule row 5 of period 2", objectiveStatic,
                [](Objective& r) { r.axisSchedule[5][2] = 0xA8; }, 51 + 12 + 5, {0xA8}),
      placement("objective aaActive", objectiveState, [](Objective& r) { r.aaActive = 0xB1; }, 3, {0xB1}),
      placement("objective pixelX", objectiveState, [](Objective& r) { r.pixelX = -300; }, 17, {0xD4, 0xFE}),
      placement("objective pixelY", objectiveState, [](Objective& r) { r.pixelY = 0x1234; }, 19, {0x34, 0x12}),
      placement("objective row", objectiveState, [](Objective& r) { r.row = 0xB2; }, 22, {0xB2}),
      placement("objective owner", objectiveState, [](Objective& r) { r.owner = 0xB3; }, 35, {0xB3}),
      placement("objective captureResult[2]", objectiveState, [](Objective& r) { r.captureResult[2] = 0xB4; }, 38,
                {0xB4}),
      placement("objective axisPeriodTurns[0]", objectiveState, [](Objective& r) { r.axisPeriodTurns[0] = 0xB5; },
                45, {0xB5}),

      placement("supply country", serializeSupplyStatic, [](Supply& r) { r.country = 0xC1; }, 2, {0xC1}),
      placement("supply opType", serializeSupplyStatic, [](Supply& r) { r.opType = 0xC2; }, 10, {0xC2}),
      placement("supply dropTerrain", serializeSupplyStatic, [](Supply& r) { r.dropTerrain = 0xC3; }, 13, {0xC3}),
      placement("supply picture", serializeSupplyStatic, [](Supply& r) { r.picture = 0xC4; }, 19, {0xC4}),
      placement("supply pictureNormal", serializeSupplyStatic, [](Supply& r) { r.pictureNormal = 0xC5; }, 28,
                {0xC5}),
      placement("supply landingArea", serializeSupplyStatic, [](Supply& r) { r.landingArea = 0xC6; }, 37, {0xC6}),
      placement("supply activated", serializeSupplyState, [](Supply& r) { r.activated = 0xC7; }, 1, {0xC7}),
      placement("supply stoppedCaptured", serializeSupplyState, [](Supply& r) { r.stoppedCaptured = 0xC8; }, 6,
                {0xC8}),
      placement("supply dumpTurns", serializeSupplyState, [](Supply& r) { r.dumpTurns = 0xC9; }, 13, {0xC9}),
      placement("supply column", serializeSupplyState, [](Supply& r) { r.column = 0xCA; }, 19, {0xCA}),
      placement("supply reserved8[12]", serializeSupplyState, [](Supply& r) { r.reserved8[12] = 0xCB; }, 33, {0xCB}),

      placement("reinforcement country", serializeReinforcementStatic,
                [](Reinforcement& r) { r.country = 0xD1; }, 1, {0xD1}),
      placement("reinforcement pictureMode", serializeReinforcementStatic,
                [](Reinforcement& r) { r.pictureMode = 0xD2; }, 3, {0xD2}),
      placement("reinforcement terminateRange", serializeReinforcementState,
                [](Reinforcement& r) { r.terminateRange = 0xD3; }, 0, {0xD3}),
      placement("reinforcement objectiveRow", serializeReinforcementState,
                [](Reinforcement& r) { r.objectiveRow = 0xD4; }, 4, {0xD4}),
      placement("reinforcement column", serializeReinforcementState, [](Reinforcement& r) { r.column = 0xD5; }, 5,
                {0xD5}),
      placement("reinforcement row", serializeReinforcementState, [](Reinforcement& r) { r.row = 0xD6; }, 6, {0xD6}),
      placement("reinforcement reserved2[0]", serializeReinforcementState,
                [](Reinforcement& r) { r.reserved2[0] = 0xD7; }, 7, {0xD7}),

      placement("strong point placeOnTurn", serializeStrongPointStatic,
                [](StrongPoint& r) { r.placeOnTurn = 0xE1; }, 4, {0xE1}),
      placement("strong point garrisonUnit", serializeStrongPointStatic,
                [](StrongPoint& r) { r.garrisonUnit = 0x1234; }, 5, {0x34, 0x12}),
      placement("strong point stepDefence[3]", serializeStrongPointStatic,
                [](StrongPoint& r) { r.stepDefence[3] = 0xE2; }, 10, {0xE2}),
      placement("strong point dfDefense", serializeStrongPointStatic, [](StrongPoint& r) { r.dfDefense = 0xE3; },
                18, {0xE3}),
      placement("strong point topStepIndex", serializeStrongPointState,
                [](StrongPoint& r) { r.topStepIndex = 0xE4; }, 4, {0xE4}),
      placement("strong point releaseRow", serializeStrongPointState, [](StrongPoint& r) { r.releaseRow = 0xE5; },
                8, {0xE5}),
      placement("strong point aiAdvice", serializeStrongPointState, [](StrongPoint& r) { r.aiAdvice = 0xE8; }, 15,
                {0xE8}),
      placement("strong point onMap", serializeStrongPointState, [](StrongPoint& r) { r.onMap = 0xE6; }, 17, {0xE6}),
      placement("strong point placementCounted", serializeStrongPointState,
                [](StrongPoint& r) { r.placementCounted = 0xE7; }, 22, {0xE7}),

      placement("bridge hexside2", serializeBridgeStatic, [](Bridge& r) { r.hexside2 = 0xF1; }, 2, {0xF1}),
      placement("bridge blowChance", serializeBridgeStatic, [](Bridge& r) { r.blowChance = 0xF2; }, 7, {0xF2}),
      placement("bridge bridgeCombat", serializeBridgeStatic, [](Bridge& r) { r.bridgeCombat = 0xF3; }, 11, {0xF3}),
      placement("bridge endRow2", serializeBridgeState, [](Bridge& r) { r.endRow2 = 0xF4; }, 4, {0xF4}),
      placement("bridge ownerSide", serializeBridgeState, [](Bridge& r) { r.ownerSide = 0xF5; }, 6, {0xF5}),

      placement("oma positionColumn[1]", omaStatic, [](Oma& r) { r.positionColumn[1] = 0x91; }, 2, {0x91}),
      placement("oma positionRow[1]", omaStatic, [](Oma& r) { r.positionRow[1] = 0x92; }, 3, {0x92}),
      placement("oma omaType", omaStatic, [](Oma& r) { r.omaType = 0x93; }, 6, {0x93}),
      placement("oma scheduleStart[1]", omaStatic, [](Oma& r) { r.scheduleStart[1] = 0x94; }, 11 + 3, {0x94}),
      placement("oma scheduleStop[2]", omaStatic, [](Oma& r) { r.scheduleStop[2] = 0x95; }, 11 + 6 + 1, {0x95}),
      placement("oma schedulePoints[0]", omaStatic, [](Oma& r) { r.schedulePoints[0] = 0x96; }, 11 + 2, {0x96}),
      placement("oma positionArrival[2]", omaStatic, [](Oma& r) { r.positionArrival[2] = 0x97; }, 24, {0x97}),
      placement("oma terminateRange", omaStatic, [](Oma& r) { r.terminateRange = 0x98; }, 46, {0x98}),
      placement("oma omaWord", omaState, [](Oma& r) { r.omaWord = -2; }, 0, {0xFE, 0xFF}),
      placement("oma omaBytes[2]", omaState, [](Oma& r) { r.omaBytes[2] = 0x99; }, 4, {0x99}),
      placement("oma positionFlag[2]", omaState, [](Oma& r) { r.positionFlag[2] = 0x9A; }, 5, {0x9A}),
      placement("oma positionFlag[0]", omaState, [](Oma& r) { r.positionFlag[0] = 0x9B; }, 7, {0x9B}),
      placement("oma omaBytes2[0]", omaState, [](Oma& r) { r.omaBytes2[0] = 0x9C; }, 10, {0x9C}),
      placement("oma omaTable[60]", omaState, [](Oma& r) { r.omaTable[60] = 0x9D; }, 11, {0x9D}),
      placement("oma omaTable[0]", omaState, [](Oma& r) { r.omaTable[0] = 0x9E; }, 71, {0x9E}),
  };
}

TEST(MapObjectSerializersTest, FieldsLandAtTheirOffsetsAndNowhereElse) {
  for (const Placement& field : placements()) {
    // Has to stop the test: with a wrong offset in the table the copy below would write past the
    // end of the vector.
    ASSERT_LE(field.offset + field.expected.size(), field.defaultBlock.size()) << field.description;
    std::vector<uint8_t> expected = field.defaultBlock;
    // The signed cast is for iterator arithmetic. For pixelX this puts D4 FE at bytes 17 and 18
    // and leaves the other 46 bytes of the block at their defaults.
    std::ranges::copy(field.expected, expected.begin() + static_cast<std::ptrdiff_t>(field.offset));
    // Comparing whole blocks is what covers the second half of the test's name: a byte changed
    // outside the field fails here too.
    EXPECT_EQ(field.changedBlock, expected) << field.description;
  }
}

}  // namespace
