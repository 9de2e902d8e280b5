#include "kit/demo_battle/scenario_folder_writing.h"

#include "data/files/ai_plan_files.h"
#include "data/files/scenario_file_io.h"
#include "data/game_database.h"
#include "editor/scenario_save.h"
#include "gfx/archives/archive_image.h"
#include "platform/files/host_path.h"
#include "platform/files/whole_file.h"
#include "platform/system_error.h"

namespace vostrel::kit {

InsideFolder::InsideFolder(const std::filesystem::path& folder) {
  previous_ = std::filesystem::current_path(error_);
  if (!error_) std::filesystem::current_path(folder, error_);
}

InsideFolder::~InsideFolder() {
  std::error_code ignored;
  if (!error_) std::filesystem::current_path(previous_, ignored);
}

std::string programPathBelow(const std::filesystem::path& relative) {
  std::string path = ".";
  for (const std::filesystem::path& part : relative) path = platform::joinProgramPath(path, part.string());
  return path;
}

std::string saveScenarioFolder(const std::filesystem::path& gameFolder, const std::filesystem::path& battlePart,
                               const std::filesystem::path& scenarioPart) {
  const std::filesystem::path scenarioFolder = gameFolder / scenarioPart;
  std::error_code error;
  std::filesystem::create_directories(scenarioFolder, error);
  if (error) return "cannot write " + scenarioFolder.string() + ": " + error.message();
  const std::string& aiFileName = activeScenario().aiFileName;
  if (!platform::isSingleComponentName(aiFileName)) {
    return "cannot write the computer-opponent files \"" + aiFileName + "\": not a file name";
  }
  folders().programFolder = ".";
  folders().battleFolder = programPathBelow(battlePart);
  folders().scenarioFolder = programPathBelow(scenarioPart);
  if (saveScenarioData() != 1 || saveAiFiles(aiFileName) != 1) {
    const DataFileWriteFailure& failure = lastDataFileWriteFailure();
    return "cannot write " + (scenarioFolder / failure.fileName).string() + ": " + failure.reason;
  }
  return {};
}

std::string writePictureArchive(const std::filesystem::path& archive, const std::vector<DemoPicture>& pictures) {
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

}  // namespace vostrel::kit
