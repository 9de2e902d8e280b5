/*
 * Checks the fixed byte layout of the archive header and entry record by encoding values, looking
 * at single bytes, and decoding them again. The byte positions are written out as numbers, since a
 * matching mistake in encoder and decoder would pass a plain round trip. Decoding returns false
 * for input it refuses, and the tests use the decoded values only after it has returned true.
 */
#include "gfx/archives/picture_archive_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vostrel;

namespace {

// Encodes a good header and then overwrites just the tag, so the tag alone decides whether it is
// accepted. The tag must not be longer than kArchiveTagSize, or the copy would run into the entry
// count; a shorter one is padded with NULs.
ArchiveHeaderBytes headerWithTag(std::string_view tag) {
  ArchiveHeaderBytes bytes = encodeArchiveHeader(ArchiveHeader{.entryCount = 3, .fileSize = 1624});
  std::fill(bytes.begin(), bytes.begin() + kArchiveTagSize, uint8_t{0});
  std::copy(tag.begin(), tag.end(), bytes.begin());
  return bytes;
}

}  // namespace

TEST(PictureArchiveFormat, EmptyArchiveHeaderBytes) {
  // Even a default header carries the size 28, because an empty archive consists of its own
  // header. The value is stored low byte first.
  const ArchiveHeaderBytes bytes = encodeArchiveHeader(ArchiveHeader{});
  const std::vector<uint8_t> expected = {0x71, 0x76, 0x72, 0x20, 0x46, 0x69, 0x6C, 0x65, 0x20, 0x31,
                                         0x2E, 0x30, 0x30, 0x00, 0,    0,    0,    0,    0,    0,
                                         0,    0,    0,    0,    28,   0,    0,    0};
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), expected);
}

TEST(PictureArchiveFormat, TagIsComparedUpToItsNulWithoutRegardToCase) {
  struct Case {
    std::string tag;
    bool accepted;
  };
  // The tag with junk needs an explicit length of 19, as the string would otherwise end at the
  // NUL. It shows that bytes behind the NUL are ignored, whereas a trailing space before it counts
  // as a difference.
  const std::vector<Case> cases = {
      {std::string("qvr File 1.00"), true},
      {std::string("QVR FILE 1.00"), true},
      {std::string("qvr File 1.00\0junk!", 19), true},
      {std::string("qvr File 1.01"), false},
      {std::string("qvr File 1.0"), false},
      {std::string("qvr File 1.00 "), false},
      {std::string(20, 'q'), false},  // no NUL at all
  };
  for (const Case& c : cases) {
    ArchiveHeader header;
    EXPECT_EQ(decodeArchiveHeader(headerWithTag(c.tag), header), c.accepted) << c.tag;
    if (c.accepted) {
      EXPECT_EQ(header.entryCount, 3);
      EXPECT_EQ(header.fileSize, 1624);
    }
  }
}

// Values are chosen so that each byte tells its place: 0x01020304 puts 04 at byte 512 and 01 at
// 515, and -5 is 0xFFFFFFFB, so its low byte is FB. The scrambled flag is 7 to show that the byte
// is kept as it is and not reduced to 0 or 1. Bytes 530 and 531 belong to no field and must be 0.
TEST(PictureArchiveFormat, EntryRecordLayoutAndRoundTrip) {
  const ArchiveEntry entry{.dataOffset = 0x01020304,
                           .entryName = "Unit.bmp",
                           .secondName = "art\\Unit.bmp",
                           .size = -5,
                           .kind = 1,
                           .checksum = 0xA1B2C3D4,
                           .checksumFlag = 1,
                           .scrambledFlag = 7};
  const ArchiveEntryBytes bytes = encodeArchiveEntry(entry);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data())), "Unit.bmp");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data() + 256)), "art\\Unit.bmp");
  EXPECT_EQ(bytes[512], 0x04);
  EXPECT_EQ(bytes[515], 0x01);
  EXPECT_EQ(bytes[516], 0xFB);  // -5
  EXPECT_EQ(bytes[520], 1);
  EXPECT_EQ(bytes[524], 0xD4);
  EXPECT_EQ(bytes[528], 1);
  EXPECT_EQ(bytes[529], 7);
  EXPECT_EQ(bytes[530], 0);
  EXPECT_EQ(bytes[531], 0);

  ArchiveEntry decoded;
  ASSERT_TRUE(decodeArchiveEntry(bytes, decoded));
  EXPECT_EQ(decoded.dataOffset, entry.dataOffset);
  EXPECT_EQ(decoded.entryName, entry.entryName);
  EXPECT_EQ(decoded.secondName, entry.secondName);
  EXPECT_EQ(decoded.size, entry.size);
  EXPECT_EQ(decoded.kind, entry.kind);
  EXPECT_EQ(decoded.checksum, entry.checksum);
  EXPECT_EQ(decoded.checksumFlag, entry.checksumFlag);
  EXPECT_EQ(decoded.scrambledFlag, entry.scrambledFlag);
}

TEST(PictureArchiveFormat, NameFieldWithoutNulIsRefused) {
  // The names start at bytes 0 and 256. One field at a time is filled to its last byte, which
  // leaves the other valid, so each has to be checked for its own NUL or reading it would run on
  // into the next field.
  for (const size_t field : {size_t{0}, size_t{256}}) {
    ArchiveEntryBytes bytes = encodeArchiveEntry(ArchiveEntry{.entryName = "a", .secondName = "b"});
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(field),
              bytes.begin() + static_cast<std::ptrdiff_t>(field + kArchiveEntryNameSize), uint8_t{'x'});
    ArchiveEntry decoded;
    EXPECT_FALSE(decodeArchiveEntry(bytes, decoded)) << "field at " << field;
  }
}
