/*
 * Translates program paths into host paths and offers small text helpers for both forms.
 * toHostPath splits a path and looks up one component at a time in the host path built so far, so
 * its result depends on what is on disk at that moment. The join and folder helpers work on text
 * alone.
 */
#include "platform/files/host_path.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/files/folder_listing.h"
#include "platform/files/name_order.h"

namespace vostrel::platform {

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

std::vector<std::string_view> splitComponents(std::string_view path) {
  std::vector<std::string_view> components;
  size_t start = 0;
  while (start < path.size()) {
    if (isSeparator(path[start])) {
      ++start;
      continue;
    }
    size_t end = start;
    while (end < path.size() && !isSeparator(path[end])) ++end;
    components.push_back(path.substr(start, end - start));
    start = end;
  }
  return components;
}

bool exists(const std::string& hostPath) {
  struct stat info {};
  // lstat lets a link count as existing even when its target is gone.
  return ::lstat(hostPath.c_str(), &info) == 0;
}

// The name under which `component` exists in `hostFolder`, or nothing.
std::optional<std::string> resolveComponent(const std::string& hostFolder, std::string_view component) {
  // Trying the exact name first lets it win over names differing in case and saves reading the
  // folder.
  const std::string exact = joinHostPath(hostFolder, component);
  if (exists(exact)) return std::string(component);
  for (std::string& name : listFolder(hostFolder.empty() ? "." : hostFolder)) {
    if (equalIgnoringCase(name, component)) return std::move(name);
  }
  return std::nullopt;
}

}  // namespace

std::string toHostPath(std::string_view programPath) {
  // System calls stop at the first NUL, so a longer name would silently reach a different file.
  if (programPath.find('\0') != std::string_view::npos) return {};
  std::string host = (!programPath.empty() && isSeparator(programPath.front())) ? "/" : "";
  bool resolving = true;
  for (const std::string_view component : splitComponents(programPath)) {
    if (resolving && component != "." && component != "..") {
      if (std::optional<std::string> found = resolveComponent(host, component)) {
        host = joinHostPath(host, *found);
        continue;
      }
      // Nothing can exist below a missing component, so lookups end here: with only "savegame" on
      // disk, "\SaveGame\New\A.txt" becomes "/savegame/New/A.txt".
      resolving = false;
    }
    host = joinHostPath(host, component);
  }
  // Splitting dropped the trailing separator, so it is put back, except for "\" alone, which is
  // already "/".
  if (!programPath.empty() && isSeparator(programPath.back()) && host.back() != '/') host += '/';
  return host;
}

std::string joinHostPath(std::string_view folder, std::string_view name) {
  std::string joined(folder);
  if (!joined.empty() && joined.back() != '/') joined += '/';
  joined += name;
  return joined;
}

std::string folderOfHostPath(const std::string& hostPath) {
  const size_t slash = hostPath.find_last_of('/');
  if (slash == std::string::npos) return ".";
  // For "/a" the text before the slash is empty, so the root is named outright.
  return slash == 0 ? "/" : hostPath.substr(0, slash);
}

std::string joinProgramPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty()) path += '\\';
  path += name;
  return path;
}

bool isSingleComponentName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(),
                      [](char c) { return isSeparator(c) || c == ':' || c == '\0'; });
}

}  // namespace vostrel::platform
