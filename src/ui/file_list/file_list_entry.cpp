/*
 * Turns file-list entries into the text shown: a prefix looked up by entry type, and a name
 * folded, cut and capitalised from a file name.
 */
#include "ui/file_list/file_list_entry.h"

#include <array>

#include "platform/files/name_order.h"
#include "ui/file_list/file_list.h"

namespace vostrel {

std::string_view fileListPrefix(uint8_t type) {
  static constexpr std::array<std::string_view, 5> kPrefixes = {"", "B ", "F ", "* ", "+ "};
  return type < kPrefixes.size() ? kPrefixes[type] : std::string_view();
}

std::string fileListDisplayName(std::string_view fileName, int16_t kind) {
  std::string name;
  name.reserve(fileName.size());
  for (const char c : fileName) name += platform::foldAsciiCase(c);
  // Extensions are found in any letter case, as the file system finds the files.
  const std::string_view ownExtension = kind == kFileListFolders ? ".scn" : ".net";
  // The first match counts, wherever it stands: for kind 1, "OLD.SCN.BAK" folds to "old.scn.bak",
  // is cut at 3 and ends as "Old".
  size_t cut = name.find(ownExtension);
  if (cut == std::string::npos) cut = name.find(".les");
  if (cut != std::string::npos) name.resize(cut);
  // A name that was only an extension is empty by now, and front() needs a character.
  if (!name.empty() && name.front() >= 'a' && name.front() <= 'z') {
    name.front() = static_cast<char>(name.front() - 'a' + 'A');
  }
  return name;
}

}  // namespace vostrel
