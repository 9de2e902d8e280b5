#include "kit/game_folder.h"

#include <cstdint>
#include <set>
#include <span>
#include <string_view>
#include <system_error>

#include "data/files/ai_plan_files.h"
#include "gfx/archives/archive_image.h"
#include "kit/art/background_art.h"
#include "kit/demo_battle/demo_battle.h"
#include "kit/game_folder_pictures.h"
#include "kit/options_file_seed.h"
#include "kit/picture_files.h"
#include "platform/system_error.h"
#include "platform/files/whole_file.h"

namespace vostrel::kit {

namespace {

namespace fs = std::filesystem;

std::span<const uint8_t> asBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string writeFile(const fs::path& file, std::span<const uint8_t> bytes) {
  if (platform::writeWholeHostFile(file.string(), bytes)) return {};
  return "cannot write " + file.string() + ": " + platform::systemErrorText(platform::lastSystemError());
}

// The archive is put together in memory and written in one go.
std::string writeArchive(const fs::path& folder, const PictureArchiveContents& contents) {
  const fs::path file = folder / contents.name;
  ArchiveImage image;
  for (const ArchiveEntryBytes& entry : contents.entries) {
    if (!appendPlainEntry(image, entry.name, asBytes(entry.bytes))) {
      return "cannot write " + file.string() + ": the archive cannot hold " + entry.name;
    }
  }
  return writeFile(file, archiveFileBytes(imageHeader(image), image));
}

std::string writePictures(const fs::path& folder) {
  const GameFolderPictures pictures = drawGameFolderPictures();
  for (const PictureArchiveContents& archive : pictures.archives) {
    if (std::string failure = writeArchive(folder, archive); !failure.empty()) return failure;
  }
  if (std::string failure = writeFile(folder / "TEV_Editor.qvg", asBytes(encodeDefinitions(pictures.definitions)));
      !failure.empty()) {
    return failure;
  }
  return writeFile(folder / "Splash.bmp", asBytes(encodeBmp(art::drawSplashPicture())));
}

std::set<fs::path> filesIn(const fs::path& folder) {
  std::set<fs::path> files;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) files.insert(entry.path());
  return files;
}

// Saving the battle leaves copies of its plan files in "SaveAI" under names
// stamped with the time of writing. They are taken out again (only the ones
// this write made) so that every write gives the same folder.
void removeTimeStampedCopies(const fs::path& copyFolder, const std::set<fs::path>& before) {
  for (const fs::path& file : filesIn(copyFolder)) {
    std::error_code ignored;
    if (!before.contains(file)) fs::remove(file, ignored);
  }
}

}  // namespace

std::string writeGameFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return "cannot create " + folder.string() + ": " + error.message();
  if (std::string failure = writePictures(folder); !failure.empty()) return failure;
  const fs::path copyFolder = folder / kAiCopyFolder;
  const std::set<fs::path> copiesBefore = filesIn(copyFolder);
  // The demo battle also brings the interface definition file.
  const DemoFolderResult battle = writeDemoGameFolder(folder);
  removeTimeStampedCopies(copyFolder, copiesBefore);
  if (!battle.written) return battle.failure;
  return seedOptionsFile(folder);
}

}  // namespace vostrel::kit
