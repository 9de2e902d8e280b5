#pragma once

#include <string>

namespace vostrel::platform {

// One lock on a folder keeps a start's recovery and the writers of that
// folder apart: every writer holds it shared from its first temporary to its
// last rename, so recovery, which holds it alone, never takes a file a live
// writer still counts on. Writers of one folder share it with each other.
// The lock is on the folder itself, so nothing is left in it.
class FolderLock {
public:
  FolderLock() = default;
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // The host folder locked; empty for none.
  const std::string& folder() const { return folder_; }

private:
  friend FolderLock lockFolderForWriting(const std::string& hostFolder);
  friend FolderLock lockFolderForRecovery(const std::string& hostFolder, int patienceMilliseconds);
  friend bool folderLockRefused(const FolderLock& lock);

  int descriptor_ = -1;
  std::string folder_;
  bool refused_ = false;
};

// The shared hold of a writer, waited for while a recovery runs there. Where
// the folder cannot be opened or the file system keeps no locks, the writer
// goes on without one, as nothing else could hold it either.
FolderLock lockFolderForWriting(const std::string& hostFolder);

// The sole hold of a recovery, waited for at most `patienceMilliseconds`
// while writers finish. Refused (folderLockRefused) when a writer still
// holds it then; the recovery then leaves the folder alone.
FolderLock lockFolderForRecovery(const std::string& hostFolder, int patienceMilliseconds);

bool folderLockRefused(const FolderLock& lock);

}  // namespace vostrel::platform
