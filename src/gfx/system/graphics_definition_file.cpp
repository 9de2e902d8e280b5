/*
 * Turns the graphics definition file into tables and back. One serialize function per record type
 * serves both directions: a FixedRecord made as a reader fills the struct from the bytes, and one
 * made as a writer stores it, so the two layouts cannot drift apart. readDefinitionFile loads the
 * bytes, decodeDefinitionFile checks the header and then the four tables in file order, and
 * makeGraphicsDefinitions adds the zero entries and the timings. The caller's tables change only
 * after everything has been decoded.
 */
#include "gfx/system/graphics_definition_file.h"

#include <algorithm>
#include <array>

#include "gfx/little_endian_fields.h"
#include "platform/files/file.h"
#include "platform/files/name_order.h"

namespace vostrel {

namespace {

constexpr size_t kTagFieldSize = 14;
// Where the header stores the picture, cursor, font and animation counts. The order is that of the
// table stages, so one index serves this array, kRecordSizes and the counts.
constexpr std::array<size_t, 4> kCountOffsets = {28, 32, 36, 40};
constexpr size_t kNameFieldSize = 36;
constexpr size_t kFrameRecordSize = 12;
constexpr size_t kGlyphRecordSize = 32;
// By table stage.
constexpr std::array<size_t, 4> kRecordSizes = {kPictureDefinitionSize, kCursorDefinitionSize, kFontDefinitionSize,
                                                kAnimationDefinitionSize};

// Handles all 16 frames whatever frameCount says, as they are part of the fixed record size: 92 +
// 16 x 12 = 284 for a cursor, 88 + 192 = 280 for an animation.
void serializeFrames(std::array<PictureFrame, kMaxDefinitionFrames>& frames, size_t at, FixedRecord& record) {
  for (PictureFrame& frame : frames) {
    record.field(at, frame.x);
    record.field(at + 4, frame.y);
    record.field(at + 8, frame.duration);
    at += kFrameRecordSize;
  }
}

void serializePictureDefinition(PictureDefinition& picture, FixedRecord& record) {
  record.text(0, kNameFieldSize, picture.pictureName);
  record.text(36, 40, picture.archiveName);
  record.text(76, 40, picture.entryName);
  record.field(116, picture.width);
  record.field(120, picture.height);
  record.field(124, picture.evictionClass);
  record.field(128, picture.colourKeyed);
  record.field(129, picture.purgeable);
  record.field(130, picture.reserved1);
  record.field(131, picture.memoryKind);
}

void serializeCursorDefinition(CursorDefinition& cursor, FixedRecord& record) {
  record.text(0, kNameFieldSize, cursor.name);
  record.field(36, cursor.picture);
  // Bytes 40 to 71 are skipped: ignored on reading and left zero on writing.
  record.field(72, cursor.frameWidth);
  record.field(76, cursor.frameHeight);
  record.field(80, cursor.frameCount);
  record.field(84, cursor.hotSpotX);
  record.field(88, cursor.hotSpotY);
  serializeFrames(cursor.frames, 92, record);
}

void serializeFontDefinition(FontDefinition& font, FixedRecord& record) {
  record.text(0, kNameFieldSize, font.name);
  record.field(36, font.picture);
  record.field(72, font.baseline);
  record.field(76, font.spaceWidth);
  record.field(80, font.characterSpacing);
  // The 256 glyphs of 32 bytes end at 84 + 8192 = 8276, the font record's size.
  size_t at = 84;
  for (GlyphRecord& glyph : font.glyphs) {
    // The glyph's first word is not read.
    record.field(at + 4, glyph.x);
    record.field(at + 8, glyph.y);
    record.field(at + 12, glyph.width);
    record.field(at + 16, glyph.height);
    record.field(at + 20, glyph.rise);
    record.field(at + 24, glyph.advance);
    record.field(at + 28, glyph.leftBearing);
    at += kGlyphRecordSize;
  }
}

void serializeAnimationDefinition(AnimationDefinition& animation, FixedRecord& record) {
  record.text(0, kNameFieldSize, animation.name);
  record.field(36, animation.picture);
  record.field(72, animation.keyed);
  record.field(76, animation.frameCount);
  record.field(80, animation.frameWidth);
  record.field(84, animation.frameHeight);
  serializeFrames(animation.frames, 88, record);
}

// Takes the records by value because the serialize functions need a non-const reference even when
// they write.
template <typename Record, typename Serialize>
void appendTable(std::vector<uint8_t>& bytes, std::vector<Record> records, int32_t stage, Serialize serialize) {
  const size_t recordSize = kRecordSizes[static_cast<size_t>(stage)];
  for (Record& record : records) {
    const size_t at = bytes.size();
    // The new bytes are zero, which fills the gaps no serialize function touches. The span is made
    // after the resize, since growing may move the storage.
    bytes.resize(at + recordSize);
    FixedRecord fields = FixedRecord::writer(std::span(bytes).subspan(at, recordSize));
    serialize(record, fields);
  }
}

GraphicsFailure badDefinitionFile(int32_t detail) { return {kGraphicsErrorBadDefinitionFile, detail}; }

// Reads the `count` records of table `stage` from `offset` on; fails when they
// are not all there.
template <typename Record, typename Serialize>
bool decodeTable(std::span<const uint8_t> bytes, size_t& offset, int32_t count, int32_t stage,
                 std::vector<Record>& records, Serialize serialize, GraphicsFailure& failure) {
  const size_t recordSize = kRecordSizes[static_cast<size_t>(stage)];
  // The test comes before the allocation, so a huge count reserves nothing, and dividing avoids an
  // overflowing product. With 300 bytes left, 300 / 132 = 2 pictures fit, so a count of 3 fails.
  // `offset` must not exceed the size, or the subtraction would wrap; the header check and this
  // test on the earlier tables ensure that.
  if (count < 0 || static_cast<uint64_t>(count) > (bytes.size() - offset) / recordSize) {
    failure = badDefinitionFile(stage);
    return false;
  }
  records.assign(static_cast<size_t>(count), Record{});
  for (Record& record : records) {
    FixedRecord fields = FixedRecord::reader(bytes.subspan(offset, recordSize));
    serialize(record, fields);
    offset += recordSize;
  }
  return true;
}

bool hasDefinitionTag(std::span<const uint8_t> header) {
  const std::string_view tag(reinterpret_cast<const char*>(header.data()), kTagFieldSize);
  // The stored tag ends in its NUL, which takes part in the comparison.
  return platform::equalIgnoringCase(tag, std::string_view(kDefinitionFileTag.data(), kTagFieldSize));
}

std::array<int32_t, 4> tableCounts(std::span<const uint8_t> header) {
  std::array<int32_t, 4> counts{};
  for (size_t table = 0; table < counts.size(); ++table) counts[table] = loadI32(header, kCountOffsets[table]);
  return counts;
}

}  // namespace

std::vector<uint8_t> encodeDefinitionFile(const DefinitionFileContents& contents) {
  std::vector<uint8_t> bytes(kDefinitionHeaderSize, 0);
  storeText(bytes, 0, kTagFieldSize, kDefinitionFileTag);
  const std::array<size_t, 4> counts = {contents.pictures.size(), contents.cursors.size(), contents.fonts.size(),
                                        contents.animations.size()};
  for (size_t table = 0; table < counts.size(); ++table) {
    storeI32(bytes, kCountOffsets[table], static_cast<int32_t>(counts[table]));
  }
  appendTable(bytes, contents.pictures, kPictureTableStage, serializePictureDefinition);
  appendTable(bytes, contents.cursors, kCursorTableStage, serializeCursorDefinition);
  appendTable(bytes, contents.fonts, kFontTableStage, serializeFontDefinition);
  appendTable(bytes, contents.animations, kAnimationTableStage, serializeAnimationDefinition);
  return bytes;
}

bool decodeDefinitionFile(std::span<const uint8_t> bytes, DefinitionFileContents& contents, GraphicsFailure& failure) {
  // The length test stands first because hasDefinitionTag reads 14 bytes without a test of its
  // own.
  if (bytes.size() < kDefinitionHeaderSize || !hasDefinitionTag(bytes)) {
    failure = badDefinitionFile(-1);
    return false;
  }
  const std::array<int32_t, 4> counts = tableCounts(bytes);
  DefinitionFileContents decoded;
  size_t offset = kDefinitionHeaderSize;
  // Each table starts at the offset the one before left behind, and && stops at the first that
  // fails, so `failure` names that table.
  const bool complete =
      decodeTable(bytes, offset, counts[0], kPictureTableStage, decoded.pictures, serializePictureDefinition,
                  failure) &&
      decodeTable(bytes, offset, counts[1], kCursorTableStage, decoded.cursors, serializeCursorDefinition, failure) &&
      decodeTable(bytes, offset, counts[2], kFontTableStage, decoded.fonts, serializeFontDefinition, failure) &&
      decodeTable(bytes, offset, counts[3], kAnimationTableStage, decoded.animations, serializeAnimationDefinition,
                  failure);
  if (!complete) return false;
  contents = std::move(decoded);
  return true;
}

AnimationTiming animationTiming(const AnimationDefinition& animation) {
  AnimationTiming timing;
  // A negative count gives no frames, and one above 16 is cut to the array's size. Durations of
  // 100, 50 and 200 give end times of 100, 150 and 350 and a total of 350; unused entries stay 0.
  const int32_t frames = std::clamp(animation.frameCount, 0, kMaxDefinitionFrames);
  for (int32_t f = 0; f < frames; ++f) {
    // The times are signed 32-bit, as stored: durations of a hostile file wrap
    // around rather than overflow.
    timing.totalTime = static_cast<int32_t>(static_cast<uint32_t>(timing.totalTime) +
                                            static_cast<uint32_t>(animation.frames[f].duration));
    timing.endTimes[f] = timing.totalTime;
  }
  return timing;
}

GraphicsDefinitions makeGraphicsDefinitions(DefinitionFileContents contents) {
  GraphicsDefinitions definitions;
  // Three pictures in the file make five entries: 0 is blank, 1 to 3 are the file's and 4 is the
  // scratch slot.
  definitions.pictureDefs.reserve(contents.pictures.size() + 2);
  definitions.pictureDefs.emplace_back();
  std::move(contents.pictures.begin(), contents.pictures.end(), std::back_inserter(definitions.pictureDefs));
  definitions.pictureDefs.emplace_back();
  // Puts a zero record in front, so that the file's first one gets number 1. `records` is a
  // reference, so without the explicit move the return would copy the vector.
  const auto numberedFromOne = [](auto& records) {
    records.insert(records.begin(), typename std::decay_t<decltype(records)>::value_type{});
    return std::move(records);
  };
  definitions.cursorDefs = numberedFromOne(contents.cursors);
  definitions.fontDefs = numberedFromOne(contents.fonts);
  definitions.animationDefs = numberedFromOne(contents.animations);
  // Entry 0 is timed as well, which lets one number index both vectors; its frame count of 0 gives
  // a total of 0.
  for (const AnimationDefinition& animation : definitions.animationDefs) {
    definitions.animationTimes.push_back(animationTiming(animation));
  }
  return definitions;
}

GraphicsDefinitions graphicsDefinitionsWithoutFile() {
  GraphicsDefinitions definitions;
  definitions.pictureDefs.resize(2);
  return definitions;
}

bool readDefinitionFile(std::string_view fileName, GraphicsDefinitions& definitions, GraphicsFailure& failure) {
  platform::File file;
  if (!file.open(fileName, platform::FileMode::Read)) {
    failure = {kGraphicsErrorDefinitionFileMissing, -1};
    return false;
  }
  std::vector<uint8_t> bytes(kDefinitionHeaderSize);
  bytes.resize(file.read(bytes.data(), bytes.size()));
  if (bytes.size() == kDefinitionHeaderSize) {
    // Only what the counts ask for, and never more than the file holds.
    uint64_t wanted = 0;
    const std::array<int32_t, 4> counts = tableCounts(bytes);
    for (size_t table = 0; table < counts.size(); ++table) {
      // Negative counts add nothing here and are left for decodeTable to reject. The sum is
      // 64-bit, as large counts times their record sizes exceed 32 bits.
      wanted += static_cast<uint64_t>(std::max(counts[table], 0)) * kRecordSizes[table];
    }
    const auto available = static_cast<uint64_t>(std::max<int64_t>(file.size() - file.tell(), 0));
    bytes.resize(kDefinitionHeaderSize + std::min(wanted, available));
    // Shrinks to what was really read, so that a short read shows up as missing records.
    bytes.resize(kDefinitionHeaderSize +
                 file.read(bytes.data() + kDefinitionHeaderSize, bytes.size() - kDefinitionHeaderSize));
  }
  DefinitionFileContents contents;
  if (!decodeDefinitionFile(bytes, contents, failure)) return false;
  definitions = makeGraphicsDefinitions(std::move(contents));
  return true;
}

}  // namespace vostrel
