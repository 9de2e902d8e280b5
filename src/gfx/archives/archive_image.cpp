/*
 * Edits a whole archive in memory so that entries can be added, replaced or removed.
 * decodeArchiveFile splits the file into a directory and a data block, the edit functions change
 * both, and imageHeader with archiveFileBytes builds the file again. Offsets count from the start
 * of the file, so a directory that gains or loses a record shifts them, and each edit repairs what
 * it disturbs. The edits rely on the layout that hasRewritableLayout tests.
 */
#include "gfx/archives/archive_image.h"

#include <limits>
#include <utility>

#include "gfx/archives/archive_checksum.h"
#include "gfx/archives/scramble_tables.h"
#include "platform/files/name_order.h"

namespace vostrel {

namespace {

constexpr auto kRecordSize = static_cast<int64_t>(kArchiveEntryRecordSize);

int64_t directoryEnd(const ArchiveImage& image) {
  return archiveDirectoryEnd(static_cast<int64_t>(image.directory.size()));
}

// Where entry k's bytes start within the image's data.
std::ptrdiff_t dataIndexOf(const ArchiveImage& image, size_t k) {
  // The directory's end depends on its record count, so take the index before adding or removing a
  // record. With the end at 200, offset 250 gives index 50.
  return static_cast<std::ptrdiff_t>(image.directory[k].dataOffset - directoryEnd(image));
}

void moveDataOffset(ArchiveEntry& entry, int64_t distance) {
  entry.dataOffset = static_cast<int32_t>(entry.dataOffset + distance);
}

// The whole file's length: header, directory and data.
int64_t imageLength(const ArchiveImage& image) { return directoryEnd(image) + static_cast<int64_t>(image.data.size()); }

// Data offsets, sizes and the file size are signed 32-bit fields.
bool fitsArchiveSize(int64_t length) { return length <= std::numeric_limits<int32_t>::max(); }

// The last entry whose name field `field` equals `name`.
std::optional<size_t> lastEntryWhose(const ArchiveImage& image, std::string ArchiveEntry::*field,
                                     std::string_view name) {
  for (size_t k = image.directory.size(); k-- > 0;) {
    if (platform::equalIgnoringCase(image.directory[k].*field, name)) return k;
  }
  return std::nullopt;
}

}  // namespace

std::optional<ArchiveImage> decodeArchiveFile(std::span<const uint8_t> file, int32_t& error) {
  // This code also stands after a successful decode, so it means something only when nothing is
  // returned.
  error = kArchiveErrorShortRead;
  ArchiveHeader header;
  if (file.size() < kArchiveHeaderSize) return std::nullopt;
  if (!decodeArchiveHeader(file.first<kArchiveHeaderSize>(), header)) {
    error = kArchiveErrorBadTag;
    return std::nullopt;
  }
  const int64_t dataStart = archiveDirectoryEnd(header.entryCount);
  // Tested before the directory is sized, so a count the file cannot hold allocates nothing and
  // the records read below stay inside the file.
  if (header.entryCount < 0 || dataStart > static_cast<int64_t>(file.size())) return std::nullopt;
  if (header.fileSize != static_cast<int64_t>(file.size())) {
    error = kArchiveErrorSizeMismatch;
    return std::nullopt;
  }
  ArchiveImage image;
  image.directory.resize(static_cast<size_t>(header.entryCount));
  for (size_t k = 0; k < image.directory.size(); ++k) {
    const auto record = file.subspan(static_cast<size_t>(archiveDirectoryEnd(static_cast<int64_t>(k))))
                            .first<kArchiveEntryRecordSize>();
    if (!decodeArchiveEntry(record, image.directory[k])) return std::nullopt;
  }
  image.data.assign(file.begin() + dataStart, file.end());
  if (!hasRewritableLayout(image)) return std::nullopt;
  return image;
}

// Gaps pass, overlaps fail. With the directory ending at 200 and 100 data bytes, entries at 200
// (size 40) and 250 (size 50) pass, but a second entry at 230 fails because the next free position
// is 240. The end is summed in 64 bits, so large fields cannot wrap it.
bool hasRewritableLayout(const ArchiveImage& image) {
  int64_t nextFree = directoryEnd(image);
  const int64_t dataEnd = nextFree + static_cast<int64_t>(image.data.size());
  for (const ArchiveEntry& entry : image.directory) {
    const int64_t end = static_cast<int64_t>(entry.dataOffset) + entry.size;
    if (entry.dataOffset < nextFree || entry.size < 0 || end > dataEnd) return false;
    nextFree = end;
  }
  return true;
}

std::span<const uint8_t> storedEntryBytes(const ArchiveImage& image, size_t k) {
  return std::span(image.data).subspan(static_cast<size_t>(dataIndexOf(image, k)),
                                       static_cast<size_t>(image.directory[k].size));
}

std::vector<uint8_t> plainEntryBytes(const ArchiveImage& image, size_t k) {
  const std::span<const uint8_t> stored = storedEntryBytes(image, k);
  std::vector<uint8_t> plain(stored.begin(), stored.end());
  if (image.directory[k].scrambledFlag) unscrambleBytes(plain);
  return plain;
}

bool appendImageEntry(ArchiveImage& image, ArchiveEntry entry, std::span<const uint8_t> stored) {
  if (!fitsArchiveSize(imageLength(image) + kRecordSize + static_cast<int64_t>(stored.size()))) return false;
  for (ArchiveEntry& earlier : image.directory) moveDataOffset(earlier, kRecordSize);
  // directoryEnd still counts the old records here, so the new one's size is added by hand.
  // `stored` must not view this image's data, which the insert below may reallocate.
  entry.dataOffset = static_cast<int32_t>(directoryEnd(image) + static_cast<int64_t>(image.data.size()) + kRecordSize);
  entry.size = static_cast<int32_t>(stored.size());
  image.directory.push_back(std::move(entry));
  image.data.insert(image.data.end(), stored.begin(), stored.end());
  return true;
}

bool appendPlainEntry(ArchiveImage& image, std::string_view name, std::span<const uint8_t> bytes) {
  ArchiveEntry entry;
  entry.entryName = name;
  entry.secondName = name;
  entry.checksum = archiveChecksum(bytes);
  return appendImageEntry(image, std::move(entry), bytes);
}

// An old size of 100 and a new one of 130 give a change of 30, added to each later offset; the
// record count stays, so earlier entries do not move. `stored` must not view the image's data,
// because the erase shifts those bytes before they are copied.
bool replaceImageEntry(ArchiveImage& image, size_t k, ArchiveEntry entry, std::span<const uint8_t> stored) {
  const ArchiveEntry& old = image.directory[k];
  const auto change = static_cast<int64_t>(stored.size()) - old.size;
  if (!fitsArchiveSize(imageLength(image) + change)) return false;
  const std::ptrdiff_t at = dataIndexOf(image, k);
  image.data.erase(image.data.begin() + at, image.data.begin() + at + old.size);
  image.data.insert(image.data.begin() + at, stored.begin(), stored.end());
  // `old` refers to the record that the move below overwrites, so its offset is carried over
  // first.
  entry.dataOffset = old.dataOffset;
  entry.size = static_cast<int32_t>(stored.size());
  image.directory[k] = std::move(entry);
  for (size_t later = k + 1; later < image.directory.size(); ++later) moveDataOffset(image.directory[later], change);
  return true;
}

std::optional<size_t> lastEntryMadeFrom(const ArchiveImage& image, std::string_view sourcePath) {
  return lastEntryWhose(image, &ArchiveEntry::secondName, sourcePath);
}

std::optional<size_t> lastEntryNamed(const ArchiveImage& image, std::string_view name) {
  return lastEntryWhose(image, &ArchiveEntry::entryName, name);
}

void removeImageEntry(ArchiveImage& image, size_t k) {
  const std::ptrdiff_t at = dataIndexOf(image, k);
  const int32_t size = image.directory[k].size;
  image.data.erase(image.data.begin() + at, image.data.begin() + at + size);
  // Losing a record pulls the data back by one record's size, and entries after k also close the
  // gap its bytes leave. If entry k held 50 bytes, earlier offsets drop by the record size and
  // later ones by that plus 50.
  for (size_t j = 0; j < image.directory.size(); ++j) {
    moveDataOffset(image.directory[j], j < k ? -kRecordSize : -kRecordSize - size);
  }
  image.directory.erase(image.directory.begin() + static_cast<std::ptrdiff_t>(k));
}

// The header is written as given, so it must match the image; take it from imageHeader after the
// last edit.
std::vector<uint8_t> archiveFileBytes(const ArchiveHeader& header, const ArchiveImage& image) {
  std::vector<uint8_t> bytes;
  bytes.reserve(static_cast<size_t>(directoryEnd(image)) + image.data.size());
  const ArchiveHeaderBytes headerBytes = encodeArchiveHeader(header);
  bytes.insert(bytes.end(), headerBytes.begin(), headerBytes.end());
  for (const ArchiveEntry& entry : image.directory) {
    const ArchiveEntryBytes record = encodeArchiveEntry(entry);
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  bytes.insert(bytes.end(), image.data.begin(), image.data.end());
  return bytes;
}

ArchiveHeader imageHeader(const ArchiveImage& image) {
  return ArchiveHeader{.entryCount = static_cast<int32_t>(image.directory.size()),
                       .fileSize = static_cast<int32_t>(imageLength(image))};
}

}  // namespace vostrel
