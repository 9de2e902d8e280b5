/*
 * Checks the 52-byte trailer that closes an e-mail file, and the optional 1,572-byte tournament
 * block behind it. One function appends the trailer and the other checks a received file and
 * reports the size of its contents. Both share one global held block: appending writes it out and
 * lets it go, while checking a tournament file fills it. The tests therefore clear or set the held
 * block before they rely on it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "email_test_files.h"
#include "net/email/email_files.h"

namespace vostrel::test {
namespace email_file_trailer_test {
namespace {

// The bytes change from one to the next, so a block copied from a shifted position would not
// compare equal.
EmailBytes tournamentBlockBytes() {
  EmailBytes block(1572);
  for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint8_t>(i * 7 + 1);
  return block;
}

TEST(EmailFileTrailerTest, TheTrailerNamesTheFileTheVersionTheChecksumAndTheSize) {
  // A block still held from an earlier test would be appended too, and the size would no longer be
  // 7 + 52.
  heldTournamentBlock() = {};
  EmailBytes file{0x10, 0x20, 0x30, 0x40, 0x01, 0x02, 0x03};
  appendEmailFileTrailer(file);
  ASSERT_EQ(file.size(), 7u + 52u);
  EmailBytes expected{0x10, 0x20, 0x30, 0x40, 0x01, 0x02, 0x03};
  // Writes a text padded with zeros to its width. The text must not be longer than the width, or
  // the resize would cut its end off.
  const auto field = [&](std::string_view text, size_t width) {
    const EmailBytes bytes = emailBytes(text);
    expected.insert(expected.end(), bytes.begin(), bytes.end());
    expected.resize(expected.size() + width - bytes.size(), 0);
  };
  field("QLM VTI File", 20);
  field("v1.20", 20);
  // The checksum works on columns of four bytes: 0x10 with 0x01 gives 0x11, 0x20 with 0x02 gives
  // 0x22, 0x30 with 0x03 gives 0x33, and 0x40 has no partner. Then come the size 7, low byte
  // first, and a zero word.
  for (const uint8_t byte : {0x11, 0x22, 0x33, 0x40, 7, 0, 0, 0, 0, 0, 0, 0}) expected.push_back(byte);
  EXPECT_EQ(file, expected);
}

TEST(EmailFileTrailerTest, AHeldTournamentBlockFollowsTheTrailerOnceAndIsLetGo) {
  const EmailBytes block = tournamentBlockBytes();
  HeldTournamentBlock& held = heldTournamentBlock();
  held.held = true;
  std::copy(block.begin(), block.end(), held.block.bytes.begin());
  EmailBytes file = compressedFileOf(repetitiveContents(700));
  const size_t compressedSize = file.size();
  appendEmailFileTrailer(file);
  ASSERT_EQ(file.size(), compressedSize + 52 + 1572);
  EXPECT_EQ(EmailBytes(file.end() - 1572, file.end()), block);
  EXPECT_FALSE(heldTournamentBlock().held);

  // The same contents compress to the same size, so any growth beyond 52 bytes would mean the
  // block had been sent a second time.
  EmailBytes next = compressedFileOf(repetitiveContents(700));
  appendEmailFileTrailer(next);
  EXPECT_EQ(next.size(), compressedSize + 52);
}

// A code of 0 means the file is accepted. With any other code the reported contents size must be
// 0.
struct CheckCase {
  const char* what;
  std::function<EmailBytes()> file;
  bool tournamentName;
  int code;
  size_t contentsSize;
};

// The contents are left uncompressed, since the trailer check does not unpack them. The file is 52
// bytes longer than the contents, so a size of 10 gives the shortest accepted file, 62 bytes, and
// 9 gives one that is too short.
EmailBytes stamped(size_t contentsSize) {
  EmailBytes contents(contentsSize);
  for (size_t i = 0; i < contentsSize; ++i) contents[i] = static_cast<uint8_t>(i * 13 + 5);
  heldTournamentBlock() = {};
  appendEmailFileTrailer(contents);
  return contents;
}

EmailBytes withBlock(EmailBytes file) {
  const EmailBytes block = tournamentBlockBytes();
  file.insert(file.end(), block.begin(), block.end());
  return file;
}

// With 100 bytes of contents the trailer's fields start at 100 for the tag, 120 for the version,
// 140 for the checksum, 144 for the size and 148 for the last word. Each damaged case changes one
// of these or the contents, so its code points at a single check.
TEST(EmailFileTrailerTest, TheCheckFindsEachKindOfDamage) {
  const CheckCase cases[] = {
      {"62 bytes, sound", [] { return stamped(10); }, false, 0, 10},
      {"a turn file", [] { return stamped(4321); }, false, 0, 4321},
      {"61 bytes", [] { return stamped(9); }, false, 19, 0},
      {"no bytes", [] { return EmailBytes{}; }, false, 19, 0},
      {"another version",
       [] {
         EmailBytes f = stamped(100);
         // This turns v1.20 into v1.29. The file is still accepted, because the version text is
         // not compared.
         f[100 + 20 + 4] = '9';
         return f;
       },
       false, 0, 100},
      {"last word set",
       [] {
         EmailBytes f = stamped(100);
         f[100 + 48] = 1;
         return f;
       },
       false, 0, 100},
      {"one bit of the contents flipped",
       [] {
         EmailBytes f = stamped(100);
         f[37] ^= 0x04;
         return f;
       },
       false, 23, 0},
      {"checksum changed",
       [] {
         EmailBytes f = stamped(100);
         f[100 + 40] ^= 0x80;
         return f;
       },
       false, 23, 0},
      {"a byte appended",
       [] {
         EmailBytes f = stamped(100);
         // The trailer is looked for in the last 52 bytes, so one extra byte shifts that window
         // and the tag no longer matches.
         f.push_back(0);
         return f;
       },
       false, 21, 0},
      {"another tag",
       [] {
         EmailBytes f = stamped(100);
         // The tag is compared with regard to letter case, unlike the tag of the details file.
         f[100 + 4] = 'v';
         return f;
       },
       false, 21, 0},
      {"tag not ended",
       [] {
         EmailBytes f = stamped(100);
         // The tag has 12 characters, so offset 12 is its terminator; a longer text that merely
         // starts with the tag is refused.
         f[100 + 12] = '!';
         return f;
       },
       false, 21, 0},
      {"stored size wrong",
       [] {
         EmailBytes f = stamped(100);
         f[100 + 44] = 99;
         return f;
       },
       false, 22, 0},
      {"tournament file", [] { return withBlock(stamped(300)); }, true, 0, 300},
      {"tournament file not named so", [] { return withBlock(stamped(300)); }, false, 21, 0},
      {"tournament 1,581 bytes", [] { return EmailBytes(1581, 0x41); }, true, 17, 0},
      {"tournament 1,582 bytes", [] { return EmailBytes(1582, 0x41); }, true, 19, 0},
      {"turn file named a tournament", [] { return stamped(3000); }, true, 21, 0},
  };
  for (const CheckCase& c : cases) {
    heldTournamentBlock() = {};
    // The odd starting value shows that the check sets the size itself, also when it refuses the
    // file.
    size_t contentsSize = 12345;
    EXPECT_EQ(checkEmailFileTrailer(c.file(), c.tournamentName, contentsSize), c.code) << c.what;
    EXPECT_EQ(contentsSize, c.contentsSize) << c.what;
  }
}

TEST(EmailFileTrailerTest, TheCheckHoldsTheBlockOfATournamentFileLongEnoughToCarryOne) {
  const EmailBytes block = tournamentBlockBytes();
  size_t contentsSize = 0;
  // The block is taken off the end before the rest is examined. With only 10 bytes left in front
  // of it the check returns 19, yet the block is already held. One byte less in all, 1,581, gives
  // 17 and holds nothing.
  for (const int expected : {0, 19}) {
    heldTournamentBlock() = {};
    const EmailBytes file = expected == 0 ? withBlock(stamped(50)) : withBlock(EmailBytes(10, 0));
    ASSERT_EQ(checkEmailFileTrailer(file, true, contentsSize), expected);
    EXPECT_TRUE(heldTournamentBlock().held);
    EXPECT_EQ(EmailBytes(heldTournamentBlock().block.bytes.begin(), heldTournamentBlock().block.bytes.end()), block);
  }
  heldTournamentBlock() = {};
  EXPECT_EQ(checkEmailFileTrailer(EmailBytes(1581, 0), true, contentsSize), 17);
  EXPECT_FALSE(heldTournamentBlock().held);
}

}  // namespace
}  // namespace email_file_trailer_test
}  // namespace vostrel::test
