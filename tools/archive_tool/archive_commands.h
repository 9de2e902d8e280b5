#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>

namespace vostrel::archive_tool {

// What every command works on: an archive given by its path.
struct ArchiveArguments {
  // The archive's folder ("" for the current one) and file name.
  std::string folder;
  std::string name;
};

// Entry options of add and replace.
struct EntrySettings {
  int32_t kind = 0;
  bool checksum = false;
  bool scramble = false;
};

// Each command reports its failures on `errors` and returns the process's exit status.
int createArchive(const ArchiveArguments& archive, std::ostream& errors);
// Adds each file, replacing the entry made from the same path; with
// `mustExist` (replace) a file without such an entry is refused.
int addFiles(const ArchiveArguments& archive, std::span<const std::string> files, const EntrySettings& settings,
             bool mustExist, std::ostream& errors);
int deleteEntries(const ArchiveArguments& archive, std::span<const std::string> entries, std::ostream& errors);
// One line per entry: name, size and kind, separated by tabs.
int listEntries(const ArchiveArguments& archive, std::ostream& out, std::ostream& errors);
// Writes the named entries, or all when none is named, as files into `folder`.
int extractEntries(const ArchiveArguments& archive, const std::string& folder, std::span<const std::string> entries,
                   std::ostream& errors);

}  // namespace vostrel::archive_tool
