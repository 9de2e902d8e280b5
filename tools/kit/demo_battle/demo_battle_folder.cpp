#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "data/files/ai_plan_files.h"
#include "data/files/scenario_data_file.h"
#include "data/files/scenario_file_io.h"
#include "data/game_database.h"
#include "editor/scenario_save.h"
#include "gfx/archives/archive_image.h"
#include "kit/demo_battle/demo_battle.h"
#include "kit/interface_definition.h"
#include "platform/files/host_path.h"
#include "platform/system_error.h"
#include "platform/files/whole_file.h"

namespace vostrel::kit {

namespace {

namespace fs = std::filesystem;

// The battle's folder below the game folder.
const fs::path kBattlePart = fs::path("Scenarios") / kDemoBattleFolderName;

// The archive is made whole in memory, as the writers would make it adding
// one picture after another, and written once. Empty when written, else why not.
std::string writePictureArchive(const fs::path& battleFolder, const std::vector<DemoPicture>& pictures) {
  const fs::path archive = battleFolder / kScenarioPictureArchive;
  ArchiveImage image;
  for (const DemoPicture& picture : pictures) {
    if (!appendPlainEntry(image, picture.entryName,
                          {reinterpret_cast<const uint8_t*>(picture.bytes.data()), picture.bytes.size()})) {
      return "cannot write " + archive.string() + ": the archive cannot hold " + picture.entryName;
    }
  }
  if (!platform::writeWholeHostFile(archive.string(), archiveFileBytes(imageHeader(image), image))) {
    return "cannot write " + archive.string() + ": " + platform::systemErrorText(platform::lastSystemError());
  }
  return {};
}

// The program's own paths take the backslash as a separator and match a
// name that does not exist as written without regard to case, so a host
// folder given on the command line has no program path in general. The kit
// works from inside the game folder instead, reached by its host path as
// given: below it, program paths name only the folders the kit has made,
// under those very names.
class InsideFolder {
public:
  explicit InsideFolder(const fs::path& folder) {
    previous_ = fs::current_path(error_);
    if (!error_) fs::current_path(folder, error_);
  }
  ~InsideFolder() {
    std::error_code ignored;
    if (!error_) fs::current_path(previous_, ignored);
  }
  InsideFolder(const InsideFolder&) = delete;
  InsideFolder& operator=(const InsideFolder&) = delete;

  const std::error_code& error() const { return error_; }

private:
  fs::path previous_;
  std::error_code error_;
};

// The program path of the folder `relative` below the current folder.
std::string programPathBelow(const fs::path& relative) {
  std::string path = ".";
  for (const fs::path& part : relative) path = platform::joinProgramPath(path, part.string());
  return path;
}

// The editor's save of the scenario in the data set into the folder
// `scenarioPart` of the game folder, then its computer-opponent files, whose
// copies go to the game folder's "SaveAI". Empty when every file was written,
// else the file that was not and why.
std::string saveScenario(const fs::path& gameFolder, const fs::path& scenarioPart) {
  const fs::path scenarioFolder = gameFolder / scenarioPart;
  std::error_code error;
  fs::create_directories(scenarioFolder, error);
  if (error) return "cannot create " + scenarioFolder.string() + ": " + error.message();
  const std::string& aiFileName = activeScenario().aiFileName;
  if (!platform::isSingleComponentName(aiFileName)) {
    return "cannot write the computer-opponent files \"" + aiFileName + "\": not a file name";
  }
  folders().programFolder = ".";
  folders().battleFolder = programPathBelow(kBattlePart);
  folders().scenarioFolder = programPathBelow(scenarioPart);
  if (saveScenarioData() != 1 || saveAiFiles(aiFileName) != 1) {
    const DataFileWriteFailure& failure = lastDataFileWriteFailure();
    return "cannot write " + (scenarioFolder / failure.fileName).string() + ": " + failure.reason;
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

// The battle with its pictures, then the cut scenario inside its folder.
// Empty when every file was written, else the file that was not and why.
std::string writeBothScenarios(const fs::path& gameFolder) {
  buildDemoBattle();
  std::string failure = writeKitInterfaceDefinition(gameFolder);
  if (failure.empty()) failure = writePictureArchive(gameFolder / kBattlePart, drawDemoPictures());
  if (failure.empty()) failure = saveScenario(gameFolder, kBattlePart);
  if (!failure.empty()) return failure;
  buildDemoScenarioCut();
  return saveScenario(gameFolder, kBattlePart / kDemoCutFolderName);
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
  if (error) return failed("cannot create " + battleFolder.string() + ": " + error.message());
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
