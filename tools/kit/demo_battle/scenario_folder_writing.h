#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "kit/demo_battle/demo_battle.h"

namespace vostrel::kit {

// What the kit's scenario writers share: the program's own paths below the
// game folder, the editor's save of the scenario in the data set, and picture
// archives made whole in memory.

// The program's own paths take the backslash as a separator and match a
// name that does not exist as written without regard to case, so a host
// folder given on the command line has no program path in general. The kit
// works from inside the game folder instead, reached by its host path as
// given: below it, program paths name only the folders the kit has made,
// under those very names.
class InsideFolder {
public:
  explicit InsideFolder(const std::filesystem::path& folder);
  ~InsideFolder();
  InsideFolder(const InsideFolder&) = delete;
  InsideFolder& operator=(const InsideFolder&) = delete;

  const std::error_code& error() const { return error_; }

private:
  std::filesystem::path previous_;
  std::error_code error_;
};

// The program path of the folder `relative` below the current folder.
std::string programPathBelow(const std::filesystem::path& relative);

// From inside the game folder: the editor's save of the scenario in the data
// set into the folder `scenarioPart` of the game folder, as a scenario of the
// battle in `battlePart`, then its computer-opponent files, whose copies go to
// the game folder's "SaveAI". The data set's folder texts are left pointing
// there. Empty when every file was written, else the file that was not and why.
std::string saveScenarioFolder(const std::filesystem::path& gameFolder, const std::filesystem::path& battlePart,
                               const std::filesystem::path& scenarioPart);

// From inside the game folder: the battle saved in `battlePart`, opened as
// the editor's start menu opens a battle for editing and saved again from the
// editor's hub, with the repairs the hub makes on opening and what the data
// set takes from `pictures`, the battle's picture archive, as the editor
// loads it. Its files are then as a designer's save without
// an edit leaves them, so such a save changes no byte of them. Empty when
// every file was written, else the file that was not and why.
std::string resaveAsTheEditorSavesIt(const std::filesystem::path& gameFolder, const std::filesystem::path& battlePart,
                                     const std::vector<DemoPicture>& pictures);

// The archive of the pictures, made whole in memory as the writers would make
// it adding one picture after another, and written once. Empty when written,
// else why not.
std::string writePictureArchive(const std::filesystem::path& archive, const std::vector<DemoPicture>& pictures);

}  // namespace vostrel::kit
