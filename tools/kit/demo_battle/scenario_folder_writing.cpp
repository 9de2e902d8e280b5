/*
 * Writes a scenario or battle by driving the editor's own load and save code, and packs pictures
 * into an archive file. The load and save work on process-wide state, namely the folder texts
 * behind folders() and the data set, so the steps in each function depend on their order. Two
 * kinds of path run side by side: host paths built from `gameFolder` serve messages and folder
 * creation, while program paths starting at "." serve the editor's code. The latter hold only
 * while the current directory is the game folder, which an InsideFolder object arranges. Failures
 * come back as text.
 */
#include "kit/demo_battle/scenario_folder_writing.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/files/ai_plan_files.h"
#include "data/files/scenario_file_io.h"
#include "data/game_database.h"
#include "editor/hub/hub_repairs.h"
#include "editor/scenario_save.h"
#include "editor/scenario_variants.h"
#include "gfx/archives/archive_image.h"
#include "gfx/pictures/bmp_picture.h"
#include "loading/scenario_loading.h"
#include "loading/scenario_pictures.h"
#include "platform/files/host_path.h"
#include "platform/files/whole_file.h"
#include "platform/system_error.h"
#include "rules/map/bridges/bridge_hexsides.h"

namespace vostrel::kit {

// One error code covers both steps, so a caller has to look at error() before doing any work that
// relies on the current directory.
InsideFolder::InsideFolder(const std::filesystem::path& folder) {
  previous_ = std::filesystem::current_path(error_);
  if (!error_) std::filesystem::current_path(folder, error_);
}

InsideFolder::~InsideFolder() {
  std::error_code ignored;
  // After a failed constructor the process never moved and `previous_` may be empty, so there is
  // nothing to go back to.
  if (!error_) std::filesystem::current_path(previous_, ignored);
}

std::string programPathBelow(const std::filesystem::path& relative) {
  std::string path = ".";
  // Joining part by part keeps the host's separator out of the result: "a/b" is joined as "a" onto
  // ".", then "b" onto that. An empty `relative` gives ".".
  for (const std::filesystem::path& part : relative) path = platform::joinProgramPath(path, part.string());
  return path;
}

namespace {

std::optional<int32_t> widthOfPicture(const std::vector<DemoPicture>& pictures, const std::string& entryName) {
  const auto picture = std::find_if(pictures.begin(), pictures.end(),
                                    [&entryName](const DemoPicture& drawn) { return drawn.entryName == entryName; });
  // The size has to be checked before the span is made, because a fixed-extent span takes its
  // length on trust and the parser would read past a short picture.
  if (picture == pictures.end() || picture->bytes.size() < kBmpHeadersSize) return std::nullopt;
  const std::span<const uint8_t, kBmpHeadersSize> headers(reinterpret_cast<const uint8_t*>(picture->bytes.data()),
                                                          kBmpHeadersSize);
  const std::optional<BmpHeader> header = parseBmpHeaders(headers);
  if (!header) return std::nullopt;
  return header->width;
}

std::string lastWriteFailure(const std::filesystem::path& scenarioFolder) {
  // This reads the record of the latest failure, so it belongs directly after the save that
  // failed.
  const DataFileWriteFailure& failure = lastDataFileWriteFailure();
  return "cannot write " + (scenarioFolder / failure.fileName).string() + ": " + failure.reason;
}

}  // namespace

std::string saveScenarioFolder(const std::filesystem::path& gameFolder, const std::filesystem::path& battlePart,
                               const std::filesystem::path& scenarioPart) {
  const std::filesystem::path scenarioFolder = gameFolder / scenarioPart;
  std::error_code error;
  std::filesystem::create_directories(scenarioFolder, error);
  if (error) return "cannot write " + scenarioFolder.string() + ": " + error.message();
  const std::string& aiFileName = activeScenario().aiFileName;
  // The name is checked before the folder texts change and before any save, so a refused name
  // leaves no scenario file behind, only the created folder.
  if (!platform::isSingleComponentName(aiFileName)) {
    return "cannot write the computer-opponent files \"" + aiFileName + "\": not a file name";
  }
  folders().programFolder = ".";
  folders().battleFolder = programPathBelow(battlePart);
  folders().scenarioFolder = programPathBelow(scenarioPart);
  // The second save is skipped when the first fails, so the failure reported is that of the first
  // save to go wrong.
  if (saveScenarioData() != 1 || saveAiFiles(aiFileName) != 1) return lastWriteFailure(scenarioFolder);
  return {};
}

std::string resaveAsTheEditorSavesIt(const std::filesystem::path& gameFolder, const std::filesystem::path& battlePart,
                                     const std::vector<DemoPicture>& pictures) {
  const std::filesystem::path battleFolder = gameFolder / battlePart;
  // The resets come before the load, so that it does not start from what an earlier battle in the
  // same process left in the globals.
  resetGameGlobals();
  resetScenarioLoadedWord();
  resetScenarioVariant();
  folders().programFolder = ".";
  folders().battleFolder = programPathBelow(battlePart);
  folders().scenarioFolder = folders().battleFolder;
  if (!loadScenario(kWholeBattleMap)) return "cannot open " + battleFolder.string() + ": " + lastScenarioLoadFailure();
  // The editor runs with its pictures loaded, and the data set keeps what
  // it takes from them; the kit has no display, but knows its pictures.
  takeScenarioPictureWidths([&pictures](const std::string& entryName) { return widthOfPicture(pictures, entryName); });
  // These steps change the loaded data set in memory, so they must stay between the load and the
  // save; anything changed after the save would not reach the files.
  recomputeBridgeHexsides(false);
  repairEditedScenario();
  if (saveScenarioData() != 1) return lastWriteFailure(battleFolder);
  return {};
}

std::string writePictureArchive(const std::filesystem::path& archive, const std::vector<DemoPicture>& pictures) {
  ArchiveImage image;
  for (const DemoPicture& picture : pictures) {
    // An entry that is refused ends the function before the file is touched, so an archive already
    // standing there stays as it was.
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
