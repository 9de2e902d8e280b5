// The commands that make or change an archive: create, add, replace, delete.

#include <limits>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "archive_tool/archive_access.h"
#include "archive_tool/archive_commands.h"
#include "archive_tool/tool_messages.h"
#include "gfx/archives/archive_checksum.h"
#include "gfx/archives/scramble_tables.h"
#include "platform/files/host_path.h"
#include "platform/system_error.h"
#include "platform/files/whole_file.h"

namespace vostrel::archive_tool {

namespace {

// No entry, and no archive with it, may pass the format's signed 32-bit sizes.
constexpr auto kLargestEntry = static_cast<size_t>(std::numeric_limits<int32_t>::max());

// Why a source path cannot name an entry, or none when it can. The entry
// name is the path's last component; inside the archive it is a name of the
// program, which reads '\' and ':' as separators, and extract writes only
// plain file names.
std::optional<std::string> entryNameProblem(std::string_view sourcePath, std::string_view entryName) {
  if (!fitsArchiveNameField(sourcePath)) {
    return "the path is longer than the " + std::to_string(kArchiveEntryNameSize - 1) +
           " bytes an entry's name field holds";
  }
  if (entryName.empty() || entryName == "." || entryName == "..") return std::string("the path names no file");
  if (!platform::isSingleComponentName(entryName)) {
    return "the file name " + quoted(entryName) + " holds '\\' or ':', which the program reads as folder separators";
  }
  return std::nullopt;
}

// Adds or replaces the entry made from one file in the image; false after reporting why.
bool takeFile(ArchiveImage& image, const std::string& archive, const std::string& file, const EntrySettings& settings,
              FileAddition addition, std::ostream& errors) {
  const std::string what = addition == FileAddition::ReplaceOnly
                               ? "cannot replace " + quoted(file) + " in " + quoted(archive)
                               : "cannot add " + quoted(file) + " to " + quoted(archive);
  const std::string_view entryName = lastPathComponent(file);
  if (const std::optional<std::string> problem = entryNameProblem(file, entryName)) {
    reportProblem(errors, what + ": " + *problem);
    return false;
  }
  const std::optional<size_t> replaced = lastEntryMadeFrom(image, file);
  if (!replaced && addition == FileAddition::ReplaceOnly) {
    reportFailure(errors, what, kArchiveErrorNoSuchEntry, "no entry was made from that path");
    return false;
  }
  // Read to its end: some files report a size of 0 and hold more.
  platform::setLastSystemError(0);
  std::optional<std::vector<uint8_t>> stored = platform::readWholeHostFile(file, kLargestEntry);
  if (!stored) {
    reportFailure(errors, what, fileFailure(kArchiveErrorNotOpen));
    return false;
  }
  if (settings.scramble) scrambleBytes(*stored);
  ArchiveEntry entry;
  entry.entryName = entryName;
  entry.secondName = file;
  entry.kind = settings.kind;
  // Always stored; the flag only decides whether readers verify it.
  entry.checksum = archiveChecksum(*stored);
  entry.checksumFlag = settings.checksum ? 1 : 0;
  entry.scrambledFlag = settings.scramble ? 1 : 0;
  const bool taken = replaced ? replaceImageEntry(image, *replaced, std::move(entry), *stored)
                              : appendImageEntry(image, std::move(entry), *stored);
  if (!taken) {
    reportFailure(errors, what, kArchiveErrorNotOpen,
                  "the archive would pass " + std::to_string(std::numeric_limits<int32_t>::max()) +
                      " bytes, the most its 32-bit sizes can record");
  }
  return taken;
}

// After a failure among several files or entries: none of them was applied.
int leftUnchanged(const std::string& archive, size_t itemCount, std::ostream& errors) {
  if (itemCount > 1) reportProblem(errors, "nothing was changed in " + quoted(archive));
  return kFailure;
}

}  // namespace

int createArchive(const std::string& archive, std::ostream& errors) {
  const ArchiveHeaderBytes header = encodeArchiveHeader(ArchiveHeader{});
  platform::setLastSystemError(0);
  // Made whole under a name no file holds, so an existing file is never replaced.
  if (platform::createWholeHostFile(archive, header)) return kSuccess;
  reportFailure(errors, "cannot create " + quoted(archive), fileFailure(kArchiveErrorNotOpen));
  return kFailure;
}

int addFiles(const std::string& archive, std::span<const std::string> files, const EntrySettings& settings,
             FileAddition addition, std::ostream& errors) {
  std::optional<ArchiveImage> image = readArchive(archive, errors);
  if (!image) return kFailure;
  bool failed = false;
  // Every file is tried, so that one run reports every failure.
  for (const std::string& file : files) {
    if (!takeFile(*image, archive, file, settings, addition, errors)) failed = true;
  }
  if (failed) return leftUnchanged(archive, files.size(), errors);
  return writeArchive(archive, *image, errors) ? kSuccess : kFailure;
}

int deleteEntries(const std::string& archive, std::span<const std::string> entries, std::ostream& errors) {
  std::optional<ArchiveImage> image = readArchive(archive, errors);
  if (!image) return kFailure;
  bool failed = false;
  for (const std::string& name : entries) {
    const std::optional<size_t> k = lastEntryNamed(*image, name);
    if (k) {
      removeImageEntry(*image, *k);
    } else {
      reportFailure(errors, "cannot delete " + quoted(name) + " from " + quoted(archive),
                    kArchiveErrorNoSuchEntry);
      failed = true;
    }
  }
  if (failed) return leftUnchanged(archive, entries.size(), errors);
  return writeArchive(archive, *image, errors) ? kSuccess : kFailure;
}

}  // namespace vostrel::archive_tool
