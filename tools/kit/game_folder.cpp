#include "kit/game_folder.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <system_error>

#include "data/files/ai_plan_files.h"
#include "gfx/archives/archive_image.h"
#include "kit/art/screens/background_art.h"
#include "kit/demo_battle/demo_battle.h"
#include "kit/demo_battle/demo_turn_pictures.h"
#include "kit/documents/front_end_documents.h"
#include "kit/game_folder_pictures.h"
#include "kit/game_folder_stamp.h"
#include "kit/installation/installation_programs.h"
#include "kit/music/music_tunes.h"
#include "kit/new_battle/new_battle_defaults.h"
#include "kit/options_file_seed.h"
#include "kit/picture_files.h"
#include "kit/sounds/effect_sounds.h"
#include "kit/tutorial/tutorial_folder.h"
#include "kit/video/intro_videos.h"
#include "platform/system_error.h"
#include "platform/files/whole_file.h"
#include "shell/options/options_file.h"

namespace vostrel::kit {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDefinitionFileName = "TEV_Editor.qvg";
constexpr std::string_view kSplashFileName = "Splash.bmp";

std::span<const uint8_t> asBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

bool isPictureFile(std::string_view name) {
  return name == kDefinitionFileName || name == kSplashFileName ||
         std::find(kGameFolderArchives.begin(), kGameFolderArchives.end(), name) != kGameFolderArchives.end();
}

std::string writeFile(const fs::path& file, std::span<const uint8_t> bytes) {
  if (platform::writeWholeHostFile(file.string(), bytes)) return {};
  return "cannot write " + file.string() + ": " + platform::systemErrorText(platform::lastSystemError());
}

// The picture files of the folder, or of them only the names in `only`. Each
// file written is added to `written`.
class PictureWriter {
public:
  PictureWriter(const fs::path& folder, const std::set<std::string>* only, std::vector<std::string>& written)
      : folder_(folder), only_(only), written_(written) {}

  std::string write() {
    const GameFolderPictures pictures = drawGameFolderPictures();
    for (const PictureArchiveContents& archive : pictures.archives) {
      if (std::string failure = writeArchive(archive); !failure.empty()) return failure;
    }
    if (std::string failure = writeNamed(kDefinitionFileName, asBytes(encodeDefinitions(pictures.definitions)));
        !failure.empty()) {
      return failure;
    }
    return writeNamed(kSplashFileName, asBytes(encodeBmp(art::drawSplashPicture())));
  }

private:
  bool wanted(std::string_view name) const { return only_ == nullptr || only_->contains(std::string(name)); }

  std::string writeNamed(std::string_view name, std::span<const uint8_t> bytes) {
    if (!wanted(name)) return {};
    if (std::string failure = writeFile(folder_ / name, bytes); !failure.empty()) return failure;
    written_.emplace_back(name);
    return {};
  }

  // The archive is put together in memory and written in one go.
  std::string writeArchive(const PictureArchiveContents& contents) {
    if (!wanted(contents.name)) return {};
    ArchiveImage image;
    for (const ArchiveEntryBytes& entry : contents.entries) {
      if (!appendPlainEntry(image, entry.name, asBytes(entry.bytes))) {
        return "cannot write " + (folder_ / contents.name).string() + ": the archive cannot hold " + entry.name;
      }
    }
    return writeNamed(contents.name, archiveFileBytes(imageHeader(image), image));
  }

  const fs::path& folder_;
  const std::set<std::string>* only_;
  std::vector<std::string>& written_;
};

// Files made apart from the pictures and the battle, each set written whole
// again when one of its files is missing.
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
  return std::any_of(std::begin(kFileSets), std::end(kFileSets), [path](const FileSet& set) { return set.holds(path); });
}

std::string writeFileSets(const fs::path& folder, const std::set<std::string>* missing, std::vector<std::string>& written) {
  for (const FileSet& set : kFileSets) {
    const bool wanted = missing == nullptr || std::any_of(missing->begin(), missing->end(), set.holds);
    if (!wanted) continue;
    if (std::string failure = set.write(folder, written); !failure.empty()) return failure;
  }
  return {};
}

// Every regular file below the folder, by its path relative to it, with the
// time it was last written.
std::map<std::string, fs::file_time_type> fileTimesBelow(const fs::path& folder) {
  std::map<std::string, fs::file_time_type> files;
  std::error_code error;
  for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
       entry.increment(error)) {
    std::error_code ignored;
    if (!entry->is_regular_file(ignored)) continue;
    const fs::file_time_type written = entry->last_write_time(ignored);
    files.emplace(fs::relative(entry->path(), folder, ignored).generic_string(), written);
  }
  return files;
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

