#include "kit/game_folder/kit_file_groups.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <system_error>
#include <vector>

#include "data/files/ai_plan_files.h"
#include "gfx/archives/archive_image.h"
#include "kit/art/screens/background_art.h"
#include "kit/demo_battle/demo_battle.h"
#include "kit/demo_battle/demo_turn_pictures.h"
#include "kit/documents/front_end_documents.h"
#include "kit/game_folder_pictures.h"
#include "kit/installation/installation_programs.h"
#include "kit/music/music_tunes.h"
#include "kit/new_battle/new_battle_defaults.h"
#include "kit/options_file_seed.h"
#include "kit/picture_files.h"
#include "kit/sounds/effect_sounds.h"
#include "kit/tutorial/tutorial_folder.h"
#include "kit/video/intro_videos.h"
#include "platform/files/whole_file.h"
#include "platform/system_error.h"

namespace vostrel::kit {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDefinitionFileName = "TEV_Editor.qvg";
constexpr std::string_view kSplashFileName = "Splash.bmp";

std::span<const uint8_t> textBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

bool isPictureFile(std::string_view path) {
  return path == kDefinitionFileName || path == kSplashFileName ||
         std::find(kGameFolderArchives.begin(), kGameFolderArchives.end(), path) != kGameFolderArchives.end();
}

// The picture files, or of them those `wanted` names.
class PictureWriter {
public:
  PictureWriter(const fs::path& folder, const std::set<std::string>* wanted) : folder_(folder), wanted_(wanted) {}

  std::string write() {
    const GameFolderPictures pictures = drawGameFolderPictures();
    for (const PictureArchiveContents& archive : pictures.archives) {
      if (std::string failure = writeArchive(archive); !failure.empty()) return failure;
    }
    if (std::string failure = writeNamed(kDefinitionFileName, textBytes(encodeDefinitions(pictures.definitions)));
        !failure.empty()) {
      return failure;
    }
    return writeNamed(kSplashFileName, textBytes(encodeBmp(art::drawSplashPicture())));
  }

private:
  bool wanted(std::string_view name) const { return wanted_ == nullptr || wanted_->contains(std::string(name)); }

  std::string writeNamed(std::string_view name, std::span<const uint8_t> bytes) {
    if (!wanted(name)) return {};
    const fs::path file = folder_ / name;
    if (platform::writeWholeHostFile(file.string(), bytes)) return {};
    return "cannot write " + file.string() + ": " + platform::systemErrorText(platform::lastSystemError());
  }

  // The archive is put together in memory and written in one go.
  std::string writeArchive(const PictureArchiveContents& contents) {
    if (!wanted(contents.name)) return {};
    ArchiveImage image;
    for (const ArchiveEntryBytes& entry : contents.entries) {
      if (!appendPlainEntry(image, entry.name, textBytes(entry.bytes))) {
        return "cannot write " + (folder_ / contents.name).string() + ": the archive cannot hold " + entry.name;
      }
    }
    return writeNamed(contents.name, archiveFileBytes(imageHeader(image), image));
  }

  const fs::path& folder_;
  const std::set<std::string>* wanted_;
};

// Files made apart from the pictures and the battle, each set written whole.
struct FileSet {
  bool (*holds)(std::string_view path);
  std::string (*write)(const fs::path& folder, std::vector<std::string>& written);
};

constexpr FileSet kFileSets[] = {
    {isEffectSoundFile, writeEffectSounds},
    {isMusicFile, writeMusicTunes},
    {isIntroVideoFile, writeIntroVideos},
    {isFrontEndDocument, writeFrontEndDocuments},
    {isNewBattleDefaultFile, writeNewBattleDefaults},
    {isInstallationProgram, writeInstallationPrograms},
};

bool isInFileSet(std::string_view path) {
  return std::any_of(std::begin(kFileSets), std::end(kFileSets),
                     [path](const FileSet& set) { return set.holds(path); });
}

// Whatever is not a picture, in a set or the settings comes with the battle.
bool isBattleFile(std::string_view path) {
  return !isPictureFile(path) && !isInFileSet(path) && path != kKitOptionsFile;
}

// The demo battle, which also brings the interface definition file, its
// briefings and the tutorial cut from it. Saving the battle leaves copies of
// its plan files in "SaveAI" under names stamped with the time of writing:
// they are no file of the kit, and are taken out again.
std::string writeBattle(const fs::path& folder) {
  const DemoFolderResult battle = writeDemoGameFolder(folder);
  std::string failure = battle.failure;
  if (battle.written) failure = writeDemoBriefingArchive(folder);
  if (failure.empty()) failure = writeTutorialFolder(folder);
  std::error_code ignored;
  fs::remove_all(folder / kAiCopyFolder, ignored);
  return failure;
}

bool wantsAny(const std::set<std::string>* only, bool (*holds)(std::string_view path)) {
  return only == nullptr || std::any_of(only->begin(), only->end(), holds);
}

}  // namespace

std::string writeKitFiles(const fs::path& folder, const std::set<std::string>* only) {
  if (wantsAny(only, isPictureFile)) {
    if (std::string failure = PictureWriter(folder, only).write(); !failure.empty()) return failure;
  }
  if (wantsAny(only, isBattleFile)) {
    if (std::string failure = writeBattle(folder); !failure.empty()) return failure;
  }
  // The sets name what they write; the folder's own listing names it all.
  std::vector<std::string> written;
  for (const FileSet& set : kFileSets) {
    if (!wantsAny(only, set.holds)) continue;
    if (std::string failure = set.write(folder, written); !failure.empty()) return failure;
  }
  if (only == nullptr || only->contains(std::string(kKitOptionsFile))) return seedOptionsFile(folder);
  return {};
}

}  // namespace vostrel::kit
