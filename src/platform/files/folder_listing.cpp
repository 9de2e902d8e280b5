/*
 * Reads the names of one host folder and sorts them, since readdir returns entries in no set
 * order.
 */
#include "platform/files/folder_listing.h"

#include <dirent.h>

#include <memory>
#include <string_view>

#include "platform/files/name_order.h"

namespace vostrel::platform {

std::vector<std::string> listFolder(const std::string& hostFolder) {
  std::vector<std::string> names;
  // Closes the folder on every return; unique_ptr skips the deleter when opendir gave null.
  const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(hostFolder.c_str()), ::closedir);
  if (!folder) return names;
  while (const dirent* entry = ::readdir(folder.get())) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  sortAsListing(names);
  return names;
}

}  // namespace vostrel::platform
