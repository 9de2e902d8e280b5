#include "net/profiles/profile_files.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "data/serializers/data_file_header.h"
#include "net/profiles/profile_list.h"
#include "platform/files/file.h"
#include "platform/files/file_search.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "platform/files/own_folder.h"
#include "platform/files/whole_file.h"

namespace vostrel {

namespace {

constexpr const char* kProfileFolder = "SaveEmail\\Profiles";
constexpr const char* kProfileExtension = ".pro";
constexpr size_t kProfileTextCount = 5;
// The most a reader takes: the block and five texts of the longest stored
// length. Anything after it is never read.
constexpr size_t kMostProfileFileBytes =
    kPlayerProfileBlockBytes + kProfileTextCount * (sizeof(int16_t) + kMaxStoredTextLength + 1);

// None without a program folder (the profiles would go to the root of the
// disk) or when a folder on the way is a symbolic link.
std::optional<std::string> profileFolder() {
  if (folders().programFolder.empty()) return std::nullopt;
  return platform::ownFolder(folders().programFolder, kProfileFolder);
}

// None for a File Name that would reach outside the folder.
std::optional<std::string> profileFilePath(const std::string& folder, const std::string& fileName) {
  if (!platform::isSingleComponentName(fileName)) return std::nullopt;
  return platform::joinProgramPath(folder, fileName + kProfileExtension);
}

}  // namespace

void listProfileFiles() {
  playerProfiles().clear();
  if (const std::optional<std::string> folder = profileFolder()) {
    const std::string pattern = platform::joinProgramPath(*folder, std::string("*") + kProfileExtension);
    for (const std::string& name : platform::findFiles(pattern)) {
      loadProfileFile(platform::joinProgramPath(*folder, name));
    }
  }
  sortProfiles();
}

bool loadProfileFile(std::string_view path) {
  platform::File file;
  if (!file.open(path, platform::FileMode::Read)) return false;
  std::vector<uint8_t> bytes(kMostProfileFileBytes);
  bytes.resize(file.read(bytes.data(), bytes.size()));
  PlayerProfile profile = newPlayerProfile();
  DataStream in = DataStream::reader(bytes);
  readPlayerProfile(in, profile);
  playerProfiles().push_back(std::move(profile));
  return true;
}

bool saveProfileFiles() {
  if (folders().programFolder.empty()) return false;
  const std::optional<std::string> folder = platform::createOwnFolder(folders().programFolder, kProfileFolder);
  if (!folder) return false;
  bool everyOne = true;
  for (const PlayerProfile& profile : playerProfiles()) {
    const std::optional<std::string> path = profileFilePath(*folder, profile.fileName);
    if (!path) {
      everyOne = false;
      continue;
    }
    DataStream out = DataStream::writer();
    writePlayerProfile(out, profile);
    if (!platform::writeWholeFile(*path, out.written())) return false;
  }
  return everyOne;
}

bool deleteProfileFile(int index) {
  if (index < 0 || index >= playerProfileCount()) return false;
  const std::string fileName = playerProfiles()[static_cast<size_t>(index)].fileName;
  if (const std::optional<std::string> folder = profileFolder()) {
    if (const std::optional<std::string> path = profileFilePath(*folder, fileName)) platform::deleteFile(*path);
  }
  // Listing the folder again takes the profile out of the list, together with
  // any not saved yet.
  listProfileFiles();
  return true;
}

}  // namespace vostrel
