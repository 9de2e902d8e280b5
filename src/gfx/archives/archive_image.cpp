#include "gfx/archives/archive_image.h"

#include <utility>

#include "gfx/archives/archive_checksum.h"

namespace vostrel {

namespace {

constexpr auto kRecordSize = static_cast<int64_t>(kArchiveEntryRecordSize);

int64_t directoryEnd(const ArchiveImage& image) {
  return archiveDirectoryEnd(static_cast<int64_t>(image.directory.size()));
}

// Where entry k's bytes start within the image's data.
std::ptrdiff_t dataIndexOf(const ArchiveImage& image, size_t k) {
  return static_cast<std::ptrdiff_t>(image.directory[k].dataOffset - directoryEnd(image));
}

void moveDataOffset(ArchiveEntry& entry, int64_t distance) {
  entry.dataOffset = static_cast<int32_t>(entry.dataOffset + distance);
}

}  // namespace

std::optional<ArchiveImage> readArchiveImage(platform::File& file, std::vector<ArchiveEntry> directory,
                                             int32_t fileSize) {
  ArchiveImage image;
  image.directory = std::move(directory);
  const int64_t dataStart = directoryEnd(image);
  if (fileSize < dataStart || fileSize > file.size() || !file.seek(dataStart, platform::SeekOrigin::Begin)) {
    return std::nullopt;
  }
  image.data.resize(static_cast<size_t>(fileSize - dataStart));
  if (file.read(image.data.data(), image.data.size()) != image.data.size()) return std::nullopt;
  return image;
}

bool holdsEntryData(const ArchiveImage& image, size_t k) {
  const ArchiveEntry& entry = image.directory[k];
  const int64_t dataStart = directoryEnd(image);
  return entry.dataOffset >= dataStart && entry.size >= 0 &&
         static_cast<int64_t>(entry.dataOffset) + entry.size <= dataStart + static_cast<int64_t>(image.data.size());
}

void appendImageEntry(ArchiveImage& image, ArchiveEntry entry, std::span<const uint8_t> stored) {
  for (ArchiveEntry& earlier : image.directory) moveDataOffset(earlier, kRecordSize);
  entry.dataOffset = static_cast<int32_t>(directoryEnd(image) + static_cast<int64_t>(image.data.size()) + kRecordSize);
  entry.size = static_cast<int32_t>(stored.size());
  image.directory.push_back(std::move(entry));
  image.data.insert(image.data.end(), stored.begin(), stored.end());
}

void appendPlainEntry(ArchiveImage& image, std::string_view name, std::span<const uint8_t> bytes) {
  ArchiveEntry entry;
  entry.entryName = name;
  entry.secondName = name;
  entry.checksum = archiveChecksum(bytes);
  appendImageEntry(image, std::move(entry), bytes);
}

void replaceImageEntry(ArchiveImage& image, size_t k, ArchiveEntry entry, std::span<const uint8_t> stored) {
  const ArchiveEntry& old = image.directory[k];
  const std::ptrdiff_t at = dataIndexOf(image, k);
  const auto change = static_cast<int64_t>(stored.size()) - old.size;
  image.data.erase(image.data.begin() + at, image.data.begin() + at + old.size);
  image.data.insert(image.data.begin() + at, stored.begin(), stored.end());
  entry.dataOffset = old.dataOffset;
  entry.size = static_cast<int32_t>(stored.size());
  image.directory[k] = std::move(entry);
  for (size_t later = k + 1; later < image.directory.size(); ++later) moveDataOffset(image.directory[later], change);
}

void removeImageEntry(ArchiveImage& image, size_t k) {
  const std::ptrdiff_t at = dataIndexOf(image, k);
  const int32_t size = image.directory[k].size;
  image.data.erase(image.data.begin() + at, image.data.begin() + at + size);
  for (size_t j = 0; j < image.directory.size(); ++j) {
    moveDataOffset(image.directory[j], j < k ? -kRecordSize : -kRecordSize - size);
  }
  image.directory.erase(image.directory.begin() + static_cast<std::ptrdiff_t>(k));
}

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
                       .fileSize = static_cast<int32_t>(directoryEnd(image) + static_cast<int64_t>(image.data.size()))};
}

}  // namespace vostrel
