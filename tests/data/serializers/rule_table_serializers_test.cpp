/*
 * Pins the byte layout of the CRT, terrain type and unknown type blocks. One serialize function
 * per record serves both reading and writing, so each is wrapped in a type-erased case and driven
 * both ways: a default write for the size, a read and rewrite for lost bytes, and a short read for
 * failure. Those checks cannot tell which field received which byte, so three further tests tie
 * single fields to their offsets and byte order.
 */
#include "data/serializers/rule_table_serializers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "support/files/block_round_trip.h"

using namespace vostrel;
using namespace vostrel::test;

namespace {

// A block serializer with its record type erased, so one table covers every block.
struct BlockCase {
  // Printed when an expectation fails, since the loops below run several blocks inside one test.
  std::string block;
  // Exact length of the block in bytes; the short-read test subtracts one from it, so it must not
  // be zero.
  size_t size;
  std::function<std::vector<uint8_t>()> writeDefault;
  // Reads the bytes into a default record and writes it back; nothing when the read failed.
  std::function<std::optional<std::vector<uint8_t>>(std::span<const uint8_t>)> readThenWrite;
};

// Builds the case for one record type. Record is deduced from the serializer's signature or named
// by the caller, and survives only inside the two lambdas.
template <typename Record>
BlockCase blockCase(std::string block, size_t size, void (*serialize)(Record&, DataStream&)) {
  // The lambdas capture the function pointer by value, so they stay valid after this function
  // returns.
  return {std::move(block), size, [serialize] { return writeBlock(Record{}, serialize); },
          [serialize](std::span<const uint8_t> bytes) -> std::optional<std::vector<uint8_t>> {
            // A fresh record for every call keeps bytes from an earlier read from hiding a field
            // that this read skips.
            Record record;
            if (!readBlock(bytes, record, serialize)) return std::nullopt;
            return writeBlock(record, serialize);
          }};
}

// A block added here is picked up by the size, round-trip and short-read tests; its field offsets
// still need a test of their own.
std::vector<BlockCase> ruleTableBlocks() {
  return {blockCase<CrtRecord>("CRT", kCrtBlockBytes, serializeCrtRecord),
          blockCase<TerrainTypeRecord>("terrain type", kTerrainTypeBlockBytes, serializeTerrainTypeRecord),
          blockCase<UnknownTypeRecord>("unknown type", kUnknownTypeBlockBytes, serializeUnknownType)};
}

}  // namespace

TEST(RuleTableSerializers, DefaultRecordsWriteTheirBlockSize) {
  for (const BlockCase& c : ruleTableBlocks()) EXPECT_EQ(c.writeDefault().size(), c.size) << c.block;
}

// Shows that no byte is dropped or replaced, reserved ones included. A serializer that swaps two
// fields in both directions would still pass, which is why the offset tests exist.
TEST(RuleTableSerializers, EveryByteReadIsWrittenBackInPlace) {
  for (const BlockCase& c : ruleTableBlocks()) {
    const std::vector<uint8_t> bytes = patternBytes(c.size);
    // An empty optional never equals a vector, so a failed read fails this comparison too.
    EXPECT_EQ(c.readThenWrite(bytes), bytes) << c.block;
  }
}

TEST(RuleTableSerializers, ABlockOneByteShortFails) {
  for (const BlockCase& c : ruleTableBlocks()) {
    const std::vector<uint8_t> bytes = patternBytes(c.size - 1);
    // Expects the empty optional itself: a read that succeeded on the short input would return
    // bytes and fail here.
    EXPECT_EQ(c.readThenWrite(bytes), std::nullopt) << c.block;
  }
}

// Two-byte values are stored low byte first, and the result tables row by row with ten columns.
// attackerResults starts at 11, so [1][0] is at 11 + 10 = 21; its 13 rows take 130 bytes, which
// puts defenderResults[0][0] at 141 and [12][9] at 141 + 129 = 270.
TEST(RuleTableSerializers, CrtFieldsFollowTheFileOrder) {
  expectFieldsAtOffsets<CrtRecord>(
      serializeCrtRecord,
      {
          {"tableId", [](CrtRecord& r) { r.tableId = 0x1234; }, 0, {0x34, 0x12}},
          {"twoDiceSteps", [](CrtRecord& r) { r.twoDiceSteps = 5; }, 2, {5}},
          {"optimumOdds", [](CrtRecord& r) { r.optimumOdds = 7; }, 4, {7}},
          {"tacticalShift", [](CrtRecord& r) { r.tacticalShift = 3; }, 7, {3}},
          {"firstOddsColumn", [](CrtRecord& r) { r.firstOddsColumn = 9; }, 10, {9}},
          {"attackerResults[0][1]", [](CrtRecord& r) { r.attackerResults[0][1] = 2; }, 12, {2}},
          {"attackerResults[1][0]", [](CrtRecord& r) { r.attackerResults[1][0] = 3; }, 21, {3}},
          {"defenderResults[0][0]", [](CrtRecord& r) { r.defenderResults[0][0] = 4; }, 141, {4}},
          {"defenderResults[12][9]", [](CrtRecord& r) { r.defenderResults[12][9] = 1; }, 270, {1}},
          {"overrunThreshold[0]", [](CrtRecord& r) { r.overrunThreshold[0] = 6; }, 271, {6}},
          {"retreatLikelihood[12]", [](CrtRecord& r) { r.retreatLikelihood[12] = 7; }, 296, {7}},
          {"residueOnOverrun", [](CrtRecord& r) { r.residueOnOverrun = 2; }, 298, {2}},
          {"columnOdds[12]", [](CrtRecord& r) { r.columnOdds[12] = 24; }, 311, {24}},
          {"reserved3", [](CrtRecord& r) { r.reserved3 = 0xAB; }, 312, {0xAB}},
      });
}

