#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vostrel::platform {

// Files replaced together, all or nothing across a kill at any moment.
//
// Before the first file changes, the set leaves a journal (a hidden
// ".vostrel-*.set" file, written whole and flushed) naming each file, the
// backup that keeps its old bytes (a second link to them, or a copy, beside
// it) and the temporary that holds its new bytes, if the set renames them
// itself. While the set is open its process holds a lock on the journal.
// Closing the set removes the journal, the moment the new files count, and
// then the backups. A set that ends any other way, a failure rolled back here
// or a kill undone at the next start (set_recovery.h), has every old file put
// back and every file it added removed.
//
// While the set is open every write to one of its files must replace the
// file by a rename (whole_file.h), never change it in place: a change in
// place would reach the backup too.

struct FileSetMember {
  std::string targetPath{};     // host paths
  std::string temporaryPath{};  // empty when the set's writer renames its own temporaries
  std::string backupPath{};     // set by openFileSet; empty when no file held the name
};

struct FileSet {
  std::string journalPath{};
  int journalDescriptor = -1;
  std::vector<FileSetMember> members{};
  // After a failed open: the member whose name a folder or link holds, or
  // that could not be read for its backup.
  size_t refusedMember = 0;
};

// Writes the journal, in `journalFolder` (a host path), and the backups. On
// failure nothing is changed or left behind, and lastSystemError() tells
// why; a folder or a link where a member goes is refused (EISDIR, ELOOP), as
// its old state could not be put back.
bool openFileSet(FileSet& set, const std::string& journalFolder, std::vector<FileSetMember> members);

// Keeps the new files: the journal goes, then the backups; the set is closed.
void closeFileSet(FileSet& set);

// Puts every old file back, removes the files the set added and the
// temporaries still waiting, then the journal; the set is closed.
void rollBackFileSet(FileSet& set);

// The undoing itself, for a set whose journal is read back.
void undoFileSetMembers(const std::vector<FileSetMember>& members);

}  // namespace vostrel::platform
