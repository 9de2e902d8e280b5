#include "kit/game_folder/kit_folder_files.h"

#include <system_error>
#include <vector>

#include "kit/game_folder/content_digest.h"
#include "platform/files/whole_file.h"
#include "platform/system_error.h"

namespace vostrel::kit {

namespace {

namespace fs = std::filesystem;

// Far above any file of the kit.
constexpr size_t kMaxKitFileBytes = size_t{1} << 30;

// The folders on the way from the game folder to a file: all there, the
// first that is missing, or the first that is a link or no folder.
enum class WayState { clear, missing, blocked };

struct Way {
  WayState state = WayState::clear;
  fs::path at;  // the first folder missing or blocked
};

Way wayTo(const fs::path& gameFolder, std::string_view path) {
  fs::path folder = gameFolder;
  for (const fs::path& part : fs::path(path).parent_path()) {
    folder /= part;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(folder, error);
    if (status.type() == fs::file_type::not_found) return {WayState::missing, folder};
    if (error || status.type() != fs::file_type::directory) return {WayState::blocked, folder};
  }
  return {};
}

FolderFileClock& folderFileClock() {
  static FolderFileClock clock = platform::realTimeNanoseconds;
  return clock;
}

std::string systemFailure(const std::string& what, const fs::path& file) {
  return "cannot " + what + " " + file.string() + ": " + platform::systemErrorText(platform::lastSystemError());
}

}  // namespace

FolderFile::FolderFile(const fs::path& gameFolder, std::string_view path) : file_(gameFolder / path) {
  const Way way = wayTo(gameFolder, path);
  if (way.state == WayState::blocked) {
    state_ = FolderFileState::pastLink;
    return;
  }
  if (way.state == WayState::missing) return;
  std::error_code error;
  const fs::file_status status = fs::symlink_status(file_, error);
  if (status.type() == fs::file_type::not_found) return;
  if (error || status.type() != fs::file_type::regular) {
    state_ = FolderFileState::notPlain;
    return;
  }
  size_ = fs::file_size(file_, error);
  // A file that cannot even be measured is no file of the kit's making.
  state_ = error ? FolderFileState::notPlain : FolderFileState::plain;
  seenAt_ = folderFileClock()();
  identity_ = platform::hostFileIdentity(file_.string());
  // Measured twice, the file must have stood still in between to be known by its identity.
  if (identity_ && identity_->size != size_) identity_.reset();
}

std::optional<platform::FileIdentity> FolderFile::identityToRecord(const KitStampFile& content) const {
  if (content.checked && identity_ == content.checked) return content.checked;
  const bool settled = identity_ && identity_->changeNanoseconds >= 0 && identity_->writeNanoseconds >= 0 &&
                       platform::isSettled(*identity_, seenAt_);
  return settled ? identity_ : std::nullopt;
}

bool FolderFile::holds(const KitStampFile& content) {
  if (state_ != FolderFileState::plain || size_ != content.size || content.digest.empty()) return false;
  if (content.checked && identity_ == content.checked) return true;
  if (!digest_) {
    // Read up to the size measured: a file grown since is not the one measured.
    const std::optional<std::vector<uint8_t>> bytes =
        platform::readWholeHostFile(file_.string(), size_, platform::Links::refuse);
    digest_ = bytes ? contentDigest(*bytes) : std::string();
  }
  return *digest_ == content.digest;
}

void setFolderFileClock(FolderFileClock clock) {
  folderFileClock() = clock != nullptr ? clock : platform::realTimeNanoseconds;
}

std::string placeKitFile(const fs::path& from, const fs::path& gameFolder, std::string_view path) {
  const fs::path target = gameFolder / path;
  Way way = wayTo(gameFolder, path);
  if (way.state == WayState::missing) {
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (error) return "cannot write " + target.parent_path().string() + ": " + error.message();
    // Looked at again: a link may have taken a new folder's place meanwhile.
    way = wayTo(gameFolder, path);
  }
  if (way.state != WayState::clear) {
    return "cannot write " + target.string() + ": " + way.at.string() + " is a link or no folder";
  }
  const fs::path source = from / path;
  const std::optional<std::vector<uint8_t>> bytes =
      platform::readWholeHostFile(source.string(), kMaxKitFileBytes, platform::Links::refuse);
  if (!bytes) return systemFailure("read", source);
  if (!platform::writeWholeHostFile(target.string(), *bytes)) return systemFailure("write", target);
  // The installation's programs are run: the permission goes with the bytes.
  std::error_code error;
  constexpr fs::perms kRun = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  const fs::perms run = fs::status(source, error).permissions() & kRun;
  if (!error && run != fs::perms::none) fs::permissions(target, run, fs::perm_options::add, error);
  if (error) return "cannot make " + target.string() + " runnable: " + error.message();
  return {};
}

}  // namespace vostrel::kit
