#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "gfx/archives/archive_image.h"

namespace vostrel::archive_tool {

// Reads the archive at a host path whole and decodes it; none after
// reporting why (the file cannot be read, or it is no archive whose entries
// lie one after another inside it).
std::optional<ArchiveImage> readArchive(const std::string& archive, std::ostream& errors);

// Writes the image as the whole archive at a host path, through a new file
// beside it renamed over it: a failed write leaves the old archive as it was.
// False after reporting why.
bool writeArchive(const std::string& archive, const ArchiveImage& image, std::ostream& errors);

// The last component of a host path: everything after its last '/'.
std::string_view lastPathComponent(std::string_view hostPath);

}  // namespace vostrel::archive_tool
