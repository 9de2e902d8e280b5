#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "kit/game_folder/kit_stamp.h"

namespace vostrel::kit {

// The kit's files where they stand in a game folder, looked at and written
// without following a symbolic link: a link, under the name or on the way
// to it, is someone's arrangement, never the kit's, and could lead anywhere.

enum class FolderFileState {
  missing,   // nothing under the name, and no link on the way to it
  plain,     // a regular file, no link on the way to it
  notPlain,  // a link, folder or other thing under the name
  pastLink,  // a folder on the way is a link or no folder at all
};

// A file of the game folder by its path relative to it ('/' between
// folders): what stands there and, asked for, whether it holds given bytes.
class FolderFile {
public:
  FolderFile(const std::filesystem::path& gameFolder, std::string_view path);

  FolderFileState state() const { return state_; }

  // Whether it is a plain file holding what `content` records: the same size
  // and the same digest. A record without a digest (an older stamp's, of
  // sizes only) proves nothing of the bytes: a file changed in place keeps
  // its size, so such a record is held by no file. The file is read at
  // most once however often this is asked, and not at all while its identity
  // is the one `content` records it held the digest with.
  bool holds(const KitStampFile& content);

  // The identity to record for it once found to hold `content`: the one
  // recorded while it is still the same, else the one first seen if its
  // last change had settled then, else none.
  std::optional<platform::FileIdentity> identityToRecord(const KitStampFile& content) const;

private:
  std::filesystem::path file_;
  FolderFileState state_ = FolderFileState::missing;
  uint64_t size_ = 0;
  std::optional<platform::FileIdentity> identity_;
  int64_t seenAt_ = 0;                 // the real-time clock before the identity was taken
  std::optional<std::string> digest_;  // once read; empty when it could not be
};

// The real-time clock FolderFile reads, in nanoseconds since 1970; tests move
// it on to let files settle. Null puts the system's clock back.
using FolderFileClock = int64_t (*)();
void setFolderFileClock(FolderFileClock clock);

// Writes the file `path` of the folder `from` at the same path of the game
// folder, whole, with the same permission to run it; the folders on the way
// are made where missing. A link under the name is replaced, never written
// through; a link on the way stops it. Empty when written, else what could
// not be written and why.
std::string placeKitFile(const std::filesystem::path& from, const std::filesystem::path& gameFolder,
                         std::string_view path);

}  // namespace vostrel::kit
