#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "net/update/update_server_login.h"

namespace vostrel {

// The version file that the update server holds in its login folder and
// that the check fetches into the current folder, replacing the old copy
// whole. A longer file is refused.
inline constexpr std::string_view kVersionFileName = "Latest FTP Version.ini";
inline constexpr size_t kMaxVersionFileBytes = 64 * 1024;

// The program path of the local copy in the current folder; none when the
// current folder cannot be read.
std::optional<std::string> versionFilePath();

// The check's findings, made on the caller's stack. A new check has all texts
// empty and has not failed.
struct UpdateCheck {
  UpdateCheck() = default;
  virtual ~UpdateCheck() = default;

  std::string releaseDate;
  std::string errorText;  // the reason of the last failure
  std::string version;
  std::string readMe;
  int failed = 0;  // 1 after a failed download
};

// Downloads the version file and, when that worked, reads it: true when its
// version, read-me and release date were all read. Without a login, the one
// of the product key's settings. Blocks for as long as the server takes, at
// most half a minute.
bool checkForUpdate(UpdateCheck& check);
bool checkForUpdate(UpdateCheck& check, const FtpLogin& login);

// The two steps of the check. A failed download sets `failed` and keeps the
// old copy of the file; a failed read names the first value missing.
bool downloadVersionFile(UpdateCheck& check, const FtpLogin& login);
bool readVersionFile(UpdateCheck& check);

}  // namespace vostrel
