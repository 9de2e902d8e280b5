/*
 * Keeps two folders for the set: the one archives are opened from, which can change, and a saved
 * one that restoring brings back.
 */
#include "gfx/archives/archive_set.h"

#include "platform/files/file_system.h"

namespace vostrel {

bool PictureArchiveSet::initArchiveGameFolder() {
  const std::lock_guard lock(mutex_);
  std::optional<std::string> current = platform::currentFolder();
  if (!current) {
    setError(kArchiveErrorFolder);
    return false;
  }
  savedFolder_ = *current;
  // Moving out of `current` comes last, since savedFolder_ needs its text first.
  gameFolder_ = std::move(*current);
  return true;
}

bool PictureArchiveSet::setArchiveGameFolder(std::string_view path) {
  const std::lock_guard lock(mutex_);
  std::optional<std::string> reached = platform::resolveFolder(gameFolder_, path);
  if (!reached) {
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
