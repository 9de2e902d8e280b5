#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vostrel {

// What a file-list row stands for; the number also orders folder listings
// (parent first, then subfolders, then the folder's scenario).
enum FileListEntryType : uint8_t {
  kFileListGameEntry = 0,
  kFileListParentEntry = 1,
  kFileListSubfolderEntry = 2,
  kFileListMainScenarioEntry = 3,  // a battle's own main scenario
  kFileListScenarioEntry = 4,
};

// One file, folder or scenario of the file list, kept by value both in the
// scanned array and in the row slots.
struct FileListEntry {
  std::string name;  // as shown, without the type's prefix
  int32_t time = 0;  // last-write time in seconds
  uint8_t placed = 0;
  uint8_t type = kFileListGameEntry;
  uint8_t shown = 0;  // in a row slot: the slot holds an entry
};

// The text a row puts before the name: "B ", "F ", "* ", "+ " or nothing.
std::string_view fileListPrefix(uint8_t type);

// The name a folder or game file shows in a list of `kind`: cut at the
// kind's extension (".scn" for folders, ".net" for games) or else at ".les",
// lower-cased, with a leading letter upper-cased.
std::string fileListDisplayName(std::string_view fileName, int16_t kind);

}  // namespace vostrel
