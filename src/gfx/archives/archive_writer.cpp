#include "gfx/archives/archive_set.h"

#include <algorithm>
#include <limits>

#include "gfx/archives/archive_checksum.h"
#include "gfx/archives/archive_image.h"
#include "gfx/archives/scramble_tables.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "platform/files/whole_file.h"

namespace vostrel {

namespace {

// The file name and extension of a path, folders dropped.
std::string_view fileNameOf(std::string_view path) {
  const size_t separator = path.find_last_of("\\/:");
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

}  // namespace

bool PictureArchiveSet::createArchiveFile(std::string_view archiveName) {
  const std::lock_guard lock(mutex_);
  const std::optional<std::string> path = archivePath(gameFolder_, archiveName);
  const ArchiveHeaderBytes header = encodeArchiveHeader(ArchiveHeader{});
  // Made whole under a name no file holds, so an existing file is never replaced.
  if (!path || !platform::createWholeFile(*path, header)) {
    setError(kArchiveErrorNotOpen);
    return false;
  }
  return true;
}

bool PictureArchiveSet::addArchiveEntry(std::string_view archiveName, std::string_view sourcePath, int32_t kind,
                                        uint8_t checksumFlag, uint8_t scrambledFlag) {
  const std::lock_guard lock(mutex_);
  // The new record as far as the arguments make it; the file fills in the rest.
  ArchiveEntry entry;
  entry.entryName = fileNameOf(sourcePath);
  entry.secondName = sourcePath;
  entry.kind = kind;
  entry.checksumFlag = checksumFlag;
  entry.scrambledFlag = scrambledFlag;
  return rewriteArchive(archiveName, [&](ArchiveImage& image) { return addOrReplaceEntry(image, std::move(entry)); });
}

bool PictureArchiveSet::deleteArchiveEntry(std::string_view archiveName, std::string_view entryName) {
  const std::lock_guard lock(mutex_);
  return rewriteArchive(archiveName, [&](ArchiveImage& image) { return removeEntry(image, entryName); });
}

bool PictureArchiveSet::rewriteArchive(std::string_view archiveName,
                                       const std::function<bool(ArchiveImage& image)>& change) {
  const std::optional<std::string> path = archivePath(gameFolder_, archiveName);
  if (!path || !platform::isFile(*path)) {
    setError(kArchiveErrorNotOpen);
    return false;
  }
  if (slotOfArchive(archiveName) >= 0) {
    setError(kArchiveErrorAlreadyOpen);
    return false;
  }
  const int32_t slot = openArchive(archiveName, 1);
  if (slot < 0) return false;
  const bool rewritten = rewriteArchiveFile(*path, change);
  closeArchiveSlot(slot);
  return rewritten;
}

bool PictureArchiveSet::rewriteArchiveFile(const std::string& path,
                                           const std::function<bool(ArchiveImage& image)>& change) {
  const std::optional<std::vector<uint8_t>> file =
      platform::readWholeHostFile(platform::toHostPath(path), std::numeric_limits<int32_t>::max());
  if (!file) {
    setError(kArchiveErrorNotOpen);
    return false;
  }
  // An archive whose entries do not lie one after another inside it cannot be
  // rewritten without moving some entry's bytes: it is refused, untouched.
  int32_t layoutError = 0;
  std::optional<ArchiveImage> image = decodeArchiveFile(*file, layoutError);
  if (!image) {
    setError(layoutError);
    return false;
  }
  if (!change(*image)) return false;
  // The new archive is written beside the old one and takes its place whole,
  // so a write that fails part-way leaves the old archive as it was.
  const ArchiveHeader header = imageHeader(*image);
  if (!platform::writeWholeFile(path, archiveFileBytes(header, *image)) ||
      platform::fileSize(path) != header.fileSize) {
    setError(kArchiveErrorSizeMismatch);
    return false;
  }
  return true;
}

bool PictureArchiveSet::addOrReplaceEntry(ArchiveImage& image, ArchiveEntry entry) {
  const std::string& sourcePath = entry.secondName;
  // Read to its end: some files report a size of 0 and hold more.
  std::optional<std::vector<uint8_t>> stored =
      fitsArchiveNameField(sourcePath)
          ? platform::readWholeHostFile(platform::toHostPath(sourcePath), std::numeric_limits<int32_t>::max())
          : std::nullopt;
  if (!stored) {
    setError(kArchiveErrorNotOpen);
    return false;
  }
  if (entry.scrambledFlag) scrambleBytes(*stored);
  // Always stored; the flag only decides whether readers verify it.
  entry.checksum = archiveChecksum(*stored);
  const std::optional<size_t> k = lastEntryMadeFrom(image, sourcePath);
  const bool taken = k ? replaceImageEntry(image, *k, std::move(entry), *stored)
                       : appendImageEntry(image, std::move(entry), *stored);
  // A source that would take the archive past the format's 32-bit sizes cannot be taken in.
  if (!taken) setError(kArchiveErrorNotOpen);
  return taken;
}

bool PictureArchiveSet::removeEntry(ArchiveImage& image, std::string_view entryName) {
  const std::optional<size_t> k = lastEntryNamed(image, entryName);
  if (!k) {
    setError(kArchiveErrorNoSuchEntry);
    return false;
  }
  removeImageEntry(image, *k);
  return true;
}

bool PictureArchiveSet::setArchiveEntryChecksumFlag(int32_t stream, uint8_t flag) {
  const std::lock_guard lock(mutex_);
  ArchiveStream* open = requireStream(stream);
  if (open == nullptr) return false;
  ArchiveSlot& slot = slots_[open->archiveSlot];
  // The stream's own record. Another record made from the same source (only a
  // hand-made archive has one) keeps its own facts.
  std::vector<ArchiveEntry>& directory = slot.directory;
  const auto k = static_cast<size_t>(open->entryIndex);
  if (flag && !verifyArchiveStreamChecksum(stream)) {
    setError(kArchiveErrorChecksum);
    return false;
  }
  const std::optional<std::string> path = archivePath(slot.folder, slot.name);
  std::optional<std::vector<uint8_t>> file =
      path ? platform::readWholeHostFile(platform::toHostPath(*path), std::numeric_limits<int32_t>::max())
           : std::nullopt;
  const auto recordAt = static_cast<size_t>(archiveDirectoryEnd(static_cast<int64_t>(k)));
  if (!file || file->size() < recordAt + kArchiveEntryRecordSize) {
    setError(kArchiveErrorNotOpen);
    return false;
  }
  ArchiveEntry record = directory[k];
  record.checksumFlag = flag;
  const ArchiveEntryBytes bytes = encodeArchiveEntry(record);
  std::copy(bytes.begin(), bytes.end(), file->begin() + static_cast<std::ptrdiff_t>(recordAt));
  // Even one record goes in through a whole new file: a torn write would
  // leave a directory record no reader accepts.
  if (!platform::writeWholeFile(*path, *file)) {
    setError(kArchiveErrorNotOpen);
    return false;
  }
  open->checksumFlag = flag;
  directory[k].checksumFlag = flag;
  followRewrittenArchive(open->archiveSlot, *path);
  return true;
}

void PictureArchiveSet::followRewrittenArchive(int32_t slot, const std::string& path) {
  // Streams held the replaced file; each moves to the new one at its position.
  for (ArchiveStream& stream : streams_) {
    if (!stream.open || stream.archiveSlot != slot) continue;
    const int64_t position = stream.file.tell();
    platform::File file;
    if (file.open(path, platform::FileMode::Read) && file.seek(position, platform::SeekOrigin::Begin)) {
      stream.file = std::move(file);
    }
  }
}

}  // namespace vostrel
