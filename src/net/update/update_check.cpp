/*
 * Runs the update check in two steps joined by a file on disk: the download stores the version
 * file in the current folder, and readVersionFile loads that copy and picks three values from its
 * "MAIN" section. The values are described by a table that the reading loop follows in order,
 * stopping at the first one missing.
 */
#include "net/update/update_check.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "net/update/profile_string.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "platform/files/name_order.h"
#include "platform/files/whole_file.h"

namespace vostrel {
namespace {

// One row per value: its key, the buffer size that cuts it to one character less, the UpdateCheck
// member it fills and the error text if it is absent.
struct VersionFileValue {
  std::string_view key;
  size_t bufferSize;
  std::string UpdateCheck::*field;
  std::string_view missingText;
};

constexpr VersionFileValue kVersionFileValues[] = {
    {"Version", 255, &UpdateCheck::version, "Could Not Get Version Value From Version File"},
    {"ReadMe", 512, &UpdateCheck::readMe, "Could Not Get Read Me Value From Version File"},
    {"ReleaseDate", 256, &UpdateCheck::releaseDate, "Could Not Get Release Date Value From Version File"},
};

// The text of the local copy; empty when there is none, so that every value
// reads as missing.
std::string versionFileText() {
  const std::optional<std::string> path = versionFilePath();
  if (!path) return {};
  const std::optional<std::vector<uint8_t>> bytes =
      platform::readWholeHostFile(platform::toHostPath(*path), kMaxVersionFileBytes);
  if (!bytes) return {};
  return std::string(bytes->begin(), bytes->end());
}

}  // namespace

std::optional<std::string> versionFilePath() {
  const std::optional<std::string> folder = platform::currentFolder();
  if (!folder) return std::nullopt;
  return platform::joinProgramPath(*folder, kVersionFileName);
}

bool readVersionFile(UpdateCheck& check) {
  // Passed as the default, so getting it back marks a missing value; a value that itself reads
  // "error" in any letter case counts as missing too.
  constexpr std::string_view kMissing = "Error";
  const std::string text = versionFileText();
  for (const VersionFileValue& value : kVersionFileValues) {
    std::string read = readProfileString(text, "MAIN", value.key, kMissing, value.bufferSize);
    if (platform::equalIgnoringCase(read, kMissing)) {
      check.errorText = value.missingText;
      return false;
    }
    // Values read before a failure stay in the check: without "ReadMe", the version is already
    // set.
    check.*value.field = std::move(read);
  }
  return true;
}

bool checkForUpdate(UpdateCheck& check, const FtpLogin& login) {
  // The && keeps an old local copy from being read as a new result when the download fails.
  return downloadVersionFile(check, login) && readVersionFile(check);
}

bool checkForUpdate(UpdateCheck& check) { return checkForUpdate(check, updateServerLogin()); }

}  // namespace vostrel
