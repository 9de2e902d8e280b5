/*
 * Checks the binary definition file in both directions and the tables made from it. Several tests
 * encode one sample, then decode it, read its bytes at fixed offsets or damage them and look at
 * the failure's code and detail. The layout they rely on is a header with four counts, then the
 * picture, cursor, font and animation records back to back, so the offset of a table follows from
 * the counts before it. Other tests go on to the runtime tables, which gain zero entries and
 * running frame times, and read real files from a temporary folder.
 */
#include "gfx/system/graphics_definition_file.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "kit/picture_files.h"
#include "support/files/temp_folder.h"

using namespace vostrel;
using vostrel::test::TempFolder;

namespace {

// The tests below rely on these values by number: two pictures, one cursor, two fonts and one
// animation fix the header counts and the table offsets, so a change here has to be followed
// there.
DefinitionFileContents sampleContents() {
  DefinitionFileContents contents;
  PictureDefinition picture = kit::pictureEntry("Picts.qvr", "Title.bmp", 3, true, true);
  picture.width = 640;
  picture.height = 480;
  picture.memoryKind = 4;
  contents.pictures = {picture, kit::pictureEntry("Views.qvr", "Map.QLB")};
  CursorDefinition cursor;
  cursor.name = "Arrow";
  cursor.picture = 7;
  cursor.frameWidth = 32;
  cursor.frameHeight = 24;
  cursor.frameCount = 2;
  cursor.hotSpotX = 3;
  cursor.hotSpotY = 4;
  // A frame is x, y and duration; this second one starts one frame width, 32, to the right.
  cursor.frames[1] = {32, 0, 150};
  contents.cursors = {cursor};
  FontDefinition font;
  font.name = "Small";
  font.picture = 9;
  font.baseline = 11;
  font.spaceWidth = 4;
  font.characterSpacing = 1;
  // The table is indexed by character code. The last of the seven values is the left bearing,
  // negative here so that the sign has to survive the file.
  font.glyphs['A'] = {10, 20, 7, 9, 9, 8, -1};
  // The empty second record takes unset fields through the file too and moves the animation table
  // on by one more font.
  contents.fonts = {font, FontDefinition{}};
  AnimationDefinition animation;
  animation.name = "Flag";
  animation.picture = 5;
  animation.keyed = 1;
  animation.frameCount = 3;
  animation.frameWidth = 38;
  animation.frameHeight = 32;
  animation.frames[0] = {0, 0, 100};
  animation.frames[1] = {38, 0, 50};
  animation.frames[2] = {76, 0, 150};
  contents.animations = {animation};
  return contents;
}

}  // namespace

// Encoding the decoded contents again compares all the stored bytes at once. Two fields swapped
// alike in both directions would still give equal bytes, so a few decoded values are checked by
// name as well.
TEST(GraphicsDefinitionFile, RoundTripsEveryRecordByteForByte) {
  const std::vector<uint8_t> bytes = encodeDefinitionFile(sampleContents());
  EXPECT_EQ(bytes.size(), kDefinitionHeaderSize + 2 * kPictureDefinitionSize + kCursorDefinitionSize +
                              2 * kFontDefinitionSize + kAnimationDefinitionSize);
  DefinitionFileContents decoded;
  GraphicsFailure failure;
  ASSERT_TRUE(decodeDefinitionFile(bytes, decoded, failure));
  EXPECT_EQ(encodeDefinitionFile(decoded), bytes);
  EXPECT_EQ(decoded.pictures[0].entryName, "Title.bmp");
  EXPECT_EQ(decoded.pictures[0].memoryKind, 4);
  EXPECT_EQ(decoded.cursors[0].frames[1].duration, 150);
  EXPECT_EQ(decoded.fonts[0].glyphs['A'].leftBearing, -1);
  EXPECT_EQ(decoded.animations[0].frames[2].x, 76);
}

