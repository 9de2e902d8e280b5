#include "gfx/archives/archive_set.h"

#include "platform/file_system.h"

namespace vostrel {

bool PictureArchiveSet::initArchiveGameFolder() {
  const std::lock_guard lock(mutex_);
  std::optional<std::string> current = platform::currentFolder();
  if (!current) {
    setError(kArchiveErrorFolder);
    return false;
  }
  savedFolder_ = *current;
  gameFolder_ = std::move(*current);
  return true;
}

bool PictureArchiveSet::setArchiveGameFolder(std::string_view path) {
  const std::lock_guard lock(mutex_);
  // The folder is resolved by the file system itself, through the process's
  // current folder, which is put back afterwards.
  const std::optional<std::string> remembered = platform::currentFolder();
  if (!remembered) {
    setError(kArchiveErrorFolder);
    return false;
  }
  std::optional<std::string> reached;
  if (platform::changeFolder(gameFolder_) && platform::changeFolder(path)) reached = platform::currentFolder();
  const bool restored = platform::changeFolder(*remembered);
  if (!reached || !restored) {
    setError(kArchiveErrorFolder);
    return false;
  }
  gameFolder_ = std::move(*reached);
  return true;
}

void PictureArchiveSet::restoreArchiveGameFolder() {
  const std::lock_guard lock(mutex_);
  gameFolder_ = savedFolder_;
}

}  // namespace vostrel
