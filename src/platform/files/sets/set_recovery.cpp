#include "platform/files/sets/set_recovery.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>

#include "platform/files/host_path.h"
#include "platform/files/sets/file_set.h"
#include "platform/files/sets/flush.h"
#include "platform/files/sets/folder_lock.h"
#include "platform/files/sets/normal_path.h"
#include "platform/files/sets/own_names.h"
#include "platform/files/sets/set_journal.h"
#include "platform/files/whole_file.h"

namespace vostrel::platform {

namespace {

// A journal names a few dozen files.
constexpr size_t kLargestJournal = 1 << 20;
// Deep enough for any folder the program makes; a deeper one is not walked.
constexpr int kDeepestFolder = 8;
// Long enough for any one write of a file or a set to end.
constexpr int kWriterPatienceMilliseconds = 2000;

struct FolderEntries {
  std::vector<std::string> ownFiles;  // hidden names of the program's
  std::vector<std::string> folders;
};

FolderEntries listOwnFilesAndFolders(const std::string& folder) {
  FolderEntries entries;
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return entries;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    const std::string path = joinHostPath(folder, name);
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) continue;
    if (S_ISDIR(info.st_mode)) entries.folders.push_back(path);
    if (S_ISREG(info.st_mode) && name.starts_with(kOwnNamePrefix)) entries.ownFiles.push_back(path);
  }
  ::closedir(listing);
  std::sort(entries.ownFiles.begin(), entries.ownFiles.end());
  std::sort(entries.folders.begin(), entries.folders.end());
  return entries;
}

struct Recovery {
  std::vector<std::string> reachable;  // normal folders a set may reach, with all beneath them
  std::vector<std::string> unswept;    // normal folders whose leftovers may be another set's
  std::set<std::string> keptFiles;     // a kept set's journal, backups and temporaries
  std::set<std::string> leftAlone;     // folders writers held
  SetRecovery result;
};

bool reachesEveryMember(const std::vector<FileSetMember>& members, const std::vector<std::string>& reachable) {
  return std::all_of(members.begin(), members.end(), [&](const FileSetMember& member) {
    const std::optional<std::string> folder = normalFolderPath(folderOfHostPath(member.targetPath));
    return folder && std::any_of(reachable.begin(), reachable.end(),
                                 [&](const std::string& allowed) { return isAtOrBeneath(*folder, allowed); });
  });
}

void keepSet(const std::string& journal, const std::vector<FileSetMember>& members, Recovery& recovery) {
  recovery.keptFiles.insert(journal);
  for (const FileSetMember& member : members) {
    recovery.keptFiles.insert(member.backupPath);
    recovery.keptFiles.insert(member.temporaryPath);
  }
}

// Every folder of the set besides `folder`, held alone at once or not at all.
std::optional<std::vector<FolderLock>> lockMemberFolders(const std::vector<FileSetMember>& members,
                                                         const std::string& folder) {
  std::set<std::string> folders;
  for (const FileSetMember& member : members) folders.insert(folderOfHostPath(member.targetPath));
  folders.erase(folder);
  std::vector<FolderLock> locks;
  for (const std::string& other : folders) {
    locks.push_back(lockFolderForRecovery(other, 0));
    if (folderLockRefused(locks.back())) return std::nullopt;
  }
  return locks;
}

bool isUnswept(const std::string& folder, const Recovery& recovery) {
  return std::find(recovery.unswept.begin(), recovery.unswept.end(), folder) != recovery.unswept.end();
}

// In a folder the tree's sweep leaves alone, held alone: the temporaries a
// kill left there, which no one needs once their writer is gone. Backups
// stay, as they may be a set's journalled elsewhere.
void removeOrphanTemporaries(const std::string& folder) {
  for (const std::string& path : listOwnFilesAndFolders(folder).ownFiles) {
    if (!path.ends_with(kBackupSuffix) && !path.ends_with(kJournalSuffix) && !path.ends_with(kKeptSetSuffix)) {
      ::unlink(path.c_str());
    }
  }
}

// Whether a journal's set was still open, to be undone, or already kept,
// its backups only waiting to go.
enum class JournalKind { open, kept };

