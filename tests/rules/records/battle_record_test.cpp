/*
 * Checks how a battle record and the global battle state are cleared, and how a record is written
 * in blocks. The clearing tests encode the record and compare all 362 bytes, so a field that was
 * missed shows up even if no test names it. The block test writes head, attacker and defender to
 * one stream, and must read them back in the same order.
 */
#include "rules/records/battle_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "rules/records/order_body_codec.h"

using namespace vostrel;

namespace {

using Bytes = std::vector<uint8_t>;

// The battle state is global, so it is reset on both sides of a test to keep values from leaking
// into the next one.
class BattleRecordTest : public ::testing::Test {
protected:
  void SetUp() override { resetBattleState(); }
  void TearDown() override { resetBattleState(); }
};

// Offsets of the bytes a cleared record holds as FF: the 24 attacker and 4
// defender unit fields and the strong point.
std::vector<size_t> clearedMinusOneOffsets() {
  // The strong point takes bytes 76 and 77. Attacker entries of 10 bytes start at 90 and defender
  // entries of 8 bytes at 330, each beginning with its two-byte unit.
  std::vector<size_t> offsets{76, 77};
  for (size_t slot = 0; slot < 24; ++slot) {
    offsets.push_back(90 + 10 * slot);
    offsets.push_back(91 + 10 * slot);
  }
  for (size_t slot = 0; slot < 4; ++slot) {
    offsets.push_back(330 + 8 * slot);
    offsets.push_back(331 + 8 * slot);
  }
  return offsets;
}

void expectClearedBytes(const Bytes& bytes) {
  // A wrong size ends this helper before the comparison, but not the test that called it.
  ASSERT_EQ(bytes.size(), 362u);
  Bytes expected(362, 0x00);
  for (size_t offset : clearedMinusOneOffsets()) expected[offset] = 0xFF;
  EXPECT_EQ(bytes, expected);
}

TEST_F(BattleRecordTest, ClearLeavesOnlyUnitsAndStrongPointAtMinusOne) {
  BattleRecord record;
  // A nonzero value in every byte makes any field that clearing skips visible.
  const Bytes pattern(362, 0x5C);
  ASSERT_TRUE(decodeOrderBody(pattern, record));
  clearBattleRecord(record);
  expectClearedBytes(encodeOrderBody(record));
}

TEST_F(BattleRecordTest, ResetClearsTheGlobalsAndTheCurrentBattle) {
  BattleState& state = battleState();
  state.currentBattle.targetCol = 5;
  state.currentBattle.attackers[3].unit = 40;
  state.selectedBattleCol = 5;
  state.selectedBattleRow = 6;
  state.selectedAttackerCountry = 2;
  state.battlePanelOpen = 1;
  state.battleChanged = 1;
  resetBattleState();
  EXPECT_EQ(state.selectedBattleCol, -1);
  EXPECT_EQ(state.selectedBattleRow, -1);
  EXPECT_EQ(state.selectedAttackerCountry, 0);
  EXPECT_EQ(state.battlePanelOpen, 0);
  EXPECT_EQ(state.battleChanged, 0);
  expectClearedBytes(encodeOrderBody(state.currentBattle));
}

// Argument 0 only reads the flag; argument 1 clears it and returns the cleared value, not the old
// one.
TEST_F(BattleRecordTest, TakeBattleChangedFlagReadsOrClears) {
  EXPECT_EQ(takeBattleChangedFlag(0), 0);
  battleState().battleChanged = 1;
  EXPECT_EQ(takeBattleChangedFlag(0), 1);
  EXPECT_EQ(takeBattleChangedFlag(0), 1);  // reading leaves it set
  EXPECT_EQ(takeBattleChangedFlag(1), 0);
  EXPECT_EQ(battleState().battleChanged, 0);
}

// The turn script stores the head and only the used entries, block by block.
TEST_F(BattleRecordTest, HeadAndEntriesMoveAsSeparateBlocks) {
  BattleRecord record;
  record.targetCol = 0x0102;
  record.defenceWord = 0x0304;
  record.attackers[0] = {0x0506, 7, 1, 2, 30, 31, 0, 0x0003};
  record.defenders[0] = {0x0809, 2, 1, 255, 9, 50, 4};

  DataStream writer = DataStream::writer();
  serializeBattleHead(record, writer);
  ASSERT_EQ(writer.written().size(), 90u);
  serializeBattleAttackerEntry(record.attackers[0], writer);
  serializeBattleDefenderEntry(record.defenders[0], writer);
  const Bytes bytes = writer.written();
  // 90 bytes of head, 10 for one attacker and 8 for one defender.
  ASSERT_EQ(bytes.size(), 108u);
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 2), (Bytes{0x02, 0x01}));
  // Starts at the defence word, the last two bytes of the head, to show that the attacker follows
  // without a gap.
  EXPECT_EQ(Bytes(bytes.begin() + 88, bytes.end()),
            (Bytes{0x04, 0x03, 0x06, 0x05, 7, 1, 2, 30, 31, 0, 0x03, 0x00, 0x09, 0x08, 2, 1, 255, 9, 50, 4}));

  BattleRecord readBack;
  // Entries that are not read must equal those of a new record, or the final comparison fails.
  clearBattleRecord(readBack);
  DataStream reader = DataStream::reader(bytes);
  serializeBattleHead(readBack, reader);
  serializeBattleAttackerEntry(readBack.attackers[0], reader);
  serializeBattleDefenderEntry(readBack.defenders[0], reader);
  ASSERT_FALSE(reader.failed());
  EXPECT_EQ(readBack, record);
}

}  // namespace
