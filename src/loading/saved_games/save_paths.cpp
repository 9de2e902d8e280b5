#include "loading/saved_games/save_paths.h"

#include <array>
#include <cerrno>
#include <string_view>

#include "data/game_database.h"
#include "rules/saved_game_services.h"
#include "loading/saved_games/saved_games.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "platform/files/own_folder.h"
#include "platform/system_error.h"

namespace vostrel {

namespace {

constexpr std::array<std::string_view, kSaveKindCount> kKindFolders{
    "SaveGame", "SaveEmail", "SaveNetwork", "SaveTemp", "ReplayGame", "Tutorial", "xxx", "SaveEmail\\Secure"};

// A lesson is written with the extension it is read with, so that a saved
// lesson can be opened again as one.
constexpr std::array<std::string_view, kSaveKindCount> kKindExtensions{"sav", "dat", "net", "sav",
                                                                      "sav", "les", "sav", "sav"};

constexpr std::string_view kEmailReadFolder = "SaveEmail\\Play";
constexpr std::string_view kEmailWriteFolder = "SaveEmail\\Send";
constexpr std::string_view kLessonFolder = "Tutorial";

bool isKnownKind(int16_t kind) { return kind >= 0 && kind < kSaveKindCount; }

std::string inProgramFolder(std::string_view relative) {
  return platform::joinProgramPath(folders().programFolder, relative);
}

// A file of one of the program's own folders; none while a link stands in
// the folder's place.
std::optional<std::string> inOwnFolder(std::string_view folder, const std::string& file) {
  return platform::fileInOwnFolder(folders().programFolder, folder, file);
}

std::string fileName(const std::string& name, std::string_view extension) {
  return name + "." + std::string(extension);
}

bool createFoldersBelowProgram(std::string_view relative) {
  return platform::createOwnFolder(folders().programFolder, relative).has_value();
}

// Every name a save is written or read under must stay inside its folder;
// without a program folder a path would start at the root of the disk.
bool usableName(const std::string& name) {
  if (!folders().programFolder.empty() && platform::isSingleComponentName(name)) return true;
  platform::setLastSystemError(EINVAL);
  return false;
}

// Where a save of the kind is written: a folder below the program folder
// (none: the program folder itself) and the file's name.
struct SaveWritePlace {
  std::string_view folder;
  std::string file;
};

SaveWritePlace writePlace(const std::string& name, int16_t kind) {
  const std::string file = fileName(name, kKindExtensions[static_cast<size_t>(kind)]);
  switch (kind) {
    case kSaveKindEmail: return {kEmailWriteFolder, file};
    // These two are written to the program folder itself.
    case kSaveKindLesson:
    case kSaveKindFullPath: return {{}, file};
    default: return {kKindFolders[static_cast<size_t>(kind)], file};
  }
}

}  // namespace

bool createSaveKindFolder(int16_t kind) {
  if (!isKnownKind(kind)) return false;
  bool made = createFoldersBelowProgram(kKindFolders[static_cast<size_t>(kind)]);
  if (kind == kSaveKindEmail) {
    made = createFoldersBelowProgram(kEmailReadFolder) && made;
    made = createFoldersBelowProgram(kEmailWriteFolder) && made;
  }
  return made;
}

std::optional<std::string> savedGameWritePath(const std::string& name, int16_t kind) {
  if (!isKnownKind(kind) || !usableName(name)) return std::nullopt;
  const SaveWritePlace place = writePlace(name, kind);
  return place.folder.empty() ? inProgramFolder(place.file) : inOwnFolder(place.folder, place.file);
}

std::string savedGameWriteTarget(const std::string& name, int16_t kind) {
  if (!isKnownKind(kind)) return name;
  const SaveWritePlace place = writePlace(name, kind);
  const std::string folder = place.folder.empty() ? folders().programFolder : inProgramFolder(place.folder);
  return platform::joinProgramPath(folder, place.file);
}

std::optional<std::string> savedGameReadPath(const std::string& name, int16_t kind) {
  if (kind == kSaveKindFullPath) {
    // The player chose this file: its name is the whole path.
    if (name.empty() || name.find('\0') != std::string::npos) return std::nullopt;
    return name;
  }
  if (!isKnownKind(kind) || !usableName(name)) return std::nullopt;
  switch (kind) {
    case kSaveKindEmail:
      return inOwnFolder(kEmailReadFolder, fileName(name, "dat"));
    case kSaveKindLesson:
      return inOwnFolder(kLessonFolder, fileName(name, "les"));
    default:
      return inOwnFolder(kKindFolders[static_cast<size_t>(kind)],
                         fileName(name, kKindExtensions[static_cast<size_t>(kind)]));
  }
}

void createSaveFolders() {
  for (std::string_view folder :
       {"SaveEmail\\Profiles", "SaveEmail\\Tournament", "SaveEmail\\Play", "SaveEmail\\Secure", "SaveEmail\\Send"}) {
    createFoldersBelowProgram(folder);
  }
  createFoldersBelowProgram(kKindFolders[kSaveKindReplay]);
}

}  // namespace vostrel
