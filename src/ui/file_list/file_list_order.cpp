#include "ui/file_list/file_list_order.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "platform/files/name_order.h"
#include "ui/file_list/file_list.h"

namespace vostrel {

namespace {

// Folder listings walk the unplaced entries once per place. The rule is not a
// strict ordering (an earlier pick can hold against a later, lower type with a
// later name), so it is kept as a selection rather than handed to a sort.
std::vector<size_t> folderPlacementOrder(std::vector<FileListEntry>& entries) {
  std::vector<size_t> order;
  if (entries.size() < 2) return order;
  order.reserve(entries.size());
  for (size_t placedCount = 0; placedCount < entries.size(); ++placedCount) {
    std::optional<size_t> pick;
    for (size_t i = 0; i < entries.size(); ++i) {
      const FileListEntry& entry = entries[i];
      if (entry.placed != 0) continue;
      if (!pick ||
          (entry.type <= entries[*pick].type && !platform::precedesInListing(entries[*pick].name, entry.name))) {
        pick = i;
      }
    }
    entries[*pick].placed = 1;
    order.push_back(*pick);
  }
  std::erase_if(order, [&entries](size_t index) { return entries[index].name == "."; });
  return order;
}

// Newest first; of two files with the same time the one listed first.
std::vector<size_t> newestFirstOrder(std::vector<FileListEntry>& entries) {
  std::vector<size_t> order;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].time > 0) order.push_back(i);
  }
  std::stable_sort(order.begin(), order.end(),
                   [&entries](size_t a, size_t b) { return entries[a].time > entries[b].time; });
  for (const size_t index : order) entries[index].placed = 1;
  return order;
}

}  // namespace

std::vector<size_t> fileListDisplayOrder(std::vector<FileListEntry>& entries, int16_t kind, bool arrayOrder) {
  for (FileListEntry& entry : entries) entry.placed = 0;
  if (kind == kFileListFolders) return folderPlacementOrder(entries);
  if (arrayOrder || kind == kFileListNetwork) {
    std::vector<size_t> order(entries.size());
    std::iota(order.begin(), order.end(), size_t{0});
    for (FileListEntry& entry : entries) entry.placed = 1;
    return order;
  }
  return newestFirstOrder(entries);
}

}  // namespace vostrel
