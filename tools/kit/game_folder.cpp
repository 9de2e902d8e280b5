#include "kit/game_folder.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <system_error>

#include "kit/game_folder/kit_file_groups.h"
#include "kit/game_folder/kit_folder_files.h"
#include "kit/game_folder/kit_stamp.h"
#include "kit/game_folder/kit_staging.h"
#include "platform/files/whole_file.h"
#include "platform/system_error.h"

namespace vostrel::kit {

namespace {

namespace fs = std::filesystem;

using Names = std::set<std::string>;

std::string writeStamp(const fs::path& folder, const KitStamp& stamp) {
  const std::string text = encodeKitStamp(stamp);
  const fs::path file = folder / kKitStampFileName;
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  if (platform::writeWholeHostFile(file.string(), bytes)) return {};
  return "cannot write " + file.string() + ": " + platform::systemErrorText(platform::lastSystemError());
}

// A stamp of this build with a digest for every file: it alone says what
// this build wrote, without drawing anything.
bool isCurrent(const std::optional<KitStamp>& stamp) {
  return stamp && stamp->version == kitVersion() &&
         std::none_of(stamp->files.begin(), stamp->files.end(),
                      [](const KitStampFile& file) { return file.digest.empty(); });
}

std::string restoreFailure(const std::string& name, std::string_view reason) {
  return "cannot restore \"" + name + "\": " + std::string(reason);
}

// Why a name cannot be restored by its form alone, or empty: told before
// anything is drawn or written.
std::string malformedRestore(const Names& restore) {
  for (const std::string& name : restore) {
    if (!isKitFilePath(name)) return restoreFailure(name, "no path of a file inside the game folder");
  }
  return {};
}

// Why a name cannot be restored in this folder, or empty.
std::string unrestorable(const fs::path& folder, const Names& restore, const std::vector<KitStampFile>& kitFiles) {
  for (const std::string& name : restore) {
    const bool ofTheKit =
        std::any_of(kitFiles.begin(), kitFiles.end(), [&name](const KitStampFile& file) { return file.path == name; });
    if (!ofTheKit) return restoreFailure(name, "no file of the kit");
    if (FolderFile(folder, name).state() == FolderFileState::pastLink) {
      return restoreFailure(name, "a folder on its way is a link or no folder, and the kit follows no link");
    }
  }
  return {};
}

// Puts the drawn files of `paths` in place, noting each in the repair.
void placeAll(const fs::path& folder, const KitStaging& staging, const Names& paths, GameFolderRepair& repair) {
  for (const std::string& path : paths) {
    repair.failure = placeKitFile(staging.folder(), folder, path);
    if (!repair.failure.empty()) return;
    repair.written.push_back(path);
  }
}

// A stamp of this build: only what is missing or asked for is drawn and
// written; a file that differs from its record is kept.
GameFolderRepair healCurrent(const fs::path& folder, KitStamp stamp, const Names& restore) {
  GameFolderRepair repair;
  repair.failure = unrestorable(folder, restore, stamp.files);
  if (!repair.failure.empty()) return repair;
  Names wanted;
  // The stamp learns the identity of each settled file found as the kit
  // wrote it, so that the next start need not read it. An identity the file
  // no longer has is left: no file will have it again.
  bool restamp = false;
  for (KitStampFile& file : stamp.files) {
    FolderFile found(folder, file.path);
    const bool write = restore.contains(file.path) || found.state() == FolderFileState::missing;
    const bool held = !write && found.holds(file);
    if (write) {
      wanted.insert(file.path);
    } else if (!held) {
      repair.kept.push_back(file.path);
    }
    const std::optional<platform::FileIdentity> identity = held ? found.identityToRecord(file) : std::nullopt;
    if (identity && identity != file.checked) {
      file.checked = identity;
      restamp = true;
    }
  }
  if (wanted.empty()) {
    if (restamp) repair.failure = writeStamp(folder, stamp);
    return repair;
  }
  const KitStaging staging(&wanted);
  if (!staging.failure().empty()) {
    repair.failure = staging.failure();
    return repair;
  }
  placeAll(folder, staging, wanted, repair);
  if (!repair.failure.empty()) return repair;
  // The stamp keeps up with the bytes written, should a drawing ever differ.
  for (KitStampFile& file : stamp.files) {
    if (!wanted.contains(file.path)) continue;
    const auto drawn = std::find_if(staging.files().begin(), staging.files().end(),
                                    [&file](const KitStampFile& made) { return made.path == file.path; });
    if (drawn != staging.files().end() && drawn->digest != file.digest) {
      file = *drawn;
      restamp = true;
    }
  }
  if (restamp) repair.failure = writeStamp(folder, stamp);
  return repair;
}

// Each drawn file compared with what stands in the folder and with what the
// stamp records of it: the ones to write (missing, asked for, or still as an
// earlier kit wrote them) go into `wanted`, the ones someone changed into the
// repair's kept. Each file found as drawn gets its identity recorded.
Names filesToWrite(const fs::path& folder, const std::optional<KitStamp>& stamp, const Names& restore,
                   std::vector<KitStampFile>& drawnFiles, GameFolderRepair& repair) {
  std::map<std::string, KitStampFile> recorded;
  for (const KitStampFile& file : stamp ? stamp->files : std::vector<KitStampFile>{}) recorded.emplace(file.path, file);
  Names wanted;
  for (KitStampFile& drawn : drawnFiles) {
    FolderFile found(folder, drawn.path);
    if (restore.contains(drawn.path) || found.state() == FolderFileState::missing) {
      wanted.insert(drawn.path);
      continue;
    }
    if (found.holds(drawn)) {
      drawn.checked = found.identityToRecord(drawn);
      continue;
    }
    const auto old = recorded.find(drawn.path);
    if (old != recorded.end() && found.holds(old->second)) {
      wanted.insert(drawn.path);
    } else {
      repair.kept.push_back(drawn.path);
    }
  }
  return wanted;
}

// Another build's stamp, an older form, or none: every file is drawn and
// each compared with what stands in the folder and with what the old stamp
// records of it.
GameFolderRepair healAnew(const fs::path& folder, const std::optional<KitStamp>& stamp, const Names& restore) {
  GameFolderRepair repair;
  const KitStaging staging(nullptr);
  repair.failure = staging.failure();
  if (repair.failure.empty()) repair.failure = unrestorable(folder, restore, staging.files());
  if (!repair.failure.empty()) return repair;
  std::vector<KitStampFile> stamped = staging.files();
  const Names wanted = filesToWrite(folder, stamp, restore, stamped, repair);
  placeAll(folder, staging, wanted, repair);
  if (repair.failure.empty()) repair.failure = writeStamp(folder, {std::string(kitVersion()), std::move(stamped)});
  return repair;
}

GameFolderRepair heal(const fs::path& folder, const Names& restore) {
  if (std::string failure = malformedRestore(restore); !failure.empty()) return {failure, {}, {}};
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return {"cannot write " + folder.string() + ": " + error.message(), {}, {}};
  std::optional<KitStamp> stamp = readKitStamp(folder);
  if (isCurrent(stamp)) return healCurrent(folder, std::move(*stamp), restore);
  return healAnew(folder, stamp, restore);
}

// The stamp learns this build's record of each battle file that now holds
// it, and keeps its version and its other records: the rest of the folder is
// as it was, for "game-folder" to bring up to date.
void stampBattleFiles(KitStamp& stamp, const std::vector<KitStampFile>& drawnFiles, const GameFolderRepair& repair) {
  for (const KitStampFile& drawn : drawnFiles) {
    if (std::find(repair.kept.begin(), repair.kept.end(), drawn.path) != repair.kept.end()) continue;
    const auto record = std::find_if(stamp.files.begin(), stamp.files.end(),
                                     [&drawn](const KitStampFile& file) { return file.path == drawn.path; });
    if (record != stamp.files.end()) {
      *record = drawn;
    } else {
      stamp.files.push_back(drawn);
    }
  }
  std::sort(stamp.files.begin(), stamp.files.end(),
            [](const KitStampFile& a, const KitStampFile& b) { return a.path < b.path; });
}

}  // namespace

GameFolderRepair healGameFolder(const fs::path& folder) { return heal(folder, {}); }

GameFolderRepair healDemoBattle(const fs::path& folder) {
  GameFolderRepair repair;
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return {"cannot write " + folder.string() + ": " + error.message(), {}, {}};
  std::optional<KitStamp> stamp = readKitStamp(folder);
  const Names battle{std::string(kKitBattleFile)};
  const KitStaging staging(&battle);
  repair.failure = staging.failure();
  if (!repair.failure.empty()) return repair;
  std::vector<KitStampFile> drawnFiles = staging.files();
  const Names wanted = filesToWrite(folder, stamp, {}, drawnFiles, repair);
  placeAll(folder, staging, wanted, repair);
  if (!repair.failure.empty() || !stamp) return repair;
  stampBattleFiles(*stamp, drawnFiles, repair);
  repair.failure = writeStamp(folder, *stamp);
  return repair;
}

GameFolderRepair restoreKitFiles(const fs::path& folder, const std::vector<std::string>& names) {
  return heal(folder, Names(names.begin(), names.end()));
}

std::string writeGameFolder(const fs::path& folder) { return healGameFolder(folder).failure; }

std::string keptFilesNotice(const GameFolderRepair& repair) {
  if (repair.kept.empty()) return {};
  std::string notice;
  for (const std::string& file : repair.kept) notice += "kept as yours: " + file + "\n";
  return notice +
         "These files of the kit differ from what it wrote and are left as they are. Delete one, or run "
         "\"vostrel-kit game-folder --restore FILE GAME_FOLDER\", to have the kit's back.\n";
}

}  // namespace vostrel::kit