// The good and bad groups follow the same order 34 bytes apart: crtGood is at 24 and crtBad at 58.
// moveCostBad therefore starts at 34, and its entry 5 is at 39.
TEST(RuleTableSerializers, TerrainRuleBytesKeepTheirOrder) {
  expectFieldsAtOffsets<TerrainTypeRecord>(
      serializeTerrainTypeRecord,
      {
          {"moveCostGood[0]", [](TerrainTypeRecord& r) { r.moveCostGood[0] = 30; }, 0, {30}},
          {"crtGood", [](TerrainTypeRecord& r) { r.crtGood = 4; }, 24, {4}},
          {"moveCostBad[5]", [](TerrainTypeRecord& r) { r.moveCostBad[5] = 12; }, 39, {12}},
          {"crtBad", [](TerrainTypeRecord& r) { r.crtBad = 2; }, 58, {2}},
          {"enemyControlPenalty2", [](TerrainTypeRecord& r) { r.enemyControlPenalty2 = 15; }, 69, {15}},
          {"residueChance", [](TerrainTypeRecord& r) { r.residueChance = 3; }, 71, {3}},
          {"blue", [](TerrainTypeRecord& r) { r.blue = 200; }, 82, {200}},
          {"indirectFireModifier", [](TerrainTypeRecord& r) { r.indirectFireModifier = 4; }, 90, {4}},
          {"reserved9[8]", [](TerrainTypeRecord& r) { r.reserved9[8] = 0x5A; }, 99, {0x5A}},
      });
}

// Attack and defence bytes alternate from offset 5, counting down from entry 49, so A[n] is at 5 +
// 2 * (49 - n) and D[n] one byte later. Entries 40 to 49 are the row chances, the lower ones the
// strengths in rows of ten: attackStrengths[1][2] is A[12], at 5 + 2 * 37 = 79. Later groups also
// run backwards, as pairs from 105 and as triples from 119.
TEST(RuleTableSerializers, UnknownTypeChancesAreInterleavedLastFirst) {
  using R = UnknownTypeRecord;
  expectFieldsAtOffsets<R>(
      serializeUnknownType,
      {
          {"typeId", [](R& r) { r.typeId = 0x11223344; }, 0, {0x44, 0x33, 0x22, 0x11}},
          {"typeCountry", [](R& r) { r.typeCountry = 0x99; }, 4, {0x99}},
          {"rowChance[9] (A[49])", [](R& r) { r.rowChance[9] = 1; }, 5, {1}},
          {"defenceRowChance[9] (D[49])", [](R& r) { r.defenceRowChance[9] = 2; }, 6, {2}},
          {"attackStrengths[3][9] (A[39])", [](R& r) { r.attackStrengths[3][9] = 3; }, 5 + 2 * 10, {3}},
          {"attackStrengths[1][2] (A[12])", [](R& r) { r.attackStrengths[1][2] = 4; }, 5 + 2 * 37, {4}},
          {"attackStrengths[0][0] (A[0])", [](R& r) { r.attackStrengths[0][0] = 5; }, 5 + 2 * 49, {5}},
          {"defenceStrengths[0][0] (D[0])", [](R& r) { r.defenceStrengths[0][0] = 6; }, 6 + 2 * 49, {6}},
          {"dfAttackChance[6]", [](R& r) { r.dfAttackChance[6] = 7; }, 105, {7}},
          {"dfDefenseChance[0]", [](R& r) { r.dfDefenseChance[0] = 8; }, 106 + 2 * 6, {8}},
          {"tankAttackChance[4]", [](R& r) { r.tankAttackChance[4] = 9; }, 119, {9}},
          {"antiTankShockChance[2]", [](R& r) { r.antiTankShockChance[2] = 10; }, 120 + 3 * 2, {10}},
          {"sapperShockChance[0]", [](R& r) { r.sapperShockChance[0] = 11; }, 121 + 3 * 4, {11}},
          {"stepLossChance", [](R& r) { r.stepLossChance = {1, 2, 3, 4}; }, 134, {4, 3, 2, 1}},
          {"reserved2[39]", [](R& r) { r.reserved2[39] = 12; }, 138, {12}},
          {"reserved2[0]", [](R& r) { r.reserved2[0] = 13; }, 177, {13}},
      });
}
