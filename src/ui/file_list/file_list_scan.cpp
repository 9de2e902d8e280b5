/*
 * Reads folders on disk into the entries that the battle-folder and game lists show. The battle
 * scan collects the folder itself, its parent, its subfolders and then its scenario, while the
 * game scan matches files against a pattern chosen for lessons, e-mail games or saved games.
 * Entries leave here in scan order with their times and types, which the display order later works
 * from. Nothing is kept between calls.
 */
#include "ui/file_list/file_list_scan.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "data/files/scenario_data_file.h"
#include "data/files/scenario_file_io.h"
#include "data/game_database.h"
#include "platform/files/file_search.h"
#include "platform/files/file_system.h"
#include "platform/files/folder_listing.h"
#include "platform/files/host_path.h"
#include "platform/files/name_order.h"
#include "ui/file_list/file_list.h"

namespace vostrel {

namespace {

// The scenario of the folder, named by its description's second text.
std::optional<FileListEntry> scenarioEntry(const std::string& folder) {
  std::string dataFile;
  // The first extension whose file exists wins, and the path found also supplies the entry's time
  // below.
  for (const std::string_view extension : {kFirstExtension, kSecondExtension}) {
    const std::string candidate = platform::toHostPath(dataFilePathInFolder(folder, kScenarioDataFileName, extension));
    if (platform::isFile(candidate)) {
      dataFile = candidate;
      break;
    }
  }
  // Without a data file the scenario is not read at all.
  if (dataFile.empty()) return std::nullopt;
  const ScenarioInfo* scenario = readScenarioData(folder);
  if (scenario == nullptr) return std::nullopt;
  // A battle's main scenario covers the whole map with pictures of its own.
  const uint8_t type = scenario->ownPictures != 0 ? kFileListMainScenarioEntry : kFileListScenarioEntry;
  return FileListEntry{.name = scenario->scenarioName, .time = lastWriteSeconds(dataFile), .type = type};
}

}  // namespace

std::optional<std::string> parentFolder(const std::string& folder) {
  // "/a/b" gives "/a", "/a" has its only slash at 0 and gives "/", while "/" and a name without a
  // slash give none.
  const size_t slash = folder.find_last_of('/');
  if (slash == std::string::npos || folder == "/") return std::nullopt;
  return slash == 0 ? std::string("/") : folder.substr(0, slash);
}

bool isEnterableFolder(const std::string& hostPath) { return platform::isRealFolder(hostPath); }

int32_t lastWriteSeconds(const std::string& hostPath) {
  // Clamping comes before the cast so that a later time stays at 2147483647 instead of wrapping to
  // a negative one, which the newest-first order would leave out.
  return static_cast<int32_t>(std::clamp<int64_t>(platform::lastWriteSeconds(hostPath),
                                                  std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

bool isScenarioRootFolder(std::string_view folder, std::string_view programFolder) {
  // When the program folder has no such subfolder the answer is false, and the chooser then offers
  // the parent.
  const std::optional<std::string> root = platform::resolveFolder(programFolder, "Scenarios");
  return root && platform::equalIgnoringCase(folder, *root);
}

std::vector<FileListEntry> scanBattleFolder(const std::string& folder, bool listParent) {
  std::vector<FileListEntry> entries;
  // With "." in the list a single subfolder makes two entries, the fewest for which the folder
  // order shows anything; that order then drops "." itself.
  entries.push_back({.name = ".", .time = lastWriteSeconds(folder), .type = kFileListSubfolderEntry});
  const std::optional<std::string> parent = parentFolder(folder);
  if (listParent && parent) {
    entries.push_back({.name = "..", .time = lastWriteSeconds(*parent), .type = kFileListParentEntry});
  }
  for (const std::string& name : platform::listFolder(folder)) {
    const std::string path = platform::joinHostPath(folder, name);
    // The name is tested first, so a name of several components is skipped without asking the disk
    // about it.
    if (!platform::isSingleComponentName(name) || !isEnterableFolder(path)) continue;
    entries.push_back({.name = fileListDisplayName(name, kFileListFolders),
                       .time = lastWriteSeconds(path),
                       .type = kFileListSubfolderEntry});
  }
  // The position matters: the folder order lets a later entry replace its pick when type and name
  // allow.
  if (std::optional<FileListEntry> scenario = scenarioEntry(folder)) entries.push_back(std::move(*scenario));
  return entries;
}

GameFilePattern gameFilePattern(std::string_view programFolder, bool tutorial, bool email) {
  // The tutorial is tested first, so it wins when both flags are set. The wildcards are string
  // literals, so the returned view stays valid.
  if (tutorial) return {platform::joinProgramPath(programFolder, "Tutorial"), "*.les"};
  if (email) return {platform::joinProgramPath(programFolder, "SaveEmail\\Play"), "*.vsl"};
  return {platform::joinProgramPath(programFolder, "SaveGame"), "*.sav"};
}

int16_t scanSavedGameFiles(int16_t flag) {
  // Lessons are never counted here; a non-zero flag counts the e-mail games.
  const size_t count = scanGameFiles(gameFilePattern(folders().programFolder, false, flag != 0)).size();
  // 40000 files count as 32767, where a bare cast would give -25536.
  return static_cast<int16_t>(std::min<size_t>(count, std::numeric_limits<int16_t>::max()));
}

std::vector<FileListEntry> scanGameFiles(const GameFilePattern& pattern) {
  std::vector<FileListEntry> entries;
  const std::string hostFolder = platform::toHostPath(pattern.folder);
  if (hostFolder.empty()) return entries;
  // The search takes the program-style path, while the times below need the host path of the same
  // folder.
  for (const std::string& name : platform::findFiles(platform::joinProgramPath(pattern.folder, pattern.wildcard))) {
    entries.push_back({.name = fileListDisplayName(name, kFileListGames),
                       .time = lastWriteSeconds(platform::joinHostPath(hostFolder, name)),
                       .type = kFileListGameEntry});
  }
  return entries;
}

}  // namespace vostrel
