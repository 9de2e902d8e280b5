/*
 * Checks the header at the start of a data file and the strings stored with a length word. Headers
 * are written in the current form only but read in an older form too, and reading must leave the
 * stream exactly at the count that follows. The string tests cover the length limits, since a
 * wrong number of consumed bytes would shift whatever is read next.
 */
#include "data/serializers/data_file_header.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vostrel;

namespace {

// Taking int lets characters and hex numbers share one list without narrowing errors.
std::vector<uint8_t> bytesOf(std::initializer_list<int> values) {
  std::vector<uint8_t> bytes;
  for (int v : values) bytes.push_back(static_cast<uint8_t>(v));
  return bytes;
}

std::vector<uint8_t> nameField() {
  std::vector<uint8_t> name = bytesOf({'T', 'e', 'v', 'e', 'l', 'O', 'p', 'e', 'r', 'a', 't', 'i', 'o', 'n'});
  // The name has 14 characters and the field a fixed 20 bytes, so six zeros follow it.
  name.resize(20, 0);
  return name;
}

}  // namespace

TEST(DataFileHeader, TableHeaderHasTheFixedBytesVersionAndCount) {
  DataStream out = DataStream::writer();
  writeTableFileHeader(out, 30, 5);

  std::vector<uint8_t> expected = bytesOf({0x54, 0x45, 0x00});
  const std::vector<uint8_t> name = nameField();
  expected.insert(expected.end(), name.begin(), name.end());
  // Two words, 1 and 0, come before the version 30 (0x1E) and the count 5, low byte first. The
  // total is 3 + 20 + 8 = 31 bytes.
  const std::vector<uint8_t> tail = bytesOf({0x01, 0x00, 0x00, 0x00, 0x1E, 0x00, 0x05, 0x00});
  expected.insert(expected.end(), tail.begin(), tail.end());

  EXPECT_EQ(out.written(), expected);
  EXPECT_EQ(out.written().size(), kTableFileHeaderSize);
}

TEST(DataFileHeader, CurrentHeaderReadsBackItsVersionAndLeavesTheCountNext) {
  DataStream out = DataStream::writer();
  writeTableFileHeader(out, 27, 9);

  DataStream in = DataStream::reader(out.written());
  const DataFileHeader header = readDataFileHeader(in);
  int16_t count = 0;
  in.value(count);

  EXPECT_FALSE(in.failed());
  EXPECT_EQ(header.version, 27);
  EXPECT_EQ(count, 9);
  EXPECT_EQ(in.position(), kTableFileHeaderSize);
}

// The old form has its version one byte later than the current one, at 28 instead of 27. The tag
// also differs from the written one, and the read still succeeds.
TEST(DataFileHeader, OldHeaderHasItsVersionAtOffset28) {
  // Tag, name, a pad byte, two words that are not the current form's 1, the version.
  std::vector<uint8_t> file = bytesOf({'X', 'Y', 0});
  const std::vector<uint8_t> name = nameField();
  file.insert(file.end(), name.begin(), name.end());
  const std::vector<uint8_t> tail = bytesOf({0x00, 0x07, 0x00, 0x00, 0x00, 0x15, 0x00, 0x03, 0x00});
  file.insert(file.end(), tail.begin(), tail.end());

  DataStream in = DataStream::reader(file);
  const DataFileHeader header = readDataFileHeader(in);
  int16_t count = 0;
  in.value(count);

  EXPECT_FALSE(in.failed());
  EXPECT_EQ(header.version, 21);
  EXPECT_EQ(in.position(), kOldHeaderVersionOffset + 2 + 2);
  EXPECT_EQ(count, 3);
}

TEST(DataFileHeader, ShortFileFailsTheStream) {
  DataStream out = DataStream::writer();
  writeDataFileHeader(out, 12);
  std::vector<uint8_t> file = out.written();
  // Without its last byte the header is incomplete, which must show as a failed stream.
  file.resize(file.size() - 1);

  DataStream in = DataStream::reader(file);
  readDataFileHeader(in);
  EXPECT_TRUE(in.failed());
}

