/*
 * Stages a group of file replacements and lands them as one. Staging locks the target's folder,
 * writes a temporary beside the target and records the pair; the commit hands the pairs to a file
 * set and renames them in list order. A failed commit keeps its locks and remaining entries, with
 * the file that failed at the front, so the caller can name it and must then discard.
 */
#include "platform/files/staged_writes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "platform/files/host_path.h"
#include "platform/files/sets/file_set.h"
#include "platform/files/sets/file_steps.h"
#include "platform/files/whole_file.h"
#include "platform/system_error.h"

namespace vostrel::platform {

namespace {

// Why a file may not be staged under the name: 0 when it is free or holds a
// file a rename can replace.
int stagingRefusal(const std::string& hostPath) {
  struct stat held {};
  // Any lstat failure counts as free; a missing folder shows up later, when the temporary is
  // created.
  if (::lstat(hostPath.c_str(), &held) != 0) return 0;
  if (S_ISLNK(held.st_mode)) return ELOOP;
  if (S_ISDIR(held.st_mode)) return EISDIR;
  return 0;
}

// Folders are compared as text, so several files staged in one folder share a single lock.
void holdFolderFor(StagedWrites& staged, const std::string& hostPath) {
  const std::string folder = folderOfHostPath(hostPath);
  const bool held = std::any_of(staged.folderLocks.begin(), staged.folderLocks.end(),
                                [&](const FolderLock& lock) { return lock.folder() == folder; });
  if (!held) staged.folderLocks.push_back(lockFolderForWriting(folder));
}

void endStagedWrites(StagedWrites& staged) {
  staged.files.clear();
  staged.folderLocks.clear();
}

}  // namespace

// Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
// name.
std::string stagedFileName(const StagedFile& file) {
  return file.targetPath.substr(file.targetPath.find_last_of('/') + 1);
}

bool stageHostFile(StagedWrites& staged, const std::string& hostPath, std::span<const uint8_t> bytes) {
  if (const int refusal = stagingRefusal(hostPath); refusal != 0) {
    setLastSystemError(refusal);
    return false;
  }
  holdFolderFor(staged, hostPath);
  std::optional<std::string> temporaryPath = writeTemporaryBesideHostFile(hostPath, bytes);
  if (!temporaryPath) return false;
  staged.files.push_back({.temporaryPath = std::move(*temporaryPath), .targetPath = hostPath});
  return true;
}

bool stageFile(StagedWrites& staged, std::string_view programPath, std::span<const uint8_t> bytes) {
  return stageHostFile(staged, toHostPath(programPath), bytes);
}

bool commitStagedWrites(StagedWrites& staged) {
  // An empty set can still hold a folder lock, left by a staging that failed after locking.
  if (staged.files.empty()) {
    endStagedWrites(staged);
    return true;
  }
  std::vector<FileSetMember> members;
  for (const StagedFile& file : staged.files) {
    members.push_back({.targetPath = file.targetPath, .temporaryPath = file.temporaryPath});
  }
  FileSet set;
  if (!openFileSet(set, folderOfHostPath(staged.files.front().targetPath), std::move(members))) {
    // Brings the refused file to the front and keeps the rest: A, B, C with refusedMember 1 become
    // B, C, A.
    std::rotate(staged.files.begin(), staged.files.begin() + static_cast<std::ptrdiff_t>(set.refusedMember),
                staged.files.end());
    return false;
  }
  for (size_t landed = 0; landed < staged.files.size(); ++landed) {
    const StagedFile& file = staged.files[landed];
    reachFileStep();
    if (::rename(file.temporaryPath.c_str(), file.targetPath.c_str()) != 0) {
      // Saved first, since the rollback's own system calls may change errno.
      const int error = errno;
      rollBackFileSet(set);
      // With landed at 2, the two entries already renamed go and the third, which failed, becomes
      // the first.
      staged.files.erase(staged.files.begin(), staged.files.begin() + static_cast<std::ptrdiff_t>(landed));
      setLastSystemError(error);
      return false;
    }
  }
  // Closed while the folders are still locked, so that no recovery can meet a finished set still
  // open and undo it.
  closeFileSet(set);
  endStagedWrites(staged);
  return true;
}

void discardStagedWrites(StagedWrites& staged) {
  for (const StagedFile& file : staged.files) ::unlink(file.temporaryPath.c_str());
  endStagedWrites(staged);
}

}  // namespace vostrel::platform
