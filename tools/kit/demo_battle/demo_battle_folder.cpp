#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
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
#include "platform/host_path.h"
#include "platform/system_error.h"
#include "platform/whole_file.h"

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

// A program path that reaches a host folder exactly as it was given. The
// program's paths take the backslash as a separator and match a name that
// does not exist as written without regard to case (platform::toHostPath), so
// a host folder whose path holds a backslash has no program path of its own.
// The folder is opened once and reached through the process's link to the
// open folder, "/proc/self/fd/N", whose parts hold no backslash and exist as
// written; below it the kit names only folders it has made under those very
// names. Without /proc, a folder whose path holds no backslash is reached by
// its own path with the slashes turned into backslashes: every part of it
// exists by then, so each is matched as written.
class ProgramFolder {
public:
  explicit ProgramFolder(const fs::path& hostFolder) {
    descriptor_ = ::open(hostFolder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
      failure_ = "cannot open " + hostFolder.string() + ": " + std::strerror(errno);
      return;
    }
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor_);
    if (sameFolder(link)) {
      path_ = link;
    } else if (hostFolder.string().find('\\') == std::string::npos) {
      path_ = programPath(hostFolder);
    } else {
      failure_ = "cannot use " + hostFolder.string() +
                 ": a backslash in a folder name needs /proc/self/fd, which is not there";
    }
  }
  ~ProgramFolder() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  // Empty when the folder cannot be reached; failure() then tells why.
  const std::string& path() const { return path_; }
  const std::string& failure() const { return failure_; }

  // The program path of the folder `relative` below it.
  std::string below(const fs::path& relative) const {
    std::string path = path_;
    for (const fs::path& part : relative) path = platform::joinProgramPath(path, part.string());
    return path;
  }

private:
  // Whether `link` leads to the open folder itself.
  bool sameFolder(const std::string& link) const {
    struct stat opened {};
    struct stat linked {};
    return ::fstat(descriptor_, &opened) == 0 && ::stat(link.c_str(), &linked) == 0 &&
           opened.st_dev == linked.st_dev && opened.st_ino == linked.st_ino;
  }

  int descriptor_ = -1;
  std::string path_;
  std::string failure_;
};

// The editor's save of the scenario in the data set into the folder
// `scenarioPart` of the game folder, then its computer-opponent files, whose
// copies go to the game folder's "SaveAI". Empty when every file was written,
// else the file that was not and why.
std::string saveScenario(const ProgramFolder& game, const fs::path& gameFolder, const fs::path& scenarioPart) {
  const fs::path scenarioFolder = gameFolder / scenarioPart;
  std::error_code error;
  fs::create_directories(scenarioFolder, error);
  if (error) return "cannot create " + scenarioFolder.string() + ": " + error.message();
  const std::string& aiFileName = activeScenario().aiFileName;
  if (!platform::isSingleComponentName(aiFileName)) {
    return "cannot write the computer-opponent files \"" + aiFileName + "\": not a file name";
  }
  folders().programFolder = game.path();
  folders().battleFolder = game.below(kBattlePart);
  folders().scenarioFolder = game.below(scenarioPart);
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
std::string writeBothScenarios(const ProgramFolder& game, const fs::path& gameFolder) {
  buildDemoBattle();
  std::string failure = writePictureArchive(gameFolder / kBattlePart, drawDemoPictures());
  if (failure.empty()) failure = saveScenario(game, gameFolder, kBattlePart);
  if (!failure.empty()) return failure;
  buildDemoScenarioCut();
  return saveScenario(game, gameFolder, kBattlePart / kDemoCutFolderName);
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
  const ProgramFolder game(gameFolder);
  if (game.path().empty()) return failed(game.failure());

  const FolderTexts foldersBefore = folders();
  const std::string failure = writeBothScenarios(game, gameFolder);
  folders() = foldersBefore;
  if (!failure.empty()) return failed(failure);

  DemoFolderResult result;
  result.written = true;
  result.files = filesBelow(gameFolder);
  return result;
}

}  // namespace vostrel::kit
