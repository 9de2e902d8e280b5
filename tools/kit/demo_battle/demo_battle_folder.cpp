#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "data/files/ai_plan_files.h"
#include "data/files/battle_data_file.h"
#include "data/files/hex_map_file.h"
#include "data/files/scenario_data_file.h"
#include "data/files/scenario_file_io.h"
#include "data/files/unit_files.h"
#include "data/game_database.h"
#include "editor/scenario_save.h"
#include "gfx/archives/archive_image.h"
#include "kit/demo_battle/demo_battle.h"
#include "platform/whole_file.h"

namespace vostrel::kit {

namespace {

namespace fs = std::filesystem;

// The archive is made whole in memory, as the writers would make it adding
// one picture after another, and written once.
bool writePictureArchive(const fs::path& battleFolder, const std::vector<DemoPicture>& pictures) {
  ArchiveImage image;
  for (const DemoPicture& picture : pictures) {
    if (!appendPlainEntry(image, picture.entryName,
                          {reinterpret_cast<const uint8_t*>(picture.bytes.data()), picture.bytes.size()})) {
      return false;
    }
  }
  return platform::writeWholeHostFile((battleFolder / kScenarioPictureArchive).string(),
                                     archiveFileBytes(imageHeader(image), image));
}

// The editor's save of the scenario in the data set into `scenarioFolder`,
// then its computer-opponent files, whose copies go to the game folder's "SaveAI".
bool saveScenario(const fs::path& gameFolder, const fs::path& battleFolder, const fs::path& scenarioFolder) {
  std::error_code error;
  fs::create_directories(scenarioFolder, error);
  if (error) return false;
  folders().programFolder = programPath(gameFolder);
  folders().battleFolder = programPath(battleFolder);
  folders().scenarioFolder = programPath(scenarioFolder);
  saveScenarioData();
  return saveAiFiles(activeScenario().aiFileName) == 1;
}

// The writers report nothing, so the folder is checked for the files every scenario needs.
std::string missingFile(const fs::path& folder, std::string_view aiFileName) {
  const std::string programFolder = programPath(folder);
  for (const std::string_view table : {kBattleDataSaveName, kScenarioDataFileName, kHexMapFileName, kUnitFileName}) {
    if (!dataFileExistsInFolder(programFolder, table)) return std::string(table);
  }
  for (const std::string_view suffix : {kAxisAiFileSuffix, kAlliedAiFileSuffix}) {
    const std::string name = std::string(aiFileName) + std::string(suffix) + "." + std::string(kAiFileExtension);
    if (!fs::is_regular_file(folder / name)) return name;
  }
  return {};
}

std::vector<std::string> filesBelow(const fs::path& gameFolder) {
  std::vector<std::string> files;
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(gameFolder, error)) {
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), gameFolder).generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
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
  const fs::path battleFolder = gameFolder / "Scenarios" / kDemoBattleFolderName;
  fs::create_directories(battleFolder, error);
  if (error) return failed("cannot create " + battleFolder.string() + ": " + error.message());

  buildDemoBattle();
  if (!writePictureArchive(battleFolder, drawDemoPictures())) {
    return failed("cannot write " + (battleFolder / kScenarioPictureArchive).string());
  }
  if (!saveScenario(gameFolder, battleFolder, battleFolder)) return failed("cannot save the battle's scenario");
  std::string missing = missingFile(battleFolder, kDemoAiFileName);
  if (!missing.empty()) return failed("not written in " + battleFolder.string() + ": " + missing);

  buildDemoScenarioCut();
  const fs::path cutFolder = battleFolder / kDemoCutFolderName;
  if (!saveScenario(gameFolder, battleFolder, cutFolder)) return failed("cannot save the cut scenario");
  missing = missingFile(cutFolder, kDemoCutAiFileName);
  if (!missing.empty()) return failed("not written in " + cutFolder.string() + ": " + missing);

  DemoFolderResult result;
  result.written = true;
  result.files = filesBelow(gameFolder);
  return result;
}

}  // namespace vostrel::kit
