#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>

namespace vostrel::archive_tool {

// Every path a command takes (archives, files to add, the folder to extract
// into) is a host path used as given: no backslash is read as a separator and
// no letter case is matched. Only the names inside an archive are the
// program's own, compared without regard to case.

// The process's exit status: each command returns one.
inline constexpr int kSuccess = 0;
inline constexpr int kFailure = 1;
inline constexpr int kUsageError = 2;

// Entry options of add and replace.
struct EntrySettings {
  int32_t kind = 0;
  bool checksum = false;
  bool scramble = false;
};

enum class FileAddition {
  // A file without an entry made from its path is added as a new entry.
  AddOrReplace,
  // A file without an entry made from its path is refused.
  ReplaceOnly,
};

// Each command reports its failures on `errors`, one line each with the
// archive error code, its meaning and, where the system gave one, its reason.
// A command that changes an archive changes it whole or not at all: every
// file or entry named is checked first, and when one fails the archive is
// left byte for byte as it was.

// Makes a new, empty archive; an existing file is never replaced.
int createArchive(const std::string& archive, std::ostream& errors);
// Adds each file as an entry named by the path's last component, or, when an
// entry was made from the same path (compared without regard to case),
// replaces the last such entry.
int addFiles(const std::string& archive, std::span<const std::string> files, const EntrySettings& settings,
             FileAddition addition, std::ostream& errors);
// Removes, for each name, the last entry of that name.
int deleteEntries(const std::string& archive, std::span<const std::string> entries, std::ostream& errors);
// One line per entry, in directory order: name, size and kind, separated by
// tabs. Control characters of a name are shown as \xNN.
int listEntries(const std::string& archive, std::ostream& out, std::ostream& errors);
// Writes the named entries, or all when none is named, as files into
// `folder`, each in its plain bytes. A name chooses the entry the game reads
// under it: the first whose name equals it without regard to case. Nothing is
// written when a name is unknown, a chosen entry's name is not a plain file
// name, two chosen entries' names differ at most in letter case, or a checked
// entry fails its checksum.
int extractEntries(const std::string& archive, const std::string& folder, std::span<const std::string> entries,
                   std::ostream& errors);

// The whole command line after the program's name: picks the command,
// reads the options and prints the usage on a usage error.
int runArchiveTool(std::span<const std::string> arguments, std::ostream& out, std::ostream& errors);

}  // namespace vostrel::archive_tool
