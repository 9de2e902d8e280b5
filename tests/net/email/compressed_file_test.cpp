/*
 * Checks the compressed file format used for play by email, in memory and on disk, and the texts
 * shown for its error codes. A compressed file is a six-byte tag, a four-byte size and then the
 * stream. Compressing and expanding return 1 on success and a negative code on failure. The error
 * texts are looked up by the positive code, held in one shared setting that the tests put back to
 * 0 when they end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "email_test_files.h"
#include "net/email/email_files.h"
#include "support/files/temp_folder.h"

namespace vostrel::test {
namespace compressed_file_test {
namespace {

// Overwrites the size field, bytes 6 to 9, lowest byte first. The file must already be at least 10
// bytes long, as nothing is checked here.
void putStoredSize(EmailBytes& file, uint32_t size) {
  for (int i = 0; i < 4; ++i) file[6 + static_cast<size_t>(i)] = static_cast<uint8_t>(size >> (8 * i));
}

TEST(CompressedFileTest, ContentsComeBackAfterTheTaggedHeaderAndTheirSize) {
  const EmailBytes contents = repetitiveContents(5000);
  EmailBytes file;
  ASSERT_EQ(compressContents(contents, file), 1);
  // The length is given explicitly because the tag ends in a NUL, which a plain string literal
  // would drop.
  EXPECT_EQ(emailText(EmailBytes(file.begin(), file.begin() + 6)), std::string("QLMCF\0", 6));
  // 5000 is 0x1388, stored lowest byte first as 88 13 00 00.
  EXPECT_EQ(EmailBytes(file.begin() + 6, file.begin() + 10), (EmailBytes{0x88, 0x13, 0, 0}));
  EXPECT_LT(file.size(), contents.size() / 4);

  // The old bytes show that the output is replaced, not appended to.
  EmailBytes expanded{1, 2, 3};
  ASSERT_EQ(expandContents(file, expanded), 1);
  EXPECT_EQ(expanded, contents);

  // Lower-case tags are the same tag.
  file[0] = 'q', file[1] = 'l', file[2] = 'm', file[3] = 'c', file[4] = 'f';
  ASSERT_EQ(expandContents(file, expanded), 1);
  EXPECT_EQ(expanded, contents);
}

TEST(CompressedFileTest, ContentsThatDoNotCompressStillFit) {
  EmailBytes contents(3000);
  uint32_t state = 12345;
  // A generator with a fixed seed gives the same noisy bytes on every run. The unsigned state
  // wraps around by definition, and its top byte is used.
  for (uint8_t& byte : contents) byte = static_cast<uint8_t>((state = state * 1103515245u + 12345u) >> 24);
  // Such data can grow when compressed, so the output buffer needs room for more than the input,
  // down to a single byte.
  for (const size_t size : {size_t{1}, size_t{100}, contents.size()}) {
    const EmailBytes part(contents.begin(), contents.begin() + static_cast<ptrdiff_t>(size));
    EmailBytes file;
    EmailBytes expanded;
    ASSERT_EQ(compressContents(part, file), 1) << size;
    ASSERT_EQ(expandContents(file, expanded), 1) << size;
    EXPECT_EQ(expanded, part);
  }
}

TEST(CompressedFileTest, AFileThatCannotBeExpandedGivesItsCodeAndNoContents) {
  // The cases damage their own copies of this one, so no case affects another. The lambdas hold it
  // by reference and run while it is still alive.
  const EmailBytes good = compressedFileOf(repetitiveContents(2000));
  struct Case {
    const char* what;
    std::function<EmailBytes()> file;
    int16_t code;
  };
  // The order of the checks shows in the codes: emptiness comes before the tag, and the tag before
  // the size. Four bytes therefore fail as a bad tag (-14), while a whole tag with two of its four
  // size bytes fails on the size (-15).
  const Case cases[] = {
      {"empty", [] { return EmailBytes{}; }, -2},
      {"another tag",
       [&] {
         EmailBytes f = good;
         f[4] = 'G';
         return f;
       },
       -14},
      {"tag without its NUL",
       [&] {
         EmailBytes f = good;
         f[5] = 'X';
         return f;
       },
       -14},
      {"shorter than the tag", [] { return emailBytes("QLMC"); }, -14},
      {"tag but no whole size", [] { return emailBytes(std::string("QLMCF\0\x10\0", 8)); }, -15},
      {"stored size too small",
       [&] {
         EmailBytes f = good;
         // One byte less than the 2000 that the stream expands to, so the output does not fit.
         putStoredSize(f, 1999);
         return f;
       },
       -7},
      {"damaged stream",
       [&] {
         EmailBytes f = good;
         // Bytes 12 and 13 lie past the ten header bytes, so the tag and size still pass and only
         // the stream is wrong.
         f[12] ^= 0xFF;
         f[13] ^= 0x5A;
         return f;
       },
       -8},
      {"cut stream",
       [&] {
         EmailBytes f = good;
         f.resize(f.size() - 6);
         return f;
       },
       -8},
      {"above the limit",
       [&] {
         EmailBytes f = good;
         // 64 << 20 is 67108864 bytes; one more is refused, while the limit itself is accepted in
         // the next test.
         putStoredSize(f, (64u << 20) + 1);
         return f;
       },
       -5},
      {"claims four gigabytes",
       [&] {
         EmailBytes f = good;
         putStoredSize(f, 0xFFFFFFFFu);
         return f;
       },
       -5},
  };
  for (const Case& c : cases) {
    // Two old bytes show that a failure empties the output. Clearing a vector keeps its capacity,
    // so a capacity still at 2 means no larger buffer was allocated.
    EmailBytes contents{9, 9};
    EXPECT_EQ(expandContents(c.file(), contents), c.code) << c.what;
    EXPECT_TRUE(contents.empty()) << c.what;
    // Refused before any buffer was made for the claimed size.
    if (c.code == -5) {
      EXPECT_EQ(contents.capacity(), 2u) << c.what;
    }
  }
}

TEST(CompressedFileTest, AStoredSizeUpToTheLimitIsRoomEnough) {
  const EmailBytes contents = repetitiveContents(2000);
  EmailBytes file = compressedFileOf(contents);
  // The stored size is an upper bound for the output, not its exact length: 64 MiB are claimed
  // here and the result still has 2000 bytes.
  putStoredSize(file, 64u << 20);
  EmailBytes expanded;
  ASSERT_EQ(expandContents(file, expanded), 1);
  EXPECT_EQ(expanded, contents);
}

TEST(CompressedFileTest, NothingIsCompressedOfEmptyContents) {
  EmailBytes file{1};
  EXPECT_EQ(compressContents({}, file), -2);
  EXPECT_TRUE(file.empty());
}

// Gives each test a folder of its own, with paths built inside it as strings.
class CompressedFileOnDiskTest : public ::testing::Test {
protected:
  std::string path(const char* name) const { return (folder.path() / name).string(); }
  TempFolder folder;
};

TEST_F(CompressedFileOnDiskTest, AFileIsCompressedIntoANewFileAndExpandedBack) {
  const std::string contents = emailText(repetitiveContents(4000));
  folder.writeFile("turn.dat", contents);
  // The last argument picks the direction: true compresses, false expands.
  ASSERT_EQ(compressOrExpandFile(path("turn.dat"), path("turn.cmp"), true), 1);
  // The file on disk holds exactly the bytes that compressing in memory gives, with nothing added
  // around them.
  EXPECT_EQ(readWholeFile(path("turn.cmp")), emailText(compressedFileOf(repetitiveContents(4000))));
  ASSERT_EQ(compressOrExpandFile(path("turn.cmp"), path("back.dat"), false), 1);
  EXPECT_EQ(readWholeFile(path("back.dat")), contents);
}

TEST_F(CompressedFileOnDiskTest, FailuresLeaveTheTargetAsItWas) {
  folder.writeFile("turn.dat", emailText(repetitiveContents(300)));
  folder.writeFile("empty.dat", "");
  folder.writeFile("taken.cmp", "someone else's");
  folder.writeFile("bad.cmp", "QLMCX and more");
  struct Case {
    const char* source;
    const char* target;
    bool compress;
    int16_t code;
  };
  // An existing target and a target in a folder that does not exist both give -10. The sources
  // that fail earlier name targets that must not appear, which is checked after the loop.
  const Case cases[] = {
      {"missing.dat", "out.cmp", true, -1},         {"empty.dat", "out.cmp", true, -2},
      {"bad.cmp", "out.dat", false, -14},           {"turn.dat", "taken.cmp", true, -10},
      {"turn.dat", "no-folder/out.cmp", true, -10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(compressOrExpandFile(path(c.source), path(c.target), c.compress), c.code) << c.source;
  }
  EXPECT_FALSE(std::filesystem::exists(path("out.cmp")));
  EXPECT_FALSE(std::filesystem::exists(path("out.dat")));
  EXPECT_EQ(readWholeFile(path("taken.cmp")), "someone else's");
}

TEST(EmailFileErrorTextTest, EachCodeHasItsTitleAndCause) {
  struct Case {
    int16_t code;
    const char* title;
    const char* cause;
  };
  // The numbers match the negative results above without their sign: -8 from expanding is 8 here,
  // and -8 itself is unknown. Code 25 carries [10] in its title, so the bracket cannot be derived
  // from the code. 26 is the first code past the table.
  const Case cases[] = {
      {0, "", "Unknown Error"},
      {1, "Compression Error [1]", "Could not open source file"},
      {2, "Compression Error [2]", "Could not get size of source file"},
      {3, "Compression Error [3]", "Could not create file mapping for file"},
      {4, "Compression Error [4]", "Could not map view of file"},
      {5, "Compression Error [5]", "Could not allocate enough memory for data buffer"},
      {6, "Compression Error [6]", "Not enough memory to perform compression"},
      {7, "Compression Error [7]", "Buffer not large enough"},
      {8, "Compression Error [8]", "Compressed file corrupted"},
      {9, "Compression Error [9]", "Could not unmap a view of the source file"},
      {10, "Compression Error [10]", "Could not create output file - it may already exist"},
      {11, "Compression Error [11]", "Could not write compressed data to output file"},
      {12, "Compression Error [12]", "Could not write QLM compressed file header Pt I"},
      {13, "Compression Error [13]", "Could not write QLM compressed file header Pt II"},
      {14, "Compression Error [14]", "Bad Header Pt I"},
      {15, "Compression Error [15]", "Bad Header Pt II"},
      {16, "Play By Email File Failure [16]", "Could not open file"},
      {17, "Play By Email File Failure [17]", "Tournament file not correct size"},
      {18, "Play By Email File Failure [18]", "Could not read Tournament file"},
      {19, "Play By Email File Failure [19]", "File not correct size"},
      {20, "Play By Email File Failure [20]", "Could not read file"},
      {21, "Play By Email File Failure [21]", "Bad Header File"},
      {22, "Play By Email File Failure [22]", "Could not read file"},
      {23, "Play By Email File Failure [23]", "Security failed"},
      {24, "Play By Email Creation Failure [24]", "Compression of PBEM file failed"},
      {25, "Play By Email Checkpoint Failure [10]", "The checkpoint was not kept"},
      {26, "", "Unknown Error"},
      {-8, "", "Unknown Error"},
      {32767, "", "Unknown Error"},
  };
  for (const Case& c : cases) {
    setEmailFileErrorCode(c.code);
    EXPECT_EQ(emailFileErrorCode(), c.code);
    // Part 0 is the title and part 1 the cause.
    EXPECT_EQ(getEmailFileErrorText(0), c.title) << c.code;
    EXPECT_EQ(getEmailFileErrorText(1), c.cause) << c.code;
  }
  // The code outlives the test, so it is put back for whatever runs next.
  setEmailFileErrorCode(0);
}

// A cause of the moment's own stands in for the table's until the next code
// is set, which brings the table's back.
TEST(EmailFileErrorTextTest, ACauseGivenWithTheCodeLastsUntilTheNextCode) {
  setEmailFileError(25, "SecureData.sav: No space left on device");
  EXPECT_EQ(emailFileErrorCode(), 25);
  EXPECT_EQ(getEmailFileErrorText(0), "Play By Email Checkpoint Failure [10]");
  EXPECT_EQ(getEmailFileErrorText(1), "SecureData.sav: No space left on device");
  // Setting the very same code again is enough to drop the special cause.
  setEmailFileErrorCode(25);
  EXPECT_EQ(getEmailFileErrorText(1), "The checkpoint was not kept");
  setEmailFileError(23, "reason");
  setEmailFileErrorCode(23);
  EXPECT_EQ(getEmailFileErrorText(1), "Security failed");
  setEmailFileErrorCode(0);
}

}  // namespace
}  // namespace compressed_file_test
}  // namespace vostrel::test