void finishJournal(const std::string& journal, JournalKind kind, const std::string& folder, Recovery& recovery) {
  const std::optional<std::vector<uint8_t>> bytes = readWholeHostFile(journal, kLargestJournal, Links::refuse);
  const std::optional<std::vector<FileSetMember>> members =
      bytes ? decodeSetJournal(*bytes) : std::optional<std::vector<FileSetMember>>{};
  if (members && !reachesEveryMember(*members, recovery.reachable)) {
    keepSet(journal, *members, recovery);
    // A kept set's files are all new: only its backups wait, harmless.
    if (kind == JournalKind::open) recovery.result.keptJournals.push_back(journal);
    return;
  }
  if (members) {
    const std::optional<std::vector<FolderLock>> locks = lockMemberFolders(*members, folder);
    if (!locks) {
      keepSet(journal, *members, recovery);
      recovery.result.folderLeftAlone = true;
      return;
    }
    if (kind == JournalKind::open) {
      undoFileSetMembers(*members);
    } else {
      removeSetLeftovers(*members);
    }
    for (const FolderLock& held : *locks) {
      if (isUnswept(held.folder(), recovery)) removeOrphanTemporaries(held.folder());
    }
  }
  // Only now: a kill before this point does the same again from the start.
  ::unlink(journal.c_str());
  flushFolder(folder);
}

void finishJournalsIn(const std::string& folder, Recovery& recovery) {
  const FolderLock lock = lockFolderForRecovery(folder, kWriterPatienceMilliseconds);
  if (folderLockRefused(lock)) {
    recovery.leftAlone.insert(folder);
    recovery.result.folderLeftAlone = true;
    return;
  }
  for (const std::string& path : listOwnFilesAndFolders(folder).ownFiles) {
    if (path.ends_with(kJournalSuffix)) finishJournal(path, JournalKind::open, folder, recovery);
    if (path.ends_with(kKeptSetSuffix)) finishJournal(path, JournalKind::kept, folder, recovery);
  }
}

void sweepLeftoversIn(const std::string& folder, Recovery& recovery) {
  if (recovery.leftAlone.contains(folder)) return;
  if (isUnswept(folder, recovery)) return;
  const FolderLock lock = lockFolderForRecovery(folder, kWriterPatienceMilliseconds);
  if (folderLockRefused(lock)) {
    recovery.result.folderLeftAlone = true;
    return;
  }
  bool removed = false;
  for (const std::string& path : listOwnFilesAndFolders(folder).ownFiles) {
    if (recovery.keptFiles.contains(path)) continue;
    ::unlink(path.c_str());
    removed = true;
  }
  if (removed) flushFolder(folder);
}

void addFolderTree(const std::string& folder, int depth, std::vector<std::string>& folders) {
  folders.push_back(folder);
  if (depth >= kDeepestFolder) return;
  for (const std::string& inner : listOwnFilesAndFolders(folder).folders) addFolderTree(inner, depth + 1, folders);
}

SetRecovery recoverFolders(const std::string& root, bool wholeTree, const std::vector<std::string>& reachableFolders) {
  const std::optional<std::string> normalRoot = normalFolderPath(root);
  if (!normalRoot) return {};
  Recovery recovery;
  recovery.reachable.push_back(*normalRoot);
  for (const std::string& folder : reachableFolders) {
    const std::optional<std::string> normal = normalFolderPath(folder);
    if (!normal) continue;
    recovery.reachable.push_back(*normal);
    if (*normal != *normalRoot) recovery.unswept.push_back(*normal);
  }
  std::vector<std::string> folders;
  if (wholeTree) {
    addFolderTree(*normalRoot, 0, folders);
  } else {
    folders.push_back(*normalRoot);
  }
  for (const std::string& folder : folders) finishJournalsIn(folder, recovery);
  for (const std::string& folder : folders) sweepLeftoversIn(folder, recovery);
  return recovery.result;
}

}  // namespace

SetRecovery recoverFileSets(const std::string& folder, const std::vector<std::string>& reachableFolders) {
  return recoverFolders(folder, false, reachableFolders);
}

SetRecovery recoverFileSetsUnder(const std::string& root, const std::vector<std::string>& reachableFolders) {
  return recoverFolders(root, true, reachableFolders);
}

}  // namespace vostrel::platform
