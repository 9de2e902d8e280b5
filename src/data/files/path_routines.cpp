/*
 * Shortens paths in place at the last separator, found by searching from the end.
 */
#include "data/files/path_routines.h"

#include <algorithm>

namespace vostrel {

bool cutPathAfterLastBackslash(std::string& path, std::size_t keepCount) {
  const std::size_t backslash = path.rfind('\\');
  if (backslash == std::string::npos) return false;
  // The inner limit keeps a huge keepCount from overflowing the sum; the outer one keeps the
  // position inside the string.
  path.erase(std::min(path.size(), backslash + std::min(keepCount, path.size())));
  return true;
}

bool stripPathToFileName(std::string& path) {
  const std::size_t separator = path.find_last_of("\\/");
  if (separator == std::string::npos) return false;
  path.erase(0, separator + 1);
  return true;
}

bool parentFolderName(std::string& path) {
  return cutPathAfterLastBackslash(path, 0) && stripPathToFileName(path);
}

}  // namespace vostrel
