/*
 * Converts the archive header and directory records between structs and their fixed-size byte
 * forms. Encoders and decoders share the offsets below, so a change to one moves the field for
 * both and breaks existing archives. Only the tag and the names' terminators are checked; counts,
 * offsets and sizes pass through as they stand, for callers to judge.
 */
#include "gfx/archives/picture_archive_format.h"

#include <cstring>

#include "gfx/little_endian_fields.h"
#include "platform/files/name_order.h"

namespace vostrel {

namespace {

// Field positions within a directory record.
constexpr size_t kSecondNameOffset = 256;
// The two 256-byte names fill bytes 0 to 511; four 4-byte numbers and two flag bytes follow, and
// bytes 530 and 531 pad the record to 532.
constexpr size_t kDataOffsetOffset = 512;
constexpr size_t kSizeOffset = 516;
constexpr size_t kKindOffset = 520;
constexpr size_t kChecksumOffset = 524;
constexpr size_t kChecksumFlagOffset = 528;
constexpr size_t kScrambledFlagOffset = 529;

// The 20-byte tag comes first, and the two numbers end the header at byte 28.
constexpr size_t kEntryCountOffset = 20;
constexpr size_t kFileSizeOffset = 24;

// True when the name field at `at` holds its NUL, so the text ends inside it.
bool nameFieldEnds(std::span<const uint8_t> bytes, size_t at) {
  return std::memchr(bytes.data() + at, '\0', kArchiveEntryNameSize) != nullptr;
}

}  // namespace

ArchiveHeaderBytes encodeArchiveHeader(const ArchiveHeader& header) {
  ArchiveHeaderBytes bytes{};
  storeText(bytes, 0, kArchiveTagSize, kArchiveTag);
  storeI32(bytes, kEntryCountOffset, header.entryCount);
  storeI32(bytes, kFileSizeOffset, header.fileSize);
  return bytes;
}

bool decodeArchiveHeader(std::span<const uint8_t, kArchiveHeaderSize> bytes, ArchiveHeader& header) {
  // On a wrong tag `header` keeps its old values.
  if (!platform::equalIgnoringCase(loadText(bytes, 0, kArchiveTagSize), kArchiveTag)) return false;
  header.entryCount = loadI32(bytes, kEntryCountOffset);
  header.fileSize = loadI32(bytes, kFileSizeOffset);
  return true;
}

ArchiveEntryBytes encodeArchiveEntry(const ArchiveEntry& entry) {
  // Zeroed first, so the padding bytes are written as 0.
  ArchiveEntryBytes bytes{};
  storeText(bytes, 0, kArchiveEntryNameSize, entry.entryName);
  storeText(bytes, kSecondNameOffset, kArchiveEntryNameSize, entry.secondName);
  storeI32(bytes, kDataOffsetOffset, entry.dataOffset);
  storeI32(bytes, kSizeOffset, entry.size);
  storeI32(bytes, kKindOffset, entry.kind);
  storeU32(bytes, kChecksumOffset, entry.checksum);
  bytes[kChecksumFlagOffset] = entry.checksumFlag;
  bytes[kScrambledFlagOffset] = entry.scrambledFlag;
  return bytes;
}

bool decodeArchiveEntry(std::span<const uint8_t, kArchiveEntryRecordSize> bytes, ArchiveEntry& entry) {
  // Both fields are checked before either is loaded as text.
  if (!nameFieldEnds(bytes, 0) || !nameFieldEnds(bytes, kSecondNameOffset)) return false;
  entry.entryName = loadText(bytes, 0, kArchiveEntryNameSize);
  entry.secondName = loadText(bytes, kSecondNameOffset, kArchiveEntryNameSize);
  entry.dataOffset = loadI32(bytes, kDataOffsetOffset);
  entry.size = loadI32(bytes, kSizeOffset);
  entry.kind = loadI32(bytes, kKindOffset);
  entry.checksum = loadU32(bytes, kChecksumOffset);
  entry.checksumFlag = bytes[kChecksumFlagOffset];
  entry.scrambledFlag = bytes[kScrambledFlagOffset];
  return true;
}

int64_t archiveDirectoryEnd(int64_t entryCount) {
  // Three entries give 28 + 3 * 532 = 1624. Called with an index k, it gives the start of record
  // k, which the writer uses to patch one record.
  return static_cast<int64_t>(kArchiveHeaderSize) + entryCount * static_cast<int64_t>(kArchiveEntryRecordSize);
}

bool fitsArchiveNameField(std::string_view name) {
  // 255 characters fit, 256 do not. A NUL inside the name would cut it short when read back.
  return name.size() < kArchiveEntryNameSize && name.find('\0') == std::string_view::npos;
}

}  // namespace vostrel