// The demo battle, which also brings the interface definition file, its
// briefings and the tutorial cut from it. The battle's writer reports every
// file of the folder, the player's too, so the battle's own files are told by
// the write: the files it made or replaced.
std::string writeBattle(const fs::path& folder, std::vector<std::string>& written) {
  const fs::path copyFolder = folder / kAiCopyFolder;
  const std::set<fs::path> copiesBefore = filesIn(copyFolder);
  const std::map<std::string, fs::file_time_type> before = fileTimesBelow(folder);
  const DemoFolderResult battle = writeDemoGameFolder(folder);
  std::string failure = battle.failure;
  if (battle.written) failure = writeDemoBriefingArchive(folder);
  if (failure.empty()) failure = writeTutorialFolder(folder);
  removeTimeStampedCopies(copyFolder, copiesBefore);
  if (!failure.empty()) return failure;
  for (const auto& [file, time] : fileTimesBelow(folder)) {
    const auto old = before.find(file);
    if (old == before.end() || old->second != time) written.push_back(file);
  }
  return {};
}

// Giving the defaults sets this process's options to them, so it is done
// only for a folder without the file.
std::string giveOptionsFile(const fs::path& folder) {
  std::error_code error;
  if (fs::exists(fs::symlink_status(folder / kOptionsFileName, error))) return {};
  return seedOptionsFile(folder);
}

// Written last, once every file it names is in place.
std::string stampFolder(const fs::path& folder, const std::set<std::string>& files) {
  KitStamp stamp{std::string(kitVersion()), {}};
  for (const std::string& file : files) {
    std::error_code error;
    const uintmax_t size = fs::file_size(folder / file, error);
    if (error) return "cannot stamp " + (folder / file).string() + ": " + error.message();
    stamp.files.push_back({file, size});
  }
  return writeFile(folder / kKitStampFileName, asBytes(encodeKitStamp(stamp)));
}

std::string writeWholeFolder(const fs::path& folder, std::vector<std::string>& written) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return "cannot create " + folder.string() + ": " + error.message();
  if (std::string failure = PictureWriter(folder, nullptr, written).write(); !failure.empty()) return failure;
  if (std::string failure = writeBattle(folder, written); !failure.empty()) return failure;
  if (std::string failure = writeFileSets(folder, nullptr, written); !failure.empty()) return failure;
  if (std::string failure = giveOptionsFile(folder); !failure.empty()) return failure;
  return stampFolder(folder, std::set<std::string>(written.begin(), written.end()));
}

// The stamp's files that are gone or no longer of their stamped size (a
// link under the name counts as gone: the kit's files are plain files).
std::set<std::string> missingFiles(const fs::path& folder, const KitStamp& stamp) {
  std::set<std::string> missing;
  for (const KitStampFile& file : stamp.files) {
    std::error_code error;
    const fs::path path = folder / file.path;
    const bool whole = fs::is_regular_file(fs::symlink_status(path, error)) && fs::file_size(path, error) == file.size;
    if (!whole || error) missing.insert(file.path);
  }
  return missing;
}

// Writes again what holds the missing files of a current stamp: each picture
// file alone, the battle as a whole.
std::string writeMissing(const fs::path& folder, const KitStamp& stamp, const std::set<std::string>& missing,
                         std::vector<std::string>& written) {
  std::set<std::string> pictures;
  std::copy_if(missing.begin(), missing.end(), std::inserter(pictures, pictures.end()), isPictureFile);
  if (!pictures.empty()) {
    if (std::string failure = PictureWriter(folder, &pictures, written).write(); !failure.empty()) return failure;
  }
  if (std::string failure = writeFileSets(folder, &missing, written); !failure.empty()) return failure;
  const bool battleMissing = std::any_of(missing.begin(), missing.end(), [](const std::string& file) {
    return !isPictureFile(file) && !isInFileSet(file);
  });
  if (battleMissing) {
    if (std::string failure = writeBattle(folder, written); !failure.empty()) return failure;
  }
  // A battle written again names its files anew.
  std::set<std::string> kitFiles(written.begin(), written.end());
  for (const KitStampFile& file : stamp.files) {
    if (!battleMissing || isPictureFile(file.path) || isInFileSet(file.path)) kitFiles.insert(file.path);
  }
  if (std::string failure = giveOptionsFile(folder); !failure.empty()) return failure;
  return stampFolder(folder, kitFiles);
}

}  // namespace

std::string writeGameFolder(const fs::path& folder) {
  std::vector<std::string> written;
  return writeWholeFolder(folder, written);
}

GameFolderRepair healGameFolder(const fs::path& folder) {
  GameFolderRepair repair;
  const std::optional<KitStamp> stamp = readKitStamp(folder);
  if (!stamp || stamp->version != kitVersion()) {
    repair.failure = writeWholeFolder(folder, repair.written);
    return repair;
  }
  const std::set<std::string> missing = missingFiles(folder, *stamp);
  repair.failure = missing.empty() ? giveOptionsFile(folder) : writeMissing(folder, *stamp, missing, repair.written);
  return repair;
}

}  // namespace vostrel::kit