TEST(GraphicsDefinitionFile, FieldsLieWhereTheFormatPutsThem) {
  const std::vector<uint8_t> bytes = encodeDefinitionFile(sampleContents());
  // Reads four bytes with the lowest first, so 0x80 0x02 0x00 0x00 is 640.
  const auto word = [&](size_t at) {
    return static_cast<int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24);
  };
  // The length is given so that the NUL counts as the tag's fourteenth byte; a plain literal would
  // stop before it.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), 14), std::string("qvg File 1.00\0", 14));
  // The four counts stand in table order from byte 28: pictures, cursors, fonts, animations.
  EXPECT_EQ(word(28), 2);
  EXPECT_EQ(word(32), 1);
  EXPECT_EQ(word(36), 2);
  EXPECT_EQ(word(40), 1);
  const size_t picture = kDefinitionHeaderSize;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[picture + 36])), "Picts.qvr");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[picture + 76])), "Title.bmp");
  EXPECT_EQ(word(picture + 116), 640);
  EXPECT_EQ(word(picture + 124), 3);
  EXPECT_EQ(bytes[picture + 128], 1);
  EXPECT_EQ(bytes[picture + 129], 1);
  EXPECT_EQ(bytes[picture + 131], 4);
  const size_t cursor = picture + 2 * kPictureDefinitionSize;
  EXPECT_EQ(word(cursor + 36), 7);
  EXPECT_EQ(word(cursor + 80), 2);
  // Cursor frames start at 92 and take 12 bytes each, with the duration 8 bytes in, so frame 1 has
  // its duration at 112.
  EXPECT_EQ(word(cursor + 92 + 12 + 8), 150);
  // Glyphs start 84 bytes into the font and take 32 bytes each; 'A' is 65, so its record begins at
  // 84 + 2080 = 2164.
  const size_t glyph = cursor + kCursorDefinitionSize + 84 + 'A' * 32;
  EXPECT_EQ(word(glyph + 4), 10);
  EXPECT_EQ(word(glyph + 28), -1);
  const size_t animation = cursor + kCursorDefinitionSize + 2 * kFontDefinitionSize;
  EXPECT_EQ(word(animation + 72), 1);
  EXPECT_EQ(word(animation + 88 + 24), 76);
}

// A failure in the header has the detail -1; after that the detail names the table that could not
// be read, so each case damages just one place.
TEST(GraphicsDefinitionFile, BadHeadersAndShortTablesFailWithTheirStage) {
  const std::vector<uint8_t> good = encodeDefinitionFile(sampleContents());
  struct FailureCase {
    std::string name;
    std::vector<uint8_t> bytes;
    int32_t detail;
  };
  std::vector<uint8_t> otherVersion = good;
  otherVersion[12] = '1';
  std::vector<uint8_t> noNul = good;
  noNul[13] = 'x';
  std::vector<uint8_t> negativeCursors = good;
  // Byte 35 is the highest byte of the cursor count at 32, so 0xFF there makes the count negative.
  negativeCursors[35] = 0xFF;
  // One animation ends the sample, so taking its size off gives the end of the font table, and one
  // byte less cuts the last font.
  const size_t fontsEnd = good.size() - kAnimationDefinitionSize;
  // 83 is one byte short of the header, and 84 + 200 stops inside the two picture records.
  const std::vector<FailureCase> cases = {
      {"empty", {}, -1},
      {"header cut", std::vector<uint8_t>(good.begin(), good.begin() + 83), -1},
      {"another version", otherVersion, -1},
      {"tag without its NUL", noNul, -1},
      {"pictures cut", std::vector<uint8_t>(good.begin(), good.begin() + 84 + 200), kPictureTableStage},
      {"negative cursor count", negativeCursors, kCursorTableStage},
      {"fonts cut", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<ptrdiff_t>(fontsEnd - 1)),
       kFontTableStage},
      {"animations cut", std::vector<uint8_t>(good.begin(), good.end() - 1), kAnimationTableStage},
  };
  for (const FailureCase& c : cases) {
    DefinitionFileContents contents;
    GraphicsFailure failure;
    EXPECT_FALSE(decodeDefinitionFile(c.bytes, contents, failure)) << c.name;
    EXPECT_EQ(failure.code, kGraphicsErrorBadDefinitionFile) << c.name;
    EXPECT_EQ(failure.detail, c.detail) << c.name;
  }
}

TEST(GraphicsDefinitionFile, TagIsComparedWithoutRegardToCaseAndExtraBytesAreIgnored) {
  std::vector<uint8_t> bytes = encodeDefinitionFile(sampleContents());
  // Turns the start of the tag into "Qvg FILe"; the 'F' is a capital already.
  for (const size_t at : {0, 4, 5, 6}) bytes[at] = static_cast<uint8_t>(std::toupper(bytes[at]));
  bytes.push_back(0x55);
  DefinitionFileContents contents;
  GraphicsFailure failure;
  EXPECT_TRUE(decodeDefinitionFile(bytes, contents, failure));
  EXPECT_EQ(contents.animations.size(), 1u);
}

