#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/files/sets/folder_lock.h"

namespace vostrel::platform {

// Files replaced together, all or nothing across a kill at any moment, on
// any file system the game folder may live on, hard links or none.
//
// Before the first file changes, the set leaves a journal (a hidden
// ".vostrel-*.set" file, written whole and flushed under another name and
// then renamed to its own) naming each file by its absolute, normal path,
// the backup that is to keep its old bytes beside it and the temporary that
// holds its new bytes, if the set renames them itself; then each backup is
// made, a copy flushed under another name and renamed to its own, so that a
// backup is whole or absent. While the set is open its process holds the
// lock of every folder the set touches (folder_lock.h), so no start's
// recovery takes the set for an interrupted one. Closing the set renames the
// journal to its kept name (".kept"), the moment the new files count, then
// removes the backups and the journal. A set that ends any other way, a
// failure rolled back here or a kill undone at the next start
// (set_recovery.h), has every old file put back and every file it added
// removed.

struct FileSetMember {
  std::string targetPath{};     // host paths
  std::string temporaryPath{};  // empty when the set's writer renames its own temporaries
  std::string backupPath{};     // set by openFileSet; empty when no file held the name
};

struct FileSet {
  std::string journalPath{};
  std::vector<FolderLock> folderLocks{};
  std::vector<FileSetMember> members{};
  // After a failed open: the member whose name a folder or link holds, or
  // that could not be read for its backup.
  size_t refusedMember = 0;
};

// Makes the backups and writes the journal, in `journalFolder` (a host
// path). On failure nothing is changed or left behind, and lastSystemError()
// tells why; a folder or a link where a member goes is refused (EISDIR,
// ELOOP), as its old state could not be put back.
bool openFileSet(FileSet& set, const std::string& journalFolder, std::vector<FileSetMember> members);

// Keeps the new files: the journal goes, then the backups; the set is closed.
void closeFileSet(FileSet& set);

// Puts every old file back, removes the files the set added and the
// temporaries still waiting, then the journal; the set is closed.
void rollBackFileSet(FileSet& set);

// What is left of a kept set whose journal is read back: its backups and
// temporaries.
void removeSetLeftovers(const std::vector<FileSetMember>& members);

// The undoing itself, for a set whose journal is read back. A backup that is
// not a plain file of the program's own (a link, a file with other names, a
// file of another owner) is never put in place of a file: it is no copy this
// program made.
void undoFileSetMembers(const std::vector<FileSetMember>& members);

}  // namespace vostrel::platform
