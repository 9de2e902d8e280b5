/*
 * Pins the byte layout of the order records that encodeOrderBody and decodeOrderBody handle. The
 * typed tests run the same three checks on every record type: a round trip from values, a round
 * trip from raw bytes, and the refusal of short input. The layout tests then fix single offsets
 * and bit positions, because a round trip alone would still pass if two fields swapped places in
 * both directions. Numbers of two bytes are stored low byte first.
 */
#include "rules/records/order_body_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace vostrel;

namespace {

using Bytes = std::vector<uint8_t>;

// The range must lie inside the bytes; callers assert the full size first.
Bytes slice(const Bytes& bytes, size_t offset, size_t count) {
  return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
               bytes.begin() + static_cast<std::ptrdiff_t>(offset + count));
}

// Records with a distinct non-default value in every kind of field.
UnitOrderBody sample(const UnitOrderBody*) { return {3, 4, 5, 2, 9, 3, 1, 0}; }
BattleHexBody sample(const BattleHexBody*) { return {-1, 17}; }
PlacementOrderBody sample(const PlacementOrderBody*) { return {12, 30, 3, 5, 6}; }

// The first and last route entries are set, so a route cut short in the codec would lose a value.
// Negative values in the unit slots and in attackTotal check that signs survive.
StackMoveRecord sample(const StackMoveRecord*) {
  StackMoveRecord record;
  record.units = {7, 8, 9, -1};
  record.movingUnits = {7, -1, 9, -1};
  record.strongPoint = 2;
  record.startCol = 40;
  record.startRow = 41;
  record.country = 3;
  record.maxStepCost = 6;
  record.stackFlags = 0x6044;
  record.attackTotal = -7;
  record.defenceTotal = 21;
  record.moveType = 4;
  record.recomputedMark = 100;
  record.moveTypeUnitType = 1;
  record.targetCol = 44;
  record.tracedMoveType = 2;
  record.routeStepsUsable = 3;
  record.route[0] = 101;
  record.route[249] = 6;
  record.selected = 1;
  record.remainingOps = 312;
  return record;
}

// Fills the first and last attacker and the last defender, so that a loop over too few entries
// fails the round trip.
BattleRecord sample(const BattleRecord*) {
  BattleRecord record;
  record.targetCol = 20;
  record.targetRow = 21;
  record.crtNumber = 2;
  record.shiftWord = 0xE0FD;
  record.directAttackDie[5] = 104;
  record.hexsideAttackAllowed[2] = 1;
  record.panelHexsideClass[5] = 3;
  record.strongPoint = 11;
  record.oddsWord = 0x0D26;
  record.defenceWord = 0xA413;
  record.attackers[0] = {15, 6, 1, 3, 19, 22, 0, 0x0523};
  record.attackers[23] = {300, 2, 0, 0, 21, 21, 0, 0x0001};
  record.defenders[3] = {88, 2, 1, 255, 9, 77, 5};
  return record;
}

BombardRecord sample(const BombardRecord*) {
  BombardRecord record;
  record.firingSide = 2;
  record.firingUnit = 130;
  record.quietResult = 4;
  record.hitCount = 1;
  record.targetCol = 33;
  record.targetRow = 9;
  record.targets[0] = {0x0008, 33, 9, 4, 5, 6, 12, 2, 0};
  record.targets[6] = {0x0002, 35, 10, 3, 1, 0, -1, 0, 0};
  return record;
}

// The suite needs no state of its own; the template only gives each test its record type as
// TypeParam.
template <typename Record>
class OrderBodyCodecTest : public ::testing::Test {};

using Records = ::testing::Types<UnitOrderBody, BattleHexBody, PlacementOrderBody, StackMoveRecord, BattleRecord,
                                 BombardRecord>;
// A further record type needs an entry in Records and its own overloads of sample and
// expectedBytes.
TYPED_TEST_SUITE(OrderBodyCodecTest, Records);

size_t expectedBytes(const UnitOrderBody*) { return 14; }
size_t expectedBytes(const BattleHexBody*) { return 4; }
size_t expectedBytes(const PlacementOrderBody*) { return 10; }
// The sizes follow from the layout: 48 bytes, 250 route bytes and 4 more make 302; 90 + 24 x 10 +
// 4 x 8 make 362; and 14 + 7 x 16 make 126.
size_t expectedBytes(const StackMoveRecord*) { return 302; }
size_t expectedBytes(const BattleRecord*) { return 362; }
size_t expectedBytes(const BombardRecord*) { return 126; }

