/*
 * Checks the 32-bit word that packs the state of a secure game, and the registry records that keep
 * one such word under each game's identifier text. The EmgWordTest cases pass plain words through
 * the setters and getters and need no registry. The EmgRecordsTest cases use the storage of
 * SecureStorageTest: install() comes first, then writeEmgRecord() makes the record that the other
 * calls read, change or check. Results are plain codes, 0 for success.
 */
#include "net/secure/emg_records.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "net/secure/secure_storage_fixture.h"

namespace vostrel::test {
namespace emg_records_test {

// The first three groups of the text are stored with their low byte first, the rest in reading
// order: 67 45 3e 12 is "123e4567", while a4 56 stays "a456".
constexpr platform::Guid kGame = {0x67, 0x45, 0x3e, 0x12, 0x9b, 0xe8, 0xd3, 0x12,
                                  0xa4, 0x56, 0x42, 0x66, 0x14, 0x17, 0x40, 0x00};
constexpr const char* kGameText = "123e4567-e89b-12d3-a456-426614174000";

TEST(EmgWordTest, EachFieldHasBitsOfItsOwnSpreadOverTheWord) {
  const uint32_t side = setEmgWordSide(0, true);
  const uint32_t open = setEmgWordOpen(0, true);
  const uint32_t seat = setEmgWordSeat(0, 15);
  const uint32_t turn = setEmgWordTurn(0, 255);
  EXPECT_EQ(std::popcount(side), 1);
  EXPECT_EQ(std::popcount(open), 2);
  EXPECT_EQ(std::popcount(seat), 4);
  EXPECT_EQ(std::popcount(turn), 8);
  // 1 + 2 + 4 + 8 = 15; two fields sharing a bit would make the count of the union smaller.
  EXPECT_EQ(std::popcount(side | open | seat | turn), 15) << "no bit is shared";
  // Scattered: neither the turn nor the seat is stored as its plain number.
  EXPECT_NE(turn, 0xFFu);
  EXPECT_NE(seat, 0x0Fu);
  EXPECT_NE(setEmgWordTurn(0, 1), 1u);
}

TEST(EmgWordTest, ARewriteOfOneFieldKeepsEveryOtherBit) {
  struct Field {
    const char* name;
    uint32_t (*set)(uint32_t word, int value);
    int (*get)(uint32_t word);
    int value;
  };
  // The unary plus promotes each getter's result to int, so that the lambda converts to the
  // table's function pointer type.
  const Field fields[] = {
      {"side", [](uint32_t w, int v) { return setEmgWordSide(w, v != 0); },
       [](uint32_t w) { return +emgWordAllied(w); }, 1},
      {"open", [](uint32_t w, int v) { return setEmgWordOpen(w, v != 0); }, [](uint32_t w) { return +emgWordOpen(w); },
       1},
      {"seat", [](uint32_t w, int v) { return setEmgWordSeat(w, static_cast<uint8_t>(v)); },
       [](uint32_t w) { return +emgWordSeat(w); }, 5},
      {"turn", [](uint32_t w, int v) { return setEmgWordTurn(w, v); }, [](uint32_t w) { return +emgWordTurn(w); }, 201},
  };
  // The start words hold both zeros and ones, so a setter that only sets bits, or only clears
  // them, is caught.
  for (const uint32_t start : {0u, 0xFFFFFFFFu, 0x5A5AA5A5u, 0x12345678u}) {
    for (const Field& field : fields) {
      // Writing 0 over a word of ones clears just the field's own bits; the complement therefore
      // has exactly those bits set.
      const uint32_t mask = ~field.set(0xFFFFFFFF, 0);
      const uint32_t changed = field.set(start, field.value);
      EXPECT_EQ(field.get(changed), field.value) << field.name;
      EXPECT_EQ(changed & ~mask, start & ~mask) << field.name << " over " << start;
      for (const Field& other : fields) {
        if (&other != &field) {
          EXPECT_EQ(other.get(changed), other.get(start)) << field.name << " moved " << other.name;
        }
      }
      EXPECT_EQ(field.set(changed, field.get(start)), start) << field.name << " put back";
    }
  }
}

// The dice state takes the sixteen bits and the kept mark the other fields
// leave, and a rewrite of it keeps them.
TEST(EmgWordTest, TheDiceStateTakesTheBitsLeftAndKeepsTheOtherFields) {
  const uint32_t dice = setEmgWordDice(0, 0xFFFF);
  EXPECT_EQ(std::popcount(dice), 17);
  const uint32_t others = setEmgWordSide(0, true) | setEmgWordOpen(0, true) | setEmgWordSeat(0, 15) |
                          setEmgWordTurn(0, 255);
  // The 17 dice bits and the 15 of the other fields fill all 32, so a further field would find no
  // free bit.
  EXPECT_EQ(dice & others, 0u);
  EXPECT_EQ(dice | others, 0xFFFFFFFFu);
  EXPECT_FALSE(emgWordDice(others).has_value()) << "a record of an older program keeps none";
  // State 0 must read back as a kept 0, not as no state; the kept mark tells the two apart.
  for (const uint16_t state : {uint16_t{0}, uint16_t{1}, uint16_t{0xBEEF}, uint16_t{0xFFFF}}) {
    for (const uint32_t start : {0u, others, 0x5A5AA5A5u}) {
      const uint32_t changed = setEmgWordDice(start, state);
      EXPECT_EQ(emgWordDice(changed), state);
      EXPECT_EQ(changed & others, start & others);
    }
  }
  EXPECT_NE(setEmgWordDice(0, 1) & 0xFFFF, 1u) << "scattered like the other fields";
}

TEST(EmgWordTest, TheTurnIsKeptModulo256AndOpenNeedsBothBits) {
  // A turn above 255 wraps: 600 = 2 * 256 + 88, so 88 is read back.
  const struct {
    int turn;
    uint8_t stored;
  } turns[] = {{0, 0}, {1, 1}, {255, 255}, {256, 0}, {257, 1}, {600, 88}};
  for (const auto& test : turns) EXPECT_EQ(emgWordTurn(setEmgWordTurn(0, test.turn)), test.stored) << test.turn;

  const uint32_t open = setEmgWordOpen(0, true);
  // Subtracting 1 and masking drops the lowest set bit, which leaves one of the two open bits; the
  // exclusive or below gives the other.
  const uint32_t oneBit = open & (open - 1);
  EXPECT_TRUE(emgWordOpen(open));
  EXPECT_FALSE(emgWordOpen(oneBit));
  EXPECT_FALSE(emgWordOpen(open ^ oneBit));
  EXPECT_EQ(setEmgWordOpen(open | 0x1000, false), setEmgWordOpen(0x1000, false));
}

class EmgRecordsTest : public SecureStorageTest {};

TEST_F(EmgRecordsTest, WithoutTheInstallationsKeyNoRecordIsMade) {
  EXPECT_EQ(writeEmgRecord(kGame, true, true, 1), 6);
  // The product key alone is not enough: the write returns 6 until the key for the records exists
  // as well.
  ASSERT_TRUE(platform::createRegistryKey(kProductKey));
  EXPECT_EQ(writeEmgRecord(kGame, true, true, 1), 6);
  EXPECT_FALSE(platform::registryKeyExists(kEmgKey)) << "the program never makes it";
  EXPECT_EQ(readEmgRecords(), std::vector<std::string>{});
  // Side 0 means that there is no record. A record gives 2 if it was made with the allied flag and
  // 1 if not.
  EXPECT_EQ(emgRecordSide(kGame), 0);
}

TEST_F(EmgRecordsTest, ARecordIsMadeOnceAndItsFieldsChangeOneByOne) {
  install();
  ASSERT_EQ(writeEmgRecord(kGame, true, true, 5), 0);
  EXPECT_EQ(emgRecordSide(kGame), 2);
  EXPECT_TRUE(isEmgRecordOpen(kGame));
  EXPECT_EQ(emgRecordSeat(kGame), 5);
  EXPECT_EQ(emgRecordTurn(kGame), 0);
  const uint32_t first = *platform::readRegistryWord(kEmgKey, kGameText);
  // A new record holds these three fields and nothing else: its turn is 0 and it has no kept dice
  // state.
  EXPECT_EQ(first, setEmgWordSeat(setEmgWordOpen(setEmgWordSide(0, true), true), 5));

  EXPECT_EQ(writeEmgRecord(kGame, false, false, 2), 8);
  EXPECT_EQ(platform::readRegistryWord(kEmgKey, kGameText), first) << "the first record is kept";

  EXPECT_EQ(setEmgRecordTurn(kGame, 256 + 9), 0);
  EXPECT_EQ(emgRecordTurn(kGame), 9);
  EXPECT_EQ(setEmgRecordSeat(kGame, 3), 0);
  EXPECT_EQ(emgRecordSeat(kGame), 3);
  // Closing changes only the open state; the record stays, with its side and turn still readable.
  EXPECT_EQ(closeEmgRecord(kGame), 0);
  EXPECT_FALSE(isEmgRecordOpen(kGame));
  EXPECT_EQ(emgRecordSide(kGame), 2);
  EXPECT_EQ(emgRecordTurn(kGame), 9);

  const uint32_t word = *platform::readRegistryWord(kEmgKey, kGameText);
  // The list is flat, each record giving its name and then its word in decimal, so two records
  // make four strings and the second name is at index 2.
  EXPECT_EQ(readEmgRecords(), (std::vector<std::string>{kGameText, std::to_string(word)}));

  ASSERT_EQ(writeEmgRecord(platform::Guid{}, false, true, 0), 0);
  EXPECT_EQ(emgRecordSide(platform::Guid{}), 1);
  EXPECT_EQ(readEmgRecords().size(), 4u);
  EXPECT_EQ(readEmgRecords()[2], "00000000-0000-0000-0000-000000000000");
}

TEST_F(EmgRecordsTest, AGameWithoutARecordIsNotFound) {
  install();
  // Only the last byte differs, so a lookup that compared less than the whole identifier would
  // find the wrong record.
  platform::Guid other = kGame;
  other[15] = 1;
  EXPECT_EQ(setEmgRecordTurn(other, 2), 3);
  EXPECT_EQ(setEmgRecordSeat(other, 2), 3);
  EXPECT_EQ(closeEmgRecord(other), 3);
  // The readers report no error for a missing record. A turn or seat of 0 may also be a real
  // value, so only the side tells that the record is absent.
  EXPECT_EQ(emgRecordSide(other), 0);
  EXPECT_EQ(emgRecordTurn(other), 0);
  EXPECT_EQ(emgRecordSeat(other), 0);
  EXPECT_FALSE(isEmgRecordOpen(other));
  EXPECT_EQ(readEmgRecords(), std::vector<std::string>{}) << "no failed change made a record";
}

TEST_F(EmgRecordsTest, ATurnIsCheckedAgainstTheRecord) {
  install();
  ASSERT_EQ(writeEmgRecord(kGame, false, true, 1), 0);
  ASSERT_EQ(setEmgRecordTurn(kGame, 4), 0);
  // The record stands at turn 4, so only turn 5 passes. The side is checked first (2), then the
  // turn (1), then the seat (11); the last two cases break two rules each and get the code of the
  // earlier check.
  const struct {
    const char* name;
    int turn;
    bool allied;
    uint8_t seat;
    int result;
  } cases[] = {
      {"the next turn", 5, false, 1, 0},
      {"the other side", 5, true, 1, 2},
      {"the same turn", 4, false, 1, 1},
      {"a turn skipped", 6, false, 1, 1},
      {"another seat", 5, false, 0, 11},
      {"the side before the turn", 4, true, 0, 2},
      {"the turn before the seat", 6, false, 0, 1},
  };
  // The check does not move the record on: after turn 5 has passed, the later cases are still
  // measured against turn 4.
  for (const auto& test : cases) {
    EXPECT_EQ(checkEmgRecordForTurn(test.turn, kGame, test.allied, test.seat), test.result) << test.name;
  }
  platform::Guid other = kGame;
  other[0] ^= 1;
  EXPECT_EQ(checkEmgRecordForTurn(5, other, false, 1), 3);
}

}  // namespace emg_records_test
}  // namespace vostrel::test
