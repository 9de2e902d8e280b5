/*
 * Reads archive entries in two ways: through numbered streams that can be sought and read in
 * parts, or whole into a buffer of the caller's. Both start in openEntryFile, which finds the
 * directory record and opens a separate handle at the entry's first byte. A stream then keeps its
 * own copy of the record's facts, and its number is the index of its record in streams_. The
 * public methods lock mutex_ and some call each other, so it must allow the same thread to lock it
 * again; openEntryFile and readPlain take no lock and rely on their caller's.
 */
#include "gfx/archives/archive_stream.h"

#include <algorithm>
#include <limits>

#include "gfx/archives/archive_checksum.h"
#include "gfx/archives/archive_set.h"
#include "gfx/archives/scramble_tables.h"

namespace vostrel {

// One lock spans the lookup and the open, so the slot cannot be closed or reused between them.
int32_t PictureArchiveSet::openArchiveEntry(std::string_view archiveName, std::string_view entryName) {
  const std::lock_guard lock(mutex_);
  const int32_t slot = findArchive(archiveName);
  return slot < 0 ? -1 : openArchiveEntryInSlot(slot, entryName);
}

int32_t PictureArchiveSet::openArchiveEntryInSlot(int32_t slot, std::string_view entryName) {
  const std::lock_guard lock(mutex_);
  const ArchiveSlot* archive = openSlotAt(slot);
  if (archive == nullptr) {
    setError(kArchiveErrorNotOpen);
    return -1;
  }
  // A free record is sought before any file is opened but filled only at the end, so each failure
  // on the way leaves it free.
  const auto freeStream =
      std::find_if(streams_.begin(), streams_.end(), [](const ArchiveStream& stream) { return !stream.open; });
  if (freeStream == streams_.end()) {
    setError(kArchiveErrorNoFreeSlot);
    return -1;
  }
  EntryFile opened = openEntryFile(slot, entryName);
  const ArchiveEntry* entry = opened.entry;
  if (entry == nullptr) return -1;
  platform::File& file = opened.file;
  // Verifying reads the entry through; the stream starts at its first byte again.
  if (entry->checksumFlag) {
    // The checksum covers the bytes as stored, still scrambled, because the writer scrambles
    // before it sums.
    if (!verifyArchiveChecksum(file, entry->size, entry->checksum)) {
      setError(kArchiveErrorChecksum);
      return -1;
    }
    file.seek(entry->dataOffset, platform::SeekOrigin::Begin);
  }

  *freeStream = ArchiveStream{
      .open = 1,
      .entryIndex = static_cast<int32_t>(entry - archive->directory.data()),
      .archiveSlot = slot,
      .dataOffset = entry->dataOffset,
      .kind = entry->kind,
      .size = entry->size,
      .checksum = entry->checksum,
      .checksumFlag = entry->checksumFlag,
      .scrambledFlag = entry->scrambledFlag,
      .file = std::move(file),
  };
  // Stream 0 is valid; only a negative result means failure.
  return static_cast<int32_t>(freeStream - streams_.begin());
}

// The returned entry points into the slot's directory, so it holds only while the caller keeps the
// lock and leaves that directory alone. A null entry means failure.
PictureArchiveSet::EntryFile PictureArchiveSet::openEntryFile(int32_t slot, std::string_view entryName) {
  const ArchiveSlot* archive = openSlotAt(slot);
  if (archive == nullptr) {
    setError(kArchiveErrorNotOpen);
    return {};
  }
  const ArchiveEntry* entry = entryOfSlot(slot, entryName);
  if (entry == nullptr) return {};
  // The archive may have gone since its directory was read.
  platform::File file;
  const std::optional<std::string> path = archivePath(archive->folder, archive->name);
  if (!path || !file.open(*path, platform::FileMode::Read) ||
      !file.seek(entry->dataOffset, platform::SeekOrigin::Begin)) {
    setError(kArchiveErrorNotOpen);
    return {};
  }
  return {.entry = entry, .file = std::move(file)};
}

// Uses no stream record, so it works even when all of them are taken. The buffer must be exactly
// the entry's size. After a short read or a checksum failure it holds whatever was read, not yet
// unscrambled.
bool PictureArchiveSet::readWholeArchiveEntry(std::string_view archiveName, std::string_view entryName,
                                              std::span<uint8_t> bytes) {
  const std::lock_guard lock(mutex_);
  const int32_t slot = findArchive(archiveName);
  if (slot < 0) return false;
  EntryFile opened = openEntryFile(slot, entryName);
  const ArchiveEntry* entry = opened.entry;
  if (entry == nullptr) return false;
  if (bytes.size() != static_cast<size_t>(entry->size)) {
    setError(kArchiveErrorSizeMismatch);
    return false;
  }
  // Each block is summed while it is still in the cache; whole words a
  // block, so that the blocks' values combine. A block is as large as a
  // core's cache holds, as every read is a system call, and on a virtual
  // machine a picture's sixteen reads of 64 KB cost more than copying it.
  constexpr size_t kWholeReadBlock = 1024 * 1024;
  uint32_t checksum = 0;
  size_t done = 0;
  // An entry of 2,621,440 bytes is read as two blocks of 1,048,576 and one of 524,288.
  while (done < bytes.size()) {
    const std::span<uint8_t> block = bytes.subspan(done, std::min(kWholeReadBlock, bytes.size() - done));
    const size_t got = opened.file.read(block.data(), block.size());
    if (entry->checksumFlag) checksum ^= archiveChecksum(block.first(got));
    done += got;
    if (got < block.size()) break;
  }
  // Tested before the checksum, so an archive file that ends early is reported as a short read and
  // not as a mismatch.
  if (done != bytes.size()) {
    setError(kArchiveErrorShortRead);
    return false;
  }
  if (entry->checksumFlag && checksum != entry->checksum) {
    setError(kArchiveErrorChecksum);
    return false;
  }
  // Has to follow the checksum, which is over the scrambled bytes.
  if (entry->scrambledFlag) unscrambleBytes(bytes);
  return true;
}

// Takes and returns positions in the archive file, not in the entry. With dataOffset 560 and size
// 100, a distance of 10 gives 570 from the start and 650 from the end, where a positive distance
// moves backwards. The target may lie outside the entry; readArchiveStream checks the end.
int32_t PictureArchiveSet::seekArchiveStream(int32_t stream, int32_t distance, int32_t origin) {
  const std::lock_guard lock(mutex_);
  ArchiveStream* open = requireStream(stream);
  if (open == nullptr) return -1;
  // 64 bits wide, so that an offset plus a distance cannot overflow before the range check.
  int64_t target = 0;
  switch (origin) {
    case kSeekFromEntryStart: target = static_cast<int64_t>(open->dataOffset) + distance; break;
    case kSeekFromCurrent: target = open->file.tell() + distance; break;
    case kSeekBackFromEntryEnd: target = archiveStreamEnd(*open) - distance; break;
    default: setError(kArchiveErrorBadSeekOrigin); return -1;
  }
  // Positions are 32-bit; one the file cannot take leaves the position.
  if (target < 0 || target > std::numeric_limits<int32_t>::max() ||
      !open->file.seek(target, platform::SeekOrigin::Begin)) {
    return -1;
  }
  return static_cast<int32_t>(target);
}

// A request that passes the entry's end is refused whole, not shortened, and the position stays.
// For an entry ending at 660 with the position at 650, 10 bytes are read, while 11 give a zeroed
// buffer and -2.
int32_t PictureArchiveSet::readArchiveStream(int32_t stream, std::span<uint8_t> buffer) {
  const std::lock_guard lock(mutex_);
  ArchiveStream* open = requireStream(stream);
  if (open == nullptr) return -1;
  // A position before the entry is allowed: it reads the archive's bytes there.
  const int64_t room = archiveStreamEnd(*open) - open->file.tell();
  // The sign is tested first: a negative room cast to unsigned would be huge and let the read
  // through.
  if (room < 0 || buffer.size() > static_cast<uint64_t>(room)) {
    std::fill(buffer.begin(), buffer.end(), uint8_t{0});
    setError(kArchiveErrorPastEnd);
    return kArchiveErrorPastEnd;
  }
  // Only what the read leaves is zeroed: a picture-sized buffer is not
  // written twice.
  const size_t got = readPlain(*open, buffer);
  std::fill(buffer.begin() + static_cast<ptrdiff_t>(got), buffer.end(), uint8_t{0});
  return static_cast<int32_t>(got);
}

// Each byte is unscrambled on its own, so a read may start anywhere in the entry. The caller has
// already checked the bounds.
size_t PictureArchiveSet::readPlain(ArchiveStream& stream, std::span<uint8_t> buffer) {
  const size_t got = stream.file.read(buffer.data(), buffer.size());
  if (stream.scrambledFlag) unscrambleBytes(buffer.first(got));
  return got;
}

int32_t PictureArchiveSet::getArchiveStreamSize(int32_t stream) {
  const std::lock_guard lock(mutex_);
  const ArchiveStream* open = requireStream(stream);
  if (open == nullptr) return -1;
  return open->size;
}

int32_t PictureArchiveSet::getArchiveStreamKind(int32_t stream) {
  const std::lock_guard lock(mutex_);
  const ArchiveStream* open = requireStream(stream);
  if (open == nullptr) return -1;
  return open->kind;
}

// Returns true even when the number names no open stream. Resetting the record clears its open
// flag, so a later open may hand out the same number.
bool PictureArchiveSet::closeArchiveStream(int32_t stream) {
  const std::lock_guard lock(mutex_);
  ArchiveStream* open = openStreamAt(stream);
  if (open != nullptr) *open = ArchiveStream{};
  return true;
}

// Verifies whatever the stream's checksumFlag says. It reads through the stream's own handle, so
// the position is saved and put back for a caller that is part-way through. A mismatch sets no
// error code here; the caller decides.
bool PictureArchiveSet::verifyArchiveStreamChecksum(int32_t stream) {
  const std::lock_guard lock(mutex_);
  ArchiveStream* open = requireStream(stream);
  if (open == nullptr) return false;
  const int64_t position = open->file.tell();
  open->file.seek(open->dataOffset, platform::SeekOrigin::Begin);
  const bool matches = verifyArchiveChecksum(open->file, open->size, open->checksum);
  open->file.seek(position, platform::SeekOrigin::Begin);
  return matches;
}

}  // namespace vostrel