TYPED_TEST(OrderBodyCodecTest, RecordSurvivesEncodeAndDecode) {
  // The null pointer only selects the overload for this type and is never read.
  const TypeParam original = sample(static_cast<const TypeParam*>(nullptr));
  const Bytes bytes = encodeOrderBody(original);
  ASSERT_EQ(bytes.size(), expectedBytes(static_cast<const TypeParam*>(nullptr)));
  TypeParam decoded{};
  ASSERT_TRUE(decodeOrderBody(bytes, decoded));
  EXPECT_EQ(decoded, original);
}

// Every byte, reserved ones included, must come back where it was.
TYPED_TEST(OrderBodyCodecTest, EveryByteSurvivesDecodeAndEncode) {
  Bytes bytes(expectedBytes(static_cast<const TypeParam*>(nullptr)));
  // Neighbouring bytes always differ, and as 7 is odd the pattern repeats only after 256 bytes, so
  // a shifted or swapped byte is noticed.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 1);
  TypeParam decoded{};
  ASSERT_TRUE(decodeOrderBody(bytes, decoded));
  EXPECT_EQ(encodeOrderBody(decoded), bytes);
}

// A failed decode must not leave a half-filled record. The length one byte short is the hardest
// case, as nearly every field could already have been read by then.
TYPED_TEST(OrderBodyCodecTest, ShortInputFailsAndLeavesTheRecordAlone) {
  const TypeParam original = sample(static_cast<const TypeParam*>(nullptr));
  const Bytes full(expectedBytes(static_cast<const TypeParam*>(nullptr)), 0x5A);
  for (size_t length : {size_t{0}, size_t{1}, full.size() - 1}) {
    TypeParam out = original;
    EXPECT_FALSE(decodeOrderBody(std::span<const uint8_t>(full.data(), length), out)) << length;
    EXPECT_EQ(out, original) << length;
  }
}

// The value 12 lands at offset 8; the two bytes after the unit index stay 0.
TEST(OrderBodyLayoutTest, UnitOrderBodyBytes) {
  UnitOrderBody body;
  body.column = 3;
  body.row = 4;
  body.unitIndex = 5;
  body.value = 12;
  EXPECT_EQ(encodeOrderBody(body), (Bytes{0x03, 0x00, 0x04, 0x00, 0x05, 0x00, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x00, 0x00, 0x00}));
}

