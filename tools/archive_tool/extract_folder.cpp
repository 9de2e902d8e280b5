/*
 * Turns a failed attempt to make a folder into one printed message and a false result.
 */
#include "archive_tool/extract_folder.h"

#include <filesystem>
#include <ostream>
#include <system_error>

#include "archive_tool/tool_messages.h"
#include "gfx/archives/picture_archive_format.h"

namespace vostrel::archive_tool {

bool makeExtractFolder(const std::string& folder, std::ostream& errors) {
  if (folder.empty()) return true;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Success is read from the error code, since create_directories also returns false for a folder
  // that already exists.
  if (!error) return true;
  // Qualified: std::quoted is found for a std::string too.
  reportFailure(errors, "cannot make the folder " + archive_tool::quoted(folder), kArchiveErrorFolder,
                error.message());
  return false;
}

}  // namespace vostrel::archive_tool
