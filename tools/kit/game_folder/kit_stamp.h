#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/file_identity.h"

namespace vostrel::kit {

// The stamp the kit leaves in a game folder: which build of the kit wrote it
// and, for each file of the kit there, the size and digest of the bytes that
// build writes. A later run tells by it a file still as the kit wrote it from
// one someone changed, which is theirs from then on.

inline constexpr std::string_view kKitStampFileName = "kit.stamp";

struct KitStampFile {
  std::string path;  // relative to the game folder, '/' between folders
  uint64_t size = 0;
  std::string digest;  // contentDigest of the bytes; empty in an older stamp, which held sizes only
  // The file's identity when it was last found to hold those bytes, settled
  // then: while it is the same, the bytes need not be read again.
  std::optional<platform::FileIdentity> checked;
};

struct KitStamp {
  std::string version;
  std::vector<KitStampFile> files;
};

// This build of the kit: a digest of every source the folder's files are
// made from, made at build time. Any change to them makes a new version.
std::string_view kitVersion();

// The stamp as plain text, each line ending in a line feed:
//   "Vostrel kit stamp 2" / "version HEX" / "file SIZE DIGEST PATH" per file, in
//   name order, each followed by "checked INODE CHANGED WRITTEN" (nanoseconds
//   since 1970) where its identity is recorded / "end"
// The last line tells a whole stamp from one cut at a line's end.
std::string encodeKitStamp(const KitStamp& stamp);

// The stamp the text holds, in this form or in the older one of sizes only
// ("Vostrel kit stamp" / "version HEX" / "file SIZE PATH" per file); none when
// it departs from them in any way (an unknown line, a bad number or digest, a
// path that is absolute, climbs with ".." or names a file twice, too many
// files, a missing end) or is longer than a stamp can be.
std::optional<KitStamp> parseKitStamp(std::string_view text);

// The folder's stamp: none when there is no stamp file or it cannot be read
// or parsed.
std::optional<KitStamp> readKitStamp(const std::filesystem::path& folder);

// Whether a path can name a file of the kit: relative, '/' between folders,
// no empty, "." or ".." part, no backslash or control character, so that it
// can never name a file outside the game folder.
bool isKitFilePath(std::string_view path);

}  // namespace vostrel::kit
