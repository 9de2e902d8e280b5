/*
 * Finds names by wildcard in one folder and walks whole folder trees, both on top of listFolder,
 * whose sorted order carries through to the results. A program path goes through toHostPath once
 * at the start; after that, listed names are joined to the host path as they stand, with no second
 * lookup by letter case.
 */
#include "platform/files/file_search.h"

#include <sys/stat.h>

#include <utility>

#include "platform/files/folder_listing.h"
#include "platform/files/host_path.h"
#include "platform/files/wildcard_match.h"

namespace vostrel::platform {

namespace {

bool isKind(const struct stat& info, FindKind kind) {
  const bool file = S_ISREG(info.st_mode);
  const bool folder = S_ISDIR(info.st_mode);
  switch (kind) {
    case FindKind::Files: return file;
    case FindKind::Folders: return folder;
    case FindKind::Any: return file || folder;
  }
  return false;
}

bool isRealFolder(const std::string& hostPath) {
  struct stat info {};
  return ::lstat(hostPath.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::vector<std::string> findFiles(std::string_view pattern, FindKind kind) {
  const size_t separator = pattern.find_last_of("\\/");
  // The separator stays with the folder part: "Scenarios\*.*" splits into "Scenarios\" and "*.*",
  // and "\*.txt" keeps "\" as its folder instead of falling back to the current one.
  const std::string_view folderPart = separator == std::string_view::npos ? "" : pattern.substr(0, separator + 1);
  const std::string_view namePattern = pattern.substr(folderPart.size());
  const std::string folder = folderPart.empty() ? "." : toHostPath(folderPart);
  if (folder.empty()) return {};

  std::vector<std::string> found;
  for (std::string& name : listFolder(folder)) {
    struct stat info {};
    // The name is matched first, so stat runs only for names that fit; it fails for a link whose
    // target is gone, which drops that name.
    if (matchesWildcard(namePattern, name) && ::stat(joinHostPath(folder, name).c_str(), &info) == 0 &&
        isKind(info, kind)) {
      found.push_back(std::move(name));
    }
  }
  return found;
}

void walkFolders(std::string_view root, const std::function<WalkStep(const std::string& folderPath)>& visit) {
  std::string start = toHostPath(root);
  while (start.size() > 1 && start.back() == '/') start.pop_back();
  struct stat info {};
  if (start.empty() || ::stat(start.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return;

  // An explicit stack: a deep tree cannot exhaust the call stack.
  std::vector<std::string> pending{start};
  while (!pending.empty()) {
    const std::string folder = std::move(pending.back());
    pending.pop_back();
    const WalkStep step = visit(folder);
    if (step == WalkStep::Stop) return;
    if (step == WalkStep::SkipChildren) continue;
    // Listed only after the visit, so sub-folders that `visit` adds or removes here are taken into
    // account.
    const std::vector<std::string> names = listFolder(folder);
    // Pushed last first, so the first in listing order is visited next.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
      std::string child = joinHostPath(folder, *name);
      if (isRealFolder(child)) pending.push_back(std::move(child));
    }
  }
}

}  // namespace vostrel::platform
