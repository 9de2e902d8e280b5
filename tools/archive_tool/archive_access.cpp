/*
 * Moves whole archives between host files and memory: the file's bytes are read in one go and
 * decoded into an image, and an image is encoded and written back in one go. Either direction
 * turns a failure into a message on the caller's error stream.
 */
#include "archive_tool/archive_access.h"

#include <limits>
#include <ostream>
#include <vector>

#include "archive_tool/tool_messages.h"
#include "platform/system_error.h"
#include "platform/files/whole_file.h"

namespace vostrel::archive_tool {

namespace {

// The format's sizes and offsets are signed 32-bit numbers.
constexpr auto kLargestArchive = static_cast<size_t>(std::numeric_limits<int32_t>::max());

}  // namespace

std::optional<ArchiveImage> readArchive(const std::string& archive, std::ostream& errors) {
  const std::string what = "cannot open the archive " + quoted(archive);
  // Cleared first, so that an error left by an earlier call is not taken for the reason this read
  // failed.
  platform::setLastSystemError(0);
  const std::optional<std::vector<uint8_t>> file = platform::readWholeHostFile(archive, kLargestArchive);
  if (!file) {
    reportFailure(errors, what, fileFailure(kArchiveErrorNotOpen));
    return std::nullopt;
  }
  int32_t error = 0;
  std::optional<ArchiveImage> image = decodeArchiveFile(*file, error);
  if (!image) reportFailure(errors, what, error);
  return image;
}

bool writeArchive(const std::string& archive, const ArchiveImage& image, std::ostream& errors) {
  const std::vector<uint8_t> bytes = archiveFileBytes(imageHeader(image), image);
  platform::setLastSystemError(0);
  if (platform::writeWholeHostFile(archive, bytes)) return true;
  reportFailure(errors, "cannot write the archive " + quoted(archive) + ", which is left as it was",
                fileFailure(kArchiveErrorNotOpen));
  return false;
}

// The view points into the caller's characters, so they must outlive it. "art/a.pcx" gives
// "a.pcx", and a path without a slash comes back whole.
std::string_view lastPathComponent(std::string_view hostPath) {
  const size_t slash = hostPath.find_last_of('/');
  return slash == std::string_view::npos ? hostPath : hostPath.substr(slash + 1);
}

}  // namespace vostrel::archive_tool