TEST(StoredStrings, KnownEncodings) {
  struct Case {
    std::string text;
    std::vector<uint8_t> bytes;
  };
  // The stored length includes the closing zero, so "abc" stores 4. Empty text is a special case:
  // it stores 0 and no zero byte.
  const std::vector<Case> cases = {
      {"", bytesOf({0x00, 0x00})},
      {"abc", bytesOf({0x04, 0x00, 0x61, 0x62, 0x63, 0x00})},
  };
  for (const Case& c : cases) {
    DataStream out = DataStream::writer();
    writeString(out, c.text);
    EXPECT_EQ(out.written(), c.bytes) << c.text;

    DataStream in = DataStream::reader(out.written());
    std::string read = "previous";
    readString(in, read);
    EXPECT_FALSE(in.failed());
    EXPECT_EQ(read, c.text);
  }
}

// The limit of 255 includes the closing zero, which leaves 254 characters for the text.
TEST(StoredStrings, LongestTextStoresLength255AndReadsBackWhole) {
  const std::string text(254, 'x');
  DataStream out = DataStream::writer();
  writeString(out, text);
  ASSERT_EQ(out.written().size(), 2u + 255u);
  EXPECT_EQ(out.written()[0], 255);
  EXPECT_EQ(out.written()[1], 0);

  DataStream in = DataStream::reader(out.written());
  std::string read;
  readString(in, read);
  EXPECT_EQ(read, text);
}

// The length must match the cut text, or the reader would start the second string in the wrong
// place.
TEST(StoredStrings, TooLongTextIsCutSoTheFileStaysReadable) {
  DataStream out = DataStream::writer();
  writeString(out, std::string(300, 'y'));
  writeString(out, "next");

  DataStream in = DataStream::reader(out.written());
  std::string first;
  std::string second;
  readString(in, first);
  readString(in, second);
  EXPECT_EQ(first, std::string(254, 'y'));
  EXPECT_EQ(second, "next");
}

TEST(StoredStrings, LengthsOutsideOneTo255ReadAsEmptyAndConsumeOnlyTheWord) {
  // The values 0 and 256 lie just outside the accepted range on either side. The two letters after
  // the word must stay unread.
  for (int16_t stored : {int16_t{0}, int16_t{-1}, int16_t{-300}, int16_t{256}, int16_t{300}}) {
    std::vector<uint8_t> file = {static_cast<uint8_t>(stored & 0xFF), static_cast<uint8_t>((stored >> 8) & 0xFF),
                                 'a', 'b'};
    DataStream in = DataStream::reader(file);
    std::string read = "previous";
    readString(in, read);
    EXPECT_FALSE(in.failed()) << stored;
    EXPECT_EQ(read, "") << stored;
    EXPECT_EQ(in.position(), 2u) << stored;
  }
}

TEST(StoredStrings, CharactersStopAtTheFirstNul) {
  std::vector<uint8_t> file = bytesOf({0x05, 0x00, 'a', 0, 'b', 'c', 0});
  DataStream in = DataStream::reader(file);
  std::string read;
  readString(in, read);
  EXPECT_EQ(read, "a");
  // The whole stored length is consumed, 2 + 5 = 7 bytes, even though the text ends after one
  // character.
  EXPECT_EQ(in.position(), file.size());
}

TEST(StoredStrings, TruncatedCharactersFailAndKeepTheText) {
  std::vector<uint8_t> file = bytesOf({0x0A, 0x00, 'a', 'b'});
  DataStream in = DataStream::reader(file);
  // The length promises 10 bytes and only 2 follow. The earlier text must survive, unlike with a
  // bad length, which empties it without failing.
  std::string read = "kept";
  readString(in, read);
  EXPECT_TRUE(in.failed());
  EXPECT_EQ(read, "kept");
}