TEST(OrderBodyLayoutTest, PlacementAndBattleHexBytes) {
  EXPECT_EQ(encodeOrderBody(PlacementOrderBody{12, 30, 3, 5, 6}),
            (Bytes{0x0C, 0x00, 0x1E, 0x00, 0x03, 0x00, 0x05, 0x00, 0x06, 0x00}));
  EXPECT_EQ(encodeOrderBody(BattleHexBody{-1, -1}), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(OrderBodyLayoutTest, StackMoveRecordOffsets) {
  StackMoveRecord record;
  // The high and low bytes differ, so the byte order shows, and -1 becomes FF FF.
  record.movingUnits = {0x0102, 0x0304, -1, 0x0506};
  record.stackFlags = 0x6044;
  record.moveType = 0x5A;
  record.route[0] = 0x11;
  record.route[249] = 0x22;
  record.selected = 1;
  record.remainingOps = 0x0708;
  const Bytes bytes = encodeOrderBody(record);
  ASSERT_EQ(bytes.size(), 302u);
  EXPECT_EQ(slice(bytes, 0, 2), (Bytes{0xFF, 0xFF}));  // empty slot 0 of `units`
  EXPECT_EQ(slice(bytes, 8, 8), (Bytes{0x02, 0x01, 0x04, 0x03, 0xFF, 0xFF, 0x06, 0x05}));
  EXPECT_EQ(slice(bytes, 30, 2), (Bytes{0x44, 0x60}));
  EXPECT_EQ(bytes[34], 0x5A);
  // The route runs from byte 48 to byte 297, one byte for each of its 250 steps.
  EXPECT_EQ(bytes[48], 0x11);
  EXPECT_EQ(bytes[297], 0x22);
  EXPECT_EQ(bytes[298], 0x01);
  EXPECT_EQ(slice(bytes, 300, 2), (Bytes{0x08, 0x07}));
}

TEST(OrderBodyLayoutTest, StackFlagFieldsSitAtTheirBits) {
  uint16_t flags = 0;
  setBits(flags, kOwnHexesOnly, 1);
  setBits(flags, kRouteVisible, 1);
  setBits(flags, kMoveMode, 1);
  setBits(flags, kLaneLayer, 6);
  setBits(flags, kDisplaySlot, 2);
  setBits(flags, kTransportMode, 3);
  // Lane layer 6 starts at bit 5 and gives 0x00C0, transport mode 3 starts at bit 13 and gives
  // 0x6000; the other four fields add 0x1016.
  EXPECT_EQ(flags, 0x70D6);
}

TEST(OrderBodyLayoutTest, BattleRecordOffsets) {
  BattleRecord record;
  record.strongPoint = 0x0102;
  setBits(record.oddsWord, kSecondDie, 1);
  setBits(record.oddsWord, kOddsLevel, 9);
  setBits(record.oddsWord, kDie1, 4);
  setBits(record.oddsWord, kDie2, 3);
  record.attackers[0].unit = 0x0A0B;
  record.attackers[0].flags = 0x0C0D;
  record.attackers[23].row = 0x33;
  record.defenders[0].unit = 0x0E0F;
  record.defenders[3].defensiveFireDie = 6;
  const Bytes bytes = encodeOrderBody(record);
  ASSERT_EQ(bytes.size(), 362u);
  EXPECT_EQ(slice(bytes, 76, 2), (Bytes{0x02, 0x01}));
  // The four odds fields together make 0x0D26, stored as 26 0D.
  EXPECT_EQ(slice(bytes, 82, 2), (Bytes{0x26, 0x0D}));
  EXPECT_EQ(slice(bytes, 90, 2), (Bytes{0x0B, 0x0A}));
  EXPECT_EQ(slice(bytes, 98, 2), (Bytes{0x0D, 0x0C}));
  // Attacker 23 starts at 90 + 230 = 320, and its row is the byte at offset 6, so 326.
  EXPECT_EQ(bytes[90 + 23 * 10 + 6], 0x33);
  EXPECT_EQ(slice(bytes, 330, 2), (Bytes{0x0F, 0x0E}));
  // The last defender starts at 330 + 3 x 8 = 354; its defensive fire die is the eighth byte and
  // ends the record.
  EXPECT_EQ(bytes[361], 6);
}

// Each field is written into an empty word, so the result gives its position directly: 5 in
// kAntiTankBest becomes 0x2800, which is 5 shifted by 11. A WordBits does not say which word it
// belongs to, so kRetreatResult and kMinefieldInTarget can both use bit 15. Using a field with the
// wrong word is therefore up to the caller to avoid.
TEST(OrderBodyLayoutTest, BattleWordFieldsSitAtTheirBits) {
  struct Case {
    WordBits field;
    uint16_t value;
    uint16_t word;
  };
  const Case cases[] = {
      {kNoCombatDefender, 1, 0x1000}, {kRetreatResult, 1, 0x8000},   {kNoAttack, 1, 0x0001},
      {kAttackerCountry, 6, 0x0006},  {kDefenderSide, 2, 0x0020},    {kTankAttackBest, 7, 0x0700},
      {kAntiTankBest, 5, 0x2800},     {kMinefieldInTarget, 1, 0x8000}, {kSapperBest, 7, 0x000E},
      {kAnyCountryMayJoin, 1, 0x0100}, {kResolved, 1, 0x0400},       {kPoliticalDefender, 1, 0x1000},
      {kDefensiveFireHits, 9, 0x0090}, {kSecondDieTier, 0xF, 0xF000}, {kAttackerStepLosses, 5, 0x0014},
      {kAttackerHexside, 5, 0x00A0},  {kAttackerFormationKey, 0xC3, 0xC300}, {kBombardNoTarget, 1, 0x0002},
      {kBombardLastStep, 1, 0x0008},
  };
  for (const Case& c : cases) {
    uint16_t word = 0;
    setBits(word, c.field, c.value);
    EXPECT_EQ(word, c.word) << std::hex << c.word;
  }
}

TEST(OrderBodyLayoutTest, BombardRecordOffsets) {
  BombardRecord record;
  record.firingUnit = 0x0203;
  record.quietResult = 9;
  record.targetRow = 0x0405;
  record.targets[0].flags = 0x000A;
  record.targets[0].col = 0x21;
  record.targets[6].target = 0x0607;
  record.targets[6].terrainHits = 3;
  const Bytes bytes = encodeOrderBody(record);
  ASSERT_EQ(bytes.size(), 126u);
  EXPECT_EQ(slice(bytes, 2, 2), (Bytes{0x03, 0x02}));
  EXPECT_EQ(bytes[7], 9);
  EXPECT_EQ(slice(bytes, 12, 2), (Bytes{0x05, 0x04}));
  EXPECT_EQ(slice(bytes, 14, 4), (Bytes{0x0A, 0x00, 0x21, 0x00}));
  EXPECT_EQ(slice(bytes, 14 + 16 + 12, 2), (Bytes{0xFF, 0xFF}));  // empty entry 1 hits nothing
  // The last entry starts at 14 + 96 = 110, with its target at offset 12 and the terrain hits
  // right after it.
  EXPECT_EQ(slice(bytes, 14 + 6 * 16 + 12, 3), (Bytes{0x07, 0x06, 0x03}));
}

}  // namespace
