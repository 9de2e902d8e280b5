#include "platform/files/own_folder.h"

#include <cerrno>
#include <cstdio>

#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "platform/system_error.h"

namespace vostrel::platform {

namespace {

// Walks down `folder` from the game folder one folder at a time, handing
// each one's program path to `visit` (false stops the walk); the whole path,
// or none when a folder on the way is a link or `visit` stopped.
template <typename Visit>
std::optional<std::string> walkOwnFolder(std::string_view gameFolder, std::string_view folder, Visit visit) {
  std::string path(gameFolder);
  size_t start = 0;
  while (start <= folder.size()) {
    size_t end = folder.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = folder.size();
    if (end > start) {
      path = joinProgramPath(path, folder.substr(start, end - start));
      if (isSymbolicLink(path)) {
        std::fprintf(stderr, "%s is a symbolic link: the program keeps its files in real folders only\n",
                     toHostPath(path).c_str());
        setLastSystemError(ELOOP);
        return std::nullopt;
      }
      if (!visit(path)) return std::nullopt;
    }
    start = end + 1;
  }
  return path;
}

}  // namespace

std::optional<std::string> ownFolder(std::string_view gameFolder, std::string_view folder) {
  return walkOwnFolder(gameFolder, folder, [](const std::string&) { return true; });
}

std::optional<std::string> fileInOwnFolder(std::string_view gameFolder, std::string_view folder,
                                           std::string_view name) {
  std::optional<std::string> path = ownFolder(gameFolder, folder);
  if (path) *path = joinProgramPath(*path, name);
  return path;
}

std::optional<std::string> createOwnFolder(std::string_view gameFolder, std::string_view folder) {
  return walkOwnFolder(gameFolder, folder, [](const std::string& path) { return createFolder(path); });
}

}  // namespace vostrel::platform
