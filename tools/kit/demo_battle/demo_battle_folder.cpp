#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "data/files/scenario_data_file.h"
#include "data/game_database.h"
#include "kit/demo_battle/demo_battle.h"
#include "kit/demo_battle/scenario_folder_writing.h"
#include "kit/interface_definition.h"

namespace vostrel::kit {

namespace {

namespace fs = std::filesystem;

// The battle's folder below the game folder.
const fs::path kBattlePart = fs::path("Scenarios") / kDemoBattleFolderName;

std::vector<std::string> filesBelow(const fs::path& gameFolder) {
  std::vector<std::string> files;
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(gameFolder, error)) {
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), gameFolder).generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The battle with its pictures, then the cut scenario inside its folder.
// Empty when every file was written, else the file that was not and why.
std::string writeBothScenarios(const fs::path& gameFolder) {
  buildDemoBattle();
  std::string failure = writeKitInterfaceDefinition(gameFolder);
  const fs::path battleFolder = gameFolder / kBattlePart;
  const std::vector<DemoPicture> pictures = drawDemoPictures();
  if (failure.empty()) failure = writePictureArchive(battleFolder / kScenarioPictureArchive, pictures);
  if (failure.empty()) failure = saveScenarioFolder(gameFolder, kBattlePart, kBattlePart);
  // A designer who opens the battle and saves it without an edit leaves
  // every file the kit's, for a later kit to bring up to date.
  if (failure.empty()) failure = resaveAsTheEditorSavesIt(gameFolder, kBattlePart, pictures);
  if (!failure.empty()) return failure;
  buildDemoScenarioCut();
  return saveScenarioFolder(gameFolder, kBattlePart, kBattlePart / kDemoCutFolderName);
}

DemoFolderResult failed(std::string failure) {
  DemoFolderResult result;
  result.failure = std::move(failure);
  return result;
}

}  // namespace

std::string programPath(const fs::path& folder) {
  std::string path = folder.generic_string();
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

DemoFolderResult writeDemoGameFolder(const fs::path& requestedFolder) {
  std::error_code error;
  const fs::path gameFolder = fs::absolute(requestedFolder, error);
  if (error) return failed("cannot use " + requestedFolder.string() + ": " + error.message());
  const fs::path battleFolder = gameFolder / kBattlePart;
  fs::create_directories(battleFolder, error);
  if (error) return failed("cannot write " + battleFolder.string() + ": " + error.message());
  const FolderTexts foldersBefore = folders();
  std::string failure;
  {
    const InsideFolder inside(gameFolder);
    failure = inside.error() ? "cannot use " + gameFolder.string() + ": " + inside.error().message()
                             : writeBothScenarios(gameFolder);
  }
  folders() = foldersBefore;
  if (!failure.empty()) return failed(failure);

  DemoFolderResult result;
  result.written = true;
  result.files = filesBelow(gameFolder);
  return result;
}

}  // namespace vostrel::kit
