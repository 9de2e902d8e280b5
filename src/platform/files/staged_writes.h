#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/sets/folder_lock.h"

namespace vostrel::platform {

// Files that must change together or not at all, such as a scenario whose
// description vouches for its data files. Each file's bytes go first to a
// temporary of its own beside it; only when every one is written are the
// temporaries renamed over their files, in the order they were staged, so
// the file that vouches for the others is staged, and renamed, last. Until
// the commit no file has changed, and a commit that does not finish changes
// none. Every set ends in a commit or a discard.

struct StagedFile {
  std::string temporaryPath;  // host paths
  std::string targetPath;
};

// The staged file's name in its folder.
std::string stagedFileName(const StagedFile& file);

struct StagedWrites {
  std::vector<StagedFile> files;
  // Each folder a temporary waits in, held for writing until the commit or
  // the discard, so that no start's recovery takes one for a leftover.
  std::vector<FolderLock> folderLocks;
};

// Writes `bytes` to a new temporary beside the file at a host path, used as
// given, and adds it to the set. A name held by a symbolic link is refused
// (ELOOP), and so is one held by a folder (EISDIR): a link would take the file
// out of its folder, and neither could be replaced at the commit. On failure
// nothing is added or left behind, and lastSystemError() tells why.
bool stageHostFile(StagedWrites& staged, const std::string& hostPath, std::span<const uint8_t> bytes);
// The same at a program path (see toHostPath).
bool stageFile(StagedWrites& staged, std::string_view programPath, std::span<const uint8_t> bytes);

// Renames the temporaries over their files in the order staged, as one file
// set (sets/file_set.h): a kill at any moment is undone at the next start.
// True, the set emptied, when every file landed. False, with
// lastSystemError() telling why, when the set could not be opened or a
// rename failed: every file is then as it was, and the set holds the file
// that failed first, to name, and every one to discard.
bool commitStagedWrites(StagedWrites& staged);

// Removes the temporaries and empties the set; the files stay as they were.
void discardStagedWrites(StagedWrites& staged);

}  // namespace vostrel::platform
