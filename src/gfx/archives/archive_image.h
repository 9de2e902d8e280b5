#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "gfx/archives/picture_archive_format.h"
#include "platform/file.h"

namespace vostrel {

// An archive as the writers rearrange it: its directory and the bytes from
// the directory's end to the recorded file size. Data offsets stay positions
// in the whole file.
struct ArchiveImage {
  std::vector<ArchiveEntry> directory;
  std::vector<uint8_t> data;
};

// Reads the data behind `directory` up to the recorded `fileSize`; nothing
// when that size does not lie between the directory's end and the file's length.
std::optional<ArchiveImage> readArchiveImage(platform::File& file, std::vector<ArchiveEntry> directory,
                                             int32_t fileSize);

// Whether entry k's bytes lie inside the image's data.
bool holdsEntryData(const ArchiveImage& image, size_t k);

// Appends an entry and its stored bytes; the directory grows by one record,
// so every earlier entry's data moves by one record's size.
void appendImageEntry(ArchiveImage& image, ArchiveEntry entry, std::span<const uint8_t> stored);
// Puts `entry` and its stored bytes in the place of entry k, at entry k's
// data offset; the entries after k move by the change in size.
void replaceImageEntry(ArchiveImage& image, size_t k, ArchiveEntry entry, std::span<const uint8_t> stored);
// Appends `bytes` stored plainly under `name` (also its second name), with
// its checksum recorded but not to be verified: as the writers add a file of
// that name.
void appendPlainEntry(ArchiveImage& image, std::string_view name, std::span<const uint8_t> bytes);

// Removes entry k, its record and its bytes.
void removeImageEntry(ArchiveImage& image, size_t k);

// The whole file: header, directory, data.
std::vector<uint8_t> archiveFileBytes(const ArchiveHeader& header, const ArchiveImage& image);

// The header that describes the image as it stands: its entries and its size.
ArchiveHeader imageHeader(const ArchiveImage& image);

}  // namespace vostrel
