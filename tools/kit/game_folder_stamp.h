#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vostrel::kit {

// The stamp the kit leaves in a game folder it has written: which build of
// the kit wrote it and the files it wrote there, each with its size, so that
// a later run can tell a folder that is whole and current from one that has
// lost or cut a file or was written by another build.

inline constexpr std::string_view kKitStampFileName = "kit.stamp";

struct KitStampFile {
  std::string path;  // relative to the game folder, '/' between folders
  uint64_t size = 0;
};

struct KitStamp {
  std::string version;
  std::vector<KitStampFile> files;
};

// This build of the kit: a digest of every source the folder's files are
// made from, made at build time. Any change to them makes a new version.
std::string_view kitVersion();

// The stamp as plain text:
//   "Vostrel kit stamp" / "version HEX" / "file SIZE PATH" per file
// with each line ending in a line feed and the files in name order.
std::string encodeKitStamp(const KitStamp& stamp);

// The stamp the text holds; none when it departs from that form in any way
// (an unknown line, a bad number, a path that is absolute, climbs with ".."
// or names a file twice, too many files) or is longer than a stamp can be.
std::optional<KitStamp> parseKitStamp(std::string_view text);

// The folder's stamp: none when there is no stamp file or it cannot be read
// or parsed.
std::optional<KitStamp> readKitStamp(const std::filesystem::path& folder);

}  // namespace vostrel::kit