TEST(GraphicsDefinitionFile, TablesGetTheirZeroEntriesAndTimings) {
  DefinitionFileContents contents = sampleContents();
  contents.animations.push_back(AnimationDefinition{});
  // Claims 40 frames, more than the array holds. The total of 160 expected below is sixteen frames
  // of 10, so the count is held to the array.
  AnimationDefinition lying;
  lying.frameCount = 40;
  lying.frames.fill({0, 0, 10});
  contents.animations.push_back(lying);
  const GraphicsDefinitions definitions = makeGraphicsDefinitions(contents);
  // Two pictures become four, with a zero entry in front and another behind. Cursors, fonts and
  // animations get only the one in front, so the file's records start at index 1 in each table.
  ASSERT_EQ(definitions.pictureDefs.size(), 4u);
  EXPECT_TRUE(definitions.pictureDefs.front().entryName.empty());
  EXPECT_EQ(definitions.pictureDefs[1].entryName, "Title.bmp");
  EXPECT_TRUE(definitions.pictureDefs.back().archiveName.empty());
  ASSERT_EQ(definitions.cursorDefs.size(), 2u);
  EXPECT_EQ(definitions.cursorDefs[0].picture, 0);
  EXPECT_EQ(definitions.cursorDefs[1].picture, 7);
  EXPECT_EQ(definitions.fontDefs.size(), 3u);
  ASSERT_EQ(definitions.animationTimes.size(), 4u);
  EXPECT_EQ(definitions.animationTimes[0].totalTime, 0);
  const AnimationTiming& flag = definitions.animationTimes[1];
  // The durations 100, 50 and 150 add up to the end times 100, 150 and 300; the entry past the
  // last frame stays 0.
  EXPECT_EQ(flag.endTimes[0], 100);
  EXPECT_EQ(flag.endTimes[1], 150);
  EXPECT_EQ(flag.endTimes[2], 300);
  EXPECT_EQ(flag.endTimes[3], 0);
  EXPECT_EQ(flag.totalTime, 300);
  EXPECT_EQ(definitions.animationTimes[2].totalTime, 0);
  EXPECT_EQ(definitions.animationTimes[3].totalTime, 160);
}

TEST(GraphicsDefinitionFile, ReadsAFileAndReportsAMissingOne) {
  TempFolder folder;
  DefinitionFileContents contents;
  contents.cursors.resize(2);
  const auto file = folder.writeFile("TEV_Editor.qvg", kit::encodeDefinitions(contents));
  GraphicsDefinitions definitions;
  GraphicsFailure failure;
  ASSERT_TRUE(readDefinitionFile(file.string(), definitions, failure));
  EXPECT_EQ(definitions.pictureDefs.size(), 2u);
  EXPECT_EQ(definitions.cursorDefs.size(), 3u);
  EXPECT_EQ(definitions.fontDefs.size(), 1u);

  EXPECT_FALSE(readDefinitionFile((folder.path() / "Missing.qvg").string(), definitions, failure));
  EXPECT_EQ(failure.code, kGraphicsErrorDefinitionFileMissing);
  EXPECT_EQ(failure.detail, -1);
}

TEST(GraphicsDefinitionFile, HugeCountsInAShortFileFailWithoutReadingThem) {
  TempFolder folder;
  std::string bytes = kit::encodeDefinitions(DefinitionFileContents{});
  // Byte 36 holds the font count. The file ends with its header, so the empty picture and cursor
  // tables pass and the font table is the first to fail.
  kit::patchLittleEndian32(bytes, 36, 0x7FFFFFFF);
  const auto file = folder.writeFile("Huge.qvg", bytes);
  GraphicsDefinitions definitions;
  GraphicsFailure failure;
  EXPECT_FALSE(readDefinitionFile(file.string(), definitions, failure));
  EXPECT_EQ(failure.code, kGraphicsErrorBadDefinitionFile);
  EXPECT_EQ(failure.detail, kFontTableStage);
}

TEST(GraphicsDefinitionFile, FrameTimesWrapAroundAtThirtyTwoBits) {
  // An animation whose two frame durations add up past 2^31 (found by fuzzing).
  constexpr size_t kAnimation = kDefinitionHeaderSize;
  constexpr size_t kFrames = kAnimation + 88;
  std::string bytes = kit::encodeDefinitions(DefinitionFileContents{});
  // Appends one zeroed animation record, whose frame count at 76 and two durations are patched
  // below.
  bytes.resize(kDefinitionHeaderSize + kAnimationDefinitionSize, '\0');
  kit::patchLittleEndian32(bytes, 40, 1);  // one animation
  kit::patchLittleEndian32(bytes, kAnimation + 76, 2);
  kit::patchLittleEndian32(bytes, kFrames + 8, 0x7FFFFFFF);
  kit::patchLittleEndian32(bytes, kFrames + 12 + 8, 2);
  TempFolder folder;
  const auto file = folder.writeFile("Wrapping.qvg", bytes);
  GraphicsDefinitions definitions;
  GraphicsFailure failure;
  ASSERT_TRUE(readDefinitionFile(file.string(), definitions, failure));
  const AnimationTiming& timing = definitions.animationTimes.at(1);
  EXPECT_EQ(timing.endTimes[0], INT32_MAX);
  // 0x7FFFFFFF + 2 is 2^31 + 1, which as a signed 32-bit value is INT32_MIN + 1.
  EXPECT_EQ(timing.endTimes[1], INT32_MIN + 1);
  EXPECT_EQ(timing.totalTime, INT32_MIN + 1);
}
