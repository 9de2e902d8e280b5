#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vostrel {

// A ".qvr" picture archive: a 28-byte header, a directory of fixed-size entry
// records, then the entries' bytes. All integers are little-endian; data
// offsets count from the start of the file.

inline constexpr std::string_view kArchiveTag = "qvr File 1.00";
inline constexpr size_t kArchiveTagSize = 20;
inline constexpr size_t kArchiveHeaderSize = 28;
inline constexpr size_t kArchiveEntryNameSize = 256;
inline constexpr size_t kArchiveEntryRecordSize = 532;
// Entries of this kind hold text that the line and text readers accept.
inline constexpr int32_t kTextEntryKind = 1;

// Failure codes of the archive set, its streams and its writers.

// Not open under that name, or a file cannot be opened or created.
inline constexpr int32_t kArchiveErrorNotOpen = 3001;
// No memory for a directory; the header of a new archive not written in full.
inline constexpr int32_t kArchiveErrorNoMemory = 3002;
// No free archive slot, or no free stream.
inline constexpr int32_t kArchiveErrorNoFreeSlot = 3007;
// The header or a directory record not read in full; not a text entry; scrambling failed.
inline constexpr int32_t kArchiveErrorShortRead = 3008;
// The header's tag is not the archive tag.
inline constexpr int32_t kArchiveErrorBadTag = 3009;
inline constexpr int32_t kArchiveErrorBadSeekOrigin = 3012;
// No such entry, an entry number out of range, or a stream that is not open.
inline constexpr int32_t kArchiveErrorNoSuchEntry = 3013;
inline constexpr int32_t kArchiveErrorNotInitialised = 3014;
inline constexpr int32_t kArchiveErrorChecksum = 3015;
// After a write the archive's length differs from its header's file size.
inline constexpr int32_t kArchiveErrorSizeMismatch = 3016;
inline constexpr int32_t kArchiveErrorAlreadyOpen = 3017;
// Reading or changing a folder failed.
inline constexpr int32_t kArchiveErrorFolder = 3019;
// A read would pass the entry's end, or a text reader stands at it.
inline constexpr int32_t kArchiveErrorPastEnd = -2;

struct ArchiveHeader {
  int32_t entryCount = 0;
  // The archive's length as its writer recorded it.
  int32_t fileSize = static_cast<int32_t>(kArchiveHeaderSize);
};

// One directory record, in memory order; the file order is entry name, second
// name, data offset, size, kind, checksum, the two flags and two padding bytes.
struct ArchiveEntry {
  int32_t dataOffset = 0;
  // The name the entry is opened by: the source file's name without folders.
  std::string entryName;
  // The source path as the writer received it; finds the entry to replace.
  std::string secondName;
  int32_t size = 0;
  int32_t kind = 0;
  uint32_t checksum = 0;
  uint8_t checksumFlag = 0;  // non-zero: verify the checksum when the entry is opened
  uint8_t scrambledFlag = 0;  // non-zero: the stored bytes are scrambled
};

using ArchiveHeaderBytes = std::array<uint8_t, kArchiveHeaderSize>;
using ArchiveEntryBytes = std::array<uint8_t, kArchiveEntryRecordSize>;

// The header the writers put in front of a directory of `header.entryCount` records.
ArchiveHeaderBytes encodeArchiveHeader(const ArchiveHeader& header);
// False when the tag, compared up to its NUL without regard to case, is not the archive tag.
bool decodeArchiveHeader(std::span<const uint8_t, kArchiveHeaderSize> bytes, ArchiveHeader& header);

// Names longer than kArchiveEntryNameSize - 1 cannot be stored; callers check first.
ArchiveEntryBytes encodeArchiveEntry(const ArchiveEntry& entry);
// False, leaving `entry` unusable, when a name has no NUL within its 256 bytes.
bool decodeArchiveEntry(std::span<const uint8_t, kArchiveEntryRecordSize> bytes, ArchiveEntry& entry);

// Where the directory ends and the entries' data may begin.
int64_t archiveDirectoryEnd(int64_t entryCount);

// Whether a name fits a 256-byte name field with its NUL.
bool fitsArchiveNameField(std::string_view name);

}  // namespace vostrel
