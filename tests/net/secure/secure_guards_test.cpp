/*
 * Checks the two guards of the checkpoint SecureData.sav: a digest of the EMG records, held in the
 * file's 24-byte head, and a checksum of the bytes behind that head, held in the registry.
 * updateSecureGameGuards writes both and verifySecureGameGuards compares them again, so a change
 * to the body or to the records shows. Both are stored complemented, while the functions take and
 * return them plain. Tests call install() when they need the registry keys, and the checkpoint
 * must exist before its head or checksum can be handled.
 */
#include "net/secure/secure_guards.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "net/secure/secure_storage_fixture.h"

namespace vostrel::test {
namespace secure_guards_test {

using Bytes = std::vector<uint8_t>;

// The explicit length keeps the closing zero byte, so the tag fills bytes 0 to 19 and the digest
// starts at byte 20.
const std::string kTag("Vostrel Secure Data\0", 20);

class SecureGuardsTest : public SecureStorageTest {
protected:
  std::filesystem::path dataFile() const { return game.path() / "SaveEmail" / "Secure" / "SecureData.sav"; }
  Bytes dataBytes() const {
    const std::string text = readWholeFile(dataFile());
    return {text.begin(), text.end()};
  }
  void writeData(const Bytes& bytes) const {
    game.writeFile("SaveEmail/Secure/SecureData.sav", {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  }
  // A name that already exists gets the new number. A failed assertion leaves this helper but not
  // the calling test.
  static void addRecord(const char* name, uint32_t number) {
    ASSERT_TRUE(platform::writeRegistryWord(kEmgKey, name, number));
  }
  // A checkpoint: its head, then a body of the given size.
  void writeCheckpoint(size_t bodyBytes) {
    Bytes bytes(24 + bodyBytes);
    for (size_t at = 0; at < bytes.size(); ++at) bytes[at] = static_cast<uint8_t>(at * 7 + 3);
    writeData(bytes);
  }
};

// The four bytes are the complemented digest, lowest byte first: 39996 is 0x00009C3C, its
// complement 0xFFFF63C3, stored as C3 63 FF FF.
Bytes head(uint8_t b20, uint8_t b21, uint8_t b22, uint8_t b23) {
  Bytes bytes(kTag.begin(), kTag.end());
  bytes.insert(bytes.end(), {b20, b21, b22, b23});
  return bytes;
}

TEST_F(SecureGuardsTest, TheDigestTakesTheLeadingDigitsOfEveryTextOfTheList) {
  install();
  // Starts at 1 so that the 0 expected below proves the function wrote its result.
  uint32_t digest = 1;
  EXPECT_EQ(computeEmgDigest(digest), 0);
  EXPECT_EQ(digest, 0u);
  addRecord("123e4567-e89b-12d3-a456-426614174000", 7);
  addRecord("ab000000-0000-4000-8000-000000000000", 40000);
  EXPECT_EQ(computeEmgDigest(digest), 0);
  EXPECT_EQ(digest, 39996u);  // 123 ^ 7 ^ 0 ^ 40000

  ASSERT_EQ(createSecureDataFile(), 0);
  EXPECT_EQ(dataBytes(), head(0xC3, 0x63, 0xFF, 0xFF));
  EXPECT_EQ(readSecureDataDigest(digest), 0);
  EXPECT_EQ(digest, 39996u);

  // Texts of only digits count whole; a number past the largest counts as the largest.
  addRecord("4f000000-0000-4000-8000-000000000000", 0xA5);
  addRecord("99999999999", 0);
  EXPECT_EQ(computeEmgDigest(digest), 0);
  EXPECT_EQ(digest, 39996u ^ 4u ^ 0xA5u ^ 0xFFFFFFFFu);
}

TEST_F(SecureGuardsTest, WithoutRecordsTheHeadHoldsTheComplementOfZero) {
  ASSERT_EQ(createSecureDataFile(), 0) << "without the EMG key too";
  EXPECT_EQ(dataBytes(), head(0xFF, 0xFF, 0xFF, 0xFF));
  install();
  // This makes the digest 11 ^ 1 = 10, so a rewritten head would begin with F5 instead of FF.
  addRecord("11-a", 1);
  // An existing checkpoint is not made again.
  ASSERT_EQ(createSecureDataFile(), 0);
  EXPECT_EQ(dataBytes(), head(0xFF, 0xFF, 0xFF, 0xFF));
}

TEST_F(SecureGuardsTest, TheChecksumOfTheBodyIsStoredComplemented) {
  install();
  Bytes bytes = head(0, 0, 0, 0);
  bytes.insert(bytes.end(), {0x01, 0x02, 0x03, 0x04, 0x05});
  writeData(bytes);
  uint32_t value = 0;
  ASSERT_EQ(checksumSecureDataFile(value), 0);
  // The body is XORed in four-byte groups, lowest byte first, and the odd fifth byte falls on the
  // lowest one: 0x04030201 ^ 0x05.
  EXPECT_EQ(value, 0x04030204u);
  ASSERT_EQ(storeSecureFileChecksum(), 0);
  EXPECT_EQ(platform::readRegistryWord(kProductKey, "CursorTweenValue"), 0xFBFCFDFBu);
  EXPECT_EQ(readCursorTweenValue(value), 0);
  EXPECT_EQ(value, 0x04030204u);
}

TEST_F(SecureGuardsTest, TheHeadIsRewrittenAndTheBodyKept) {
  install();
  addRecord("12-x", 3);
  writeCheckpoint(100);
  const Bytes before = dataBytes();
  ASSERT_EQ(updateSecureGameGuards(), 0);
  Bytes expected = head(0xF0, 0xFF, 0xFF, 0xFF);  // ~(12 ^ 3)
  expected.insert(expected.end(), before.begin() + 24, before.end());
  EXPECT_EQ(dataBytes(), expected);
  EXPECT_EQ(verifySecureGameGuards(), 0);

  // A checkpoint shorter than its head gets a whole head.
  writeData({1, 2, 3});
  EXPECT_EQ(writeSecureDataFile(0), 0);
  EXPECT_EQ(dataBytes(), head(0xFF, 0xFF, 0xFF, 0xFF));
}

TEST_F(SecureGuardsTest, AnyChangedBitBehindTheHeadOrRecordIsFound) {
  install();
  addRecord("123e4567-e89b-12d3-a456-426614174000", 7);
  writeCheckpoint(1001);
  ASSERT_EQ(updateSecureGameGuards(), 0);
  const Bytes good = dataBytes();
  // Body offsets: the first byte, its neighbour in the same group, one in the middle, and the
  // last, which stands alone in its group because 1001 is 4 * 250 + 1.
  for (const size_t at : {size_t{24}, size_t{25}, size_t{500}, good.size() - 1}) {
    for (const uint8_t bit : {uint8_t{0x01}, uint8_t{0x80}}) {
      Bytes changed = good;
      changed[at] ^= bit;
      writeData(changed);
      EXPECT_EQ(verifySecureGameGuards(), 5) << at;
    }
  }
  writeData(good);
  ASSERT_EQ(verifySecureGameGuards(), 0);

  // The body is intact again, so code 4 comes from the records: they now give 123 ^ 6 = 125, while
  // the head still holds 123 ^ 7 = 124.
  addRecord("123e4567-e89b-12d3-a456-426614174000", 6);
  EXPECT_EQ(verifySecureGameGuards(), 4);
  uint32_t stored = 0;
  ASSERT_EQ(readSecureDataDigest(stored), 0);
  EXPECT_EQ(verifyEmgDigest(stored), 4);
  EXPECT_EQ(verifyEmgDigest(123 ^ 6), 0);
}

TEST_F(SecureGuardsTest, MissingOrForeignPiecesGiveTheirOwnCodes) {
  install();
  uint32_t value = 0;
  EXPECT_EQ(readSecureDataDigest(value), 7);
  EXPECT_EQ(writeSecureDataFile(0), 7);
  EXPECT_EQ(checksumSecureDataFile(value), 7);
  EXPECT_EQ(updateSecureGameGuards(), 7);
  EXPECT_EQ(verifySecureGameGuards(), 7);
  EXPECT_FALSE(std::filesystem::exists(dataFile())) << "no step but creation makes it";

  writeCheckpoint(10);
  // The product key exists but lacks the value, which gives 10; a missing key gives 6.
  EXPECT_EQ(readCursorTweenValue(value), 10) << "no value yet";
  ASSERT_EQ(writeSecureDataFile(0), 0);
  ASSERT_EQ(readSecureDataDigest(value), 0);
  Bytes foreign = dataBytes();
  // Byte 3 lies inside the tag, so the head is no longer recognised although its digest bytes are
  // unchanged.
  foreign[3] ^= 0x20;
  writeData(foreign);
  EXPECT_EQ(readSecureDataDigest(value), 10);
  EXPECT_EQ(verifySecureGameGuards(), 10);
  writeData(Bytes(kTag.begin(), kTag.end()));
  EXPECT_EQ(readSecureDataDigest(value), 10) << "a head cut short";
}

TEST_F(SecureGuardsTest, WithoutTheProductKeyTheHeadIsLeftAsItWas) {
  writeCheckpoint(50);
  const Bytes before = dataBytes();
  uint32_t value = 0;
  EXPECT_EQ(readCursorTweenValue(value), 6);
  EXPECT_EQ(writeCursorTweenValue(1), 6);
  // The head must not change when the checksum has nowhere to go, or the two guards would describe
  // different states.
  EXPECT_EQ(updateSecureGameGuards(), 6);
  EXPECT_EQ(dataBytes(), before);
}

}  // namespace secure_guards_test
}  // namespace vostrel::test
