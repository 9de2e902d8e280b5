#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "gfx/archives/picture_archive_format.h"

namespace vostrel {

// An archive as the writers rearrange it: its directory and the bytes from
// the directory's end to the recorded file size. Data offsets stay positions
// in the whole file.
struct ArchiveImage {
  std::vector<ArchiveEntry> directory;
  std::vector<uint8_t> data;
};

// Decodes a whole archive file held in memory. Fails, with the archive error
// code in `error`, when the header or a directory record is cut short or a
// name field has no end (3008), the tag is not the archive tag (3009), the
// header's file size is not the file's length (3016), or the entries do not
// lie inside the data one after another in directory order (3008): only an
// archive laid out so can be rewritten without moving another entry's bytes.
std::optional<ArchiveImage> decodeArchiveFile(std::span<const uint8_t> file, int32_t& error);

// Whether every entry's bytes lie inside the image's data, each entry's
// starting at or after the end of the one before it in the directory.
bool hasRewritableLayout(const ArchiveImage& image);

// Entry k's bytes as the file stores them (scrambled or not), and as a reader
// gets them; the image's layout must be rewritable.
std::span<const uint8_t> storedEntryBytes(const ArchiveImage& image, size_t k);
std::vector<uint8_t> plainEntryBytes(const ArchiveImage& image, size_t k);

// Appends an entry and its stored bytes; the directory grows by one record,
// so every earlier entry's data moves by one record's size. False, changing
// nothing, when the archive would outgrow the format's 32-bit sizes.
[[nodiscard]] bool appendImageEntry(ArchiveImage& image, ArchiveEntry entry, std::span<const uint8_t> stored);
// Puts `entry` and its stored bytes in the place of entry k, at entry k's
// data offset; the entries after k move by the change in size. False,
// changing nothing, when the archive would outgrow the 32-bit sizes.
[[nodiscard]] bool replaceImageEntry(ArchiveImage& image, size_t k, ArchiveEntry entry,
                                     std::span<const uint8_t> stored);
// Appends `bytes` stored plainly under `name` (also its second name), with
// its checksum recorded but not to be verified: as the writers add a file of
// that name. False as appendImageEntry.
[[nodiscard]] bool appendPlainEntry(ArchiveImage& image, std::string_view name, std::span<const uint8_t> bytes);

// The entries the writers change, names compared without regard to case: the
// last one made from `sourcePath` (its second name), which an add replaces,
// and the last one of entry name `name`, which a delete removes.
std::optional<size_t> lastEntryMadeFrom(const ArchiveImage& image, std::string_view sourcePath);
std::optional<size_t> lastEntryNamed(const ArchiveImage& image, std::string_view name);

// Removes entry k, its record and its bytes.
void removeImageEntry(ArchiveImage& image, size_t k);

// The whole file: header, directory, data.
std::vector<uint8_t> archiveFileBytes(const ArchiveHeader& header, const ArchiveImage& image);

// The header that describes the image as it stands: its entries and its size.
ArchiveHeader imageHeader(const ArchiveImage& image);

}  // namespace vostrel
