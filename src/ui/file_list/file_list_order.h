#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ui/file_list/file_list_entry.h"

namespace vostrel {

// The order in which a scanned list shows its entries, as indexes into
// `entries`; every entry the order takes gets its placed mark, the others
// lose it.
//
// Folder lists (kind 1) pick, over and over, the last unplaced entry in array
// order whose type is not above the pick so far and whose name sorts at or
// before it; fewer than two entries show nothing, and "." is placed but never
// shown. Game lists (kind 3) show the newest first and leave out files of time
// 0 or less, unless `arrayOrder` (a tutorial's lessons) keeps the array's order.
// The network list (kind 2) keeps the array's order.
std::vector<size_t> fileListDisplayOrder(std::vector<FileListEntry>& entries, int16_t kind, bool arrayOrder);

}  // namespace vostrel
