/*
 * Splits a path into names, strips the game folder from absolute ones and rebuilds the rest as a
 * checked relative path. storedPathOf does this work; resolveStoredPath passes text read from a
 * file through it before joining it to the game folder, and shownPathOf falls back to the host
 * path when it gives none. The split names are views into the caller's text, which must outlive
 * them.
 */
#include "data/files/stored_paths.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "data/game_database.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"

namespace vostrel {

namespace {

bool isStoredPathSeparator(char c) { return c == '\\' || c == '/'; }

bool startsAtRoot(std::string_view path) { return !path.empty() && isStoredPathSeparator(path.front()); }

// The names between the separators, without the empty ones and ".".
std::vector<std::string_view> namesOf(std::string_view path) {
  std::vector<std::string_view> names;
  size_t start = 0;
  while (start < path.size()) {
    size_t end = start;
    while (end < path.size() && !isStoredPathSeparator(path[end])) ++end;
    const std::string_view name = path.substr(start, end - start);
    if (!name.empty() && name != ".") names.push_back(name);
    // Stepping past the separator makes two in a row yield an empty name, which is dropped:
    // "a//b/" gives "a" and "b".
    start = end + 1;
  }
  return names;
}

// The game folder as the program knows it and as the file system resolves
// it: an older file may name it either way.
std::vector<std::string> gameFolderForms() {
  const std::string& folder = folders().programFolder;
  std::vector<std::string> forms;
  if (folder.empty()) return forms;
  // A relative folder cannot match the start of an absolute path, so then only its resolved form
  // is tried.
  if (startsAtRoot(folder)) forms.push_back(folder);
  if (std::optional<std::string> real = platform::resolveFolder(folder, ".")) forms.push_back(std::move(*real));
  return forms;
}

// The names of an absolute path below the game folder; none when it lies
// elsewhere.
std::optional<std::vector<std::string_view>> namesBelowGameFolder(const std::vector<std::string_view>& names) {
  for (const std::string& form : gameFolderForms()) {
    const std::vector<std::string_view> folderNames = namesOf(form);
    // Whole names are compared, case included, so "/games/vostrel2/a" is not below
    // "/games/vostrel".
    if (names.size() >= folderNames.size() && std::equal(folderNames.begin(), folderNames.end(), names.begin())) {
      return std::vector<std::string_view>(names.begin() + static_cast<std::ptrdiff_t>(folderNames.size()),
                                           names.end());
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> storedPathOf(std::string_view path) {
  std::vector<std::string_view> names = namesOf(path);
  if (startsAtRoot(path)) {
    std::optional<std::vector<std::string_view>> below = namesBelowGameFolder(names);
    if (!below) return std::nullopt;
    names = std::move(*below);
  }
  if (names.empty()) return std::nullopt;
  std::string stored;
  for (const std::string_view name : names) {
    // One bad name rejects the whole path; ".." is not folded away, so "Saves/../a" gives none.
    if (!platform::isSingleComponentName(name)) return std::nullopt;
    if (!stored.empty()) stored += '\\';
    stored += name;
  }
  return stored;
}

std::optional<std::string> resolveStoredPath(std::string_view stored) {
  const std::string& gameFolder = folders().programFolder;
  if (gameFolder.empty()) return std::nullopt;
  // An absolute path in the file also resolves if it lies inside the game folder.
  const std::optional<std::string> relative = storedPathOf(stored);
  if (!relative) return std::nullopt;
  return platform::joinProgramPath(gameFolder, *relative);
}

std::string shownPathOf(std::string_view path) {
  if (std::optional<std::string> stored = storedPathOf(path)) return std::move(*stored);
  return platform::toHostPath(path);
}

}  // namespace vostrel
