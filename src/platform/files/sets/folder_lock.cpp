/*
 * Holds a folder through flock on a descriptor of the folder itself, shared for writers and
 * exclusive for a recovery. The descriptor lives in a move-only object, so the hold lasts as long
 * as that object does. A returned lock may hold nothing: only the refused flag tells a recovery
 * that another holder is still there.
 */
#include "platform/files/sets/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

namespace vostrel::platform {

namespace {

constexpr auto kRecoveryRetryPeriod = std::chrono::milliseconds(10);

int openFolder(const std::string& hostFolder) {
  return ::open(hostFolder.empty() ? "." : hostFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// A signal can break off a waiting flock with EINTR, which is no answer about the lock, so it is
// asked again.
int flockRetried(int descriptor, int operation) {
  int result = 0;
  do {
    result = ::flock(descriptor, operation);
  } while (result != 0 && errno == EINTR);
  return result;
}

}  // namespace

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

// The source is left with -1, so its destructor does not close the descriptor now owned here.
FolderLock::FolderLock(FolderLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), folder_(std::move(other.folder_)), refused_(other.refused_) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
    folder_ = std::move(other.folder_);
    refused_ = other.refused_;
  }
  return *this;
}

FolderLock lockFolderForWriting(const std::string& hostFolder) {
  FolderLock lock;
  lock.folder_ = hostFolder;
  lock.descriptor_ = openFolder(hostFolder);
  if (lock.descriptor_ >= 0 && flockRetried(lock.descriptor_, LOCK_SH) != 0) {
    ::close(lock.descriptor_);
    lock.descriptor_ = -1;
  }
  return lock;
}

FolderLock lockFolderForRecovery(const std::string& hostFolder, int patienceMilliseconds) {
  FolderLock lock;
  lock.folder_ = hostFolder;
  lock.descriptor_ = openFolder(hostFolder);
  if (lock.descriptor_ < 0) return lock;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(patienceMilliseconds);
  // With a patience of 0 the lock is tried once and refused at once if held; with 2000 it is tried
  // about every 10 ms for two seconds.
  while (flockRetried(lock.descriptor_, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) return lock;  // a file system without locks: no writer holds one either
    if (std::chrono::steady_clock::now() >= giveUp) {
      lock.refused_ = true;
      return lock;
    }
    std::this_thread::sleep_for(kRecoveryRetryPeriod);
  }
  return lock;
}

bool folderLockRefused(const FolderLock& lock) { return lock.refused_; }

}  // namespace vostrel::platform
