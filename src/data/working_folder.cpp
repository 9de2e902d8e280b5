/*
 * Looks up files by joined folder and name, and records the current folder in the game's folder
 * texts.
 */
#include "data/working_folder.h"

#include <optional>
#include <string>

#include "data/game_database.h"
#include "platform/files/file_search.h"
#include "platform/files/file_system.h"

namespace vostrel {

bool fileExists(const char* name, const char* folder) {
  if (name == nullptr) return false;
  // A string_view must not be built from a null pointer, so a missing folder becomes an empty one
  // and the name is searched for alone.
  return checkFileExists(name, folder == nullptr ? std::string_view() : std::string_view(folder));
}

bool checkFileExists(std::string_view name, std::string_view folder) {
  if (name.empty()) return false;
  std::string path(folder);
  path += name;
  if (path.size() > kMaxPathLength) return false;
  return !platform::findFiles(path, platform::FindKind::Any).empty();
}

bool readWorkingFolder() {
  std::optional<std::string> current = platform::currentFolder();
  if (!current) return false;
  folders().programFolder = std::move(*current);
  return true;
}

}  // namespace vostrel
