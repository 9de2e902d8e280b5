#include "gfx/archives/archive_set.h"

#include <limits>

#include "gfx/archives/archive_checksum.h"
#include "gfx/archives/archive_image.h"
#include "gfx/archives/scramble_tables.h"
#include "platform/file_system.h"
#include "platform/name_order.h"

namespace vostrel {

namespace {

constexpr auto kRecordSize = static_cast<int64_t>(kArchiveEntryRecordSize);

// The file name and extension of a path, folders dropped.
std::string_view fileNameOf(std::string_view path) {
  const size_t separator = path.find_last_of("\\/:");
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

// The last entry whose name field `field` equals `name`, or -1.
int64_t lastEntryNamed(const std::vector<ArchiveEntry>& directory, std::string_view name,
                       std::string ArchiveEntry::*field) {
  for (size_t k = directory.size(); k-- > 0;) {
    if (platform::equalIgnoringCase(directory[k].*field, name)) return static_cast<int64_t>(k);
  }
  return -1;
}

// Writes the whole archive over the file from its start, with the header
// that describes the image, and drops whatever lay beyond. True when every
// byte was written and the file is as long as its header says.
bool writeArchiveFile(platform::File& archive, const std::string& path, const ArchiveImage& image) {
  const ArchiveHeader header = imageHeader(image);
  const std::vector<uint8_t> bytes = archiveFileBytes(header, image);
  const bool written =
      archive.seek(0, platform::SeekOrigin::Begin) && archive.write(bytes.data(), bytes.size()) == bytes.size();
  archive.close();
  return written && platform::truncateFile(path, static_cast<int64_t>(bytes.size())) &&
         platform::fileSize(path) == header.fileSize;
}

bool fitsArchive(int64_t length) { return length >= 0 && length <= std::numeric_limits<int32_t>::max(); }

}  // namespace

bool PictureArchiveSet::createArchiveFile(std::string_view archiveName) {
  const std::lock_guard lock(mutex_);
  const std::optional<std::string> path = archivePath(gameFolder_, archiveName);
  platform::File file;
  if (!path || platform::isFile(*path) || platform::isFolder(*path) ||
      !file.open(*path, platform::FileMode::Write)) {
    setError(kArchiveErrorNotOpen);
    return false;
  }
  const ArchiveHeaderBytes header = encodeArchiveHeader(ArchiveHeader{});
  if (file.write(header.data(), header.size()) != header.size()) {
    setError(kArchiveErrorNoMemory);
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
  return rewriteArchive(archiveName, [&](const std::string& path, const ArchiveSlot& slot) {
    return addOrReplaceEntry(path, slot, std::move(entry));
  });
}

bool PictureArchiveSet::deleteArchiveEntry(std::string_view archiveName, std::string_view entryName) {
  const std::lock_guard lock(mutex_);
  return rewriteArchive(archiveName, [&](const std::string& path, const ArchiveSlot& slot) {
    return removeEntry(path, slot, entryName);
  });
}

bool PictureArchiveSet::rewriteArchive(
    std::string_view archiveName,
    const std::function<bool(const std::string& path, const ArchiveSlot& slot)>& rewrite) {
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
  const bool rewritten = rewrite(*path, slots_[slot]);
  closeArchiveSlot(slot);
  return rewritten;
}

bool PictureArchiveSet::addOrReplaceEntry(const std::string& path, const ArchiveSlot& slot, ArchiveEntry entry) {
  const std::string& sourcePath = entry.secondName;
  platform::File source;
  platform::File archive;
  if (!fitsArchiveNameField(sourcePath) || !source.open(sourcePath, platform::FileMode::Read) ||
      !archive.open(path, platform::FileMode::Update)) {
    setError(kArchiveErrorNotOpen);
    return false;
  }
  const int64_t sourceLength = source.size();
  const int64_t k = lastEntryNamed(slot.directory, sourcePath, &ArchiveEntry::secondName);
  const int64_t newFileSize =
      sourceLength + slot.fileSize + (k < 0 ? kRecordSize : -slot.directory[static_cast<size_t>(k)].size);
  // A source too large for the format's 32-bit sizes cannot be taken in.
  if (!fitsArchive(sourceLength) || !fitsArchive(newFileSize)) {
    setError(kArchiveErrorNotOpen);
    return false;
  }
  std::optional<ArchiveImage> image = readArchiveImage(archive, slot.directory, slot.fileSize);
  if (!image || (k >= 0 && !holdsEntryData(*image, static_cast<size_t>(k)))) {
    setError(kArchiveErrorShortRead);
    return false;
  }
  const std::optional<std::vector<uint8_t>> stored =
      storedBytesOf(source, sourcePath, static_cast<int32_t>(sourceLength), entry.scrambledFlag);
  if (!stored) return false;
  // Always stored; the flag only decides whether readers verify it.
  entry.checksum = archiveChecksum(*stored);
  if (k < 0) {
    appendImageEntry(*image, std::move(entry), *stored);
  } else {
    replaceImageEntry(*image, static_cast<size_t>(k), std::move(entry), *stored);
  }
  if (!writeArchiveFile(archive, path, *image)) {
    setError(kArchiveErrorSizeMismatch);
    return false;
  }
  return true;
}

bool PictureArchiveSet::removeEntry(const std::string& path, const ArchiveSlot& slot, std::string_view entryName) {
  const int64_t k = lastEntryNamed(slot.directory, entryName, &ArchiveEntry::entryName);
  if (k < 0) {
    setError(kArchiveErrorNoSuchEntry);
    return false;
  }
  platform::File archive;
  if (!archive.open(path, platform::FileMode::Update)) {
    setError(kArchiveErrorNotOpen);
    return false;
  }
  std::optional<ArchiveImage> image = readArchiveImage(archive, slot.directory, slot.fileSize);
  if (!image || !holdsEntryData(*image, static_cast<size_t>(k))) {
    setError(kArchiveErrorShortRead);
    return false;
  }
  removeImageEntry(*image, static_cast<size_t>(k));
  return writeArchiveFile(archive, path, *image);
}

std::optional<std::vector<uint8_t>> PictureArchiveSet::storedBytesOf(platform::File& source,
                                                                     std::string_view sourcePath, int32_t length,
                                                                     uint8_t scrambledFlag) {
  std::vector<uint8_t> bytes(static_cast<size_t>(length));
  if (!scrambledFlag) {
    if (source.read(bytes.data(), bytes.size()) == bytes.size()) return bytes;
    setError(kArchiveErrorShortRead);
    return std::nullopt;
  }
  if (!scrambleFileToTemp(sourcePath, length)) return std::nullopt;
  platform::File temporary;
  const bool opened = temporary.open(kArchiveTempFileName, platform::FileMode::Read);
  const bool complete = opened && temporary.read(bytes.data(), bytes.size()) == bytes.size();
  temporary.close();
  platform::deleteFile(kArchiveTempFileName);
  if (complete) return bytes;
  setError(opened ? kArchiveErrorShortRead : kArchiveErrorNotOpen);
  return std::nullopt;
}

bool PictureArchiveSet::scrambleFileToTemp(std::string_view filePath, int32_t length) {
  const std::lock_guard lock(mutex_);
  platform::File source;
  if (!source.open(filePath, platform::FileMode::Read)) {
    setError(kArchiveErrorNotOpen);
    return false;
  }
  if (length < 0 || length > source.size()) {
    setError(kArchiveErrorShortRead);
    return false;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(length));
  if (source.read(bytes.data(), bytes.size()) != bytes.size()) {
    setError(kArchiveErrorShortRead);
    return false;
  }
  scrambleBytes(bytes);

  // A file left over from an earlier run is not overwritten.
  platform::File temporary;
  if (platform::isFile(kArchiveTempFileName) || platform::isFolder(kArchiveTempFileName) ||
      !temporary.open(kArchiveTempFileName, platform::FileMode::Write)) {
    setError(kArchiveErrorNotOpen);
    return false;
  }
  if (temporary.write(bytes.data(), bytes.size()) != bytes.size()) {
    temporary.close();
    platform::deleteFile(kArchiveTempFileName);
    setError(kArchiveErrorShortRead);
    return false;
  }
  return true;
}

bool PictureArchiveSet::setArchiveEntryChecksumFlag(int32_t stream, uint8_t flag) {
  const std::lock_guard lock(mutex_);
  ArchiveStream* open = requireStream(stream);
  if (open == nullptr) return false;
  ArchiveSlot& slot = slots_[open->archiveSlot];
  // The last entry of the stream's second name; the stream's own entry is one.
  std::vector<ArchiveEntry>& directory = slot.directory;
  const std::string& secondName = directory[static_cast<size_t>(open->entryIndex)].secondName;
  const auto k = static_cast<size_t>(lastEntryNamed(directory, secondName, &ArchiveEntry::secondName));
  if (flag && !verifyArchiveStreamChecksum(stream)) {
    setError(kArchiveErrorChecksum);
    return false;
  }
  const std::optional<std::string> path = archivePath(slot.folder, slot.name);
  platform::File archive;
  if (!path || !archive.open(*path, platform::FileMode::Update)) {
    setError(kArchiveErrorNotOpen);
    return false;
  }
  ArchiveEntry record = directory[k];
  record.dataOffset = open->dataOffset;
  record.size = open->size;
  record.kind = open->kind;
  record.checksum = open->checksum;
  record.checksumFlag = flag;
  record.scrambledFlag = open->scrambledFlag;
  const ArchiveEntryBytes bytes = encodeArchiveEntry(record);
  if (!archive.seek(archiveDirectoryEnd(static_cast<int64_t>(k)), platform::SeekOrigin::Begin) ||
      archive.write(bytes.data(), bytes.size()) != bytes.size()) {
    setError(kArchiveErrorNotOpen);
    return false;
  }
  open->checksumFlag = flag;
  directory[k].checksumFlag = flag;
  return true;
}

}  // namespace vostrel
