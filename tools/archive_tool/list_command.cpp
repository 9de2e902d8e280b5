#include <optional>
#include <ostream>
#include <string>

#include "archive_tool/archive_access.h"
#include "archive_tool/archive_commands.h"
#include "archive_tool/tool_messages.h"

namespace vostrel::archive_tool {

int listEntries(const std::string& archive, std::ostream& out, std::ostream& errors) {
  const std::optional<ArchiveImage> image = readArchive(archive, errors);
  if (!image) return kFailure;
  // Each record's own size and kind, in one pass: entries of the same name
  // each show their own.
  for (const ArchiveEntry& entry : image->directory) {
    out << printable(entry.entryName) << '\t' << entry.size << '\t' << entry.kind << '\n';
  }
  return kSuccess;
}

}  // namespace vostrel::archive_tool
