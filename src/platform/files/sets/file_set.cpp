#include "platform/files/sets/file_set.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <optional>
#include <set>
#include <utility>

#include "platform/files/host_path.h"
#include "platform/files/sets/file_steps.h"
#include "platform/files/sets/flush.h"
#include "platform/files/sets/new_name.h"
#include "platform/files/sets/normal_path.h"
#include "platform/files/sets/own_names.h"
#include "platform/files/sets/set_journal.h"
#include "platform/files/whole_file.h"
#include "platform/system_error.h"

namespace vostrel::platform {

namespace {

constexpr int kBackupNameAttempts = 100;

bool refuseSet(int code) {
  setLastSystemError(code);
  return false;
}

std::set<std::string> memberFolders(const std::vector<FileSetMember>& members) {
  std::set<std::string> folders;
  for (const FileSetMember& member : members) folders.insert(folderOfHostPath(member.targetPath));
  return folders;
}

void flushFolders(const std::vector<FileSetMember>& members) {
  for (const std::string& folder : memberFolders(members)) flushFolder(folder);
}

// In the order of their names, so that two sets never wait on each other.
std::vector<FolderLock> lockFoldersForWriting(std::set<std::string> folders) {
  std::vector<FolderLock> locks;
  for (const std::string& folder : folders) locks.push_back(lockFolderForWriting(folder));
  return locks;
}

// A name for the backup that no file holds now; only a regular file has one.
bool chooseBackup(FileSetMember& member) {
  struct stat held {};
  if (::lstat(member.targetPath.c_str(), &held) != 0) return errno == ENOENT || refuseSet(errno);
  if (S_ISLNK(held.st_mode)) return refuseSet(ELOOP);
  if (!S_ISREG(held.st_mode)) return refuseSet(EISDIR);
  for (int attempt = 0; attempt < kBackupNameAttempts; ++attempt) {
    member.backupPath = temporaryNameBeside(member.targetPath, kBackupSuffix);
    if (::lstat(member.backupPath.c_str(), &held) != 0 && errno == ENOENT) return true;
  }
  return refuseSet(EEXIST);
}

// A copy of the old bytes, flushed, whole under the backup's name or not
// there at all: a hard link would do on some file systems and fail on others.
bool makeBackup(const FileSetMember& member) {
  if (member.backupPath.empty()) return true;
  const std::optional<std::vector<uint8_t>> bytes =
      readWholeHostFile(member.targetPath, std::numeric_limits<size_t>::max(), Links::refuse);
  if (!bytes) return false;
  const std::optional<std::string> copy = writeTemporaryBesideHostFile(member.targetPath, *bytes);
  if (!copy) return false;
  const bool placed = placeUnderNewName(*copy, member.backupPath);
  const int error = lastSystemError();
  ::unlink(copy->c_str());
  return placed || refuseSet(error);
}

void removeBackups(const std::vector<FileSetMember>& members) {
  for (const FileSetMember& member : members) {
    if (!member.backupPath.empty()) ::unlink(member.backupPath.c_str());
  }
}

// The journal is written whole under a temporary name and renamed to its
// own, one no file holds: under that name it is always whole.
bool placeJournal(FileSet& set, const std::string& journalFolder) {
  const std::optional<std::string> written = writeTemporaryBesideHostFile(
      joinHostPath(journalFolder, std::string(kOwnNamePrefix) + "set"), encodeSetJournal(set.members));
  if (!written) return false;
  const std::string journal =
      written->substr(0, written->size() - kTemporarySuffix.size()) + std::string(kJournalSuffix);
  reachFileStep();
  const bool placed = placeUnderNewName(*written, journal);
  const int error = lastSystemError();
  ::unlink(written->c_str());
  if (!placed) return refuseSet(error);
  flushFolder(journalFolder);
  set.journalPath = journal;
  return true;
}

void removeJournal(FileSet& set) {
  ::unlink(set.journalPath.c_str());
  flushFolder(folderOfHostPath(set.journalPath));
  set = FileSet{};
}

// A copy this program made and no one else can reach.
bool isOwnPlainFile(const std::string& path) {
  struct stat held {};
  return ::lstat(path.c_str(), &held) == 0 && S_ISREG(held.st_mode) && held.st_nlink == 1 && held.st_uid == ::geteuid();
}

}  // namespace

bool openFileSet(FileSet& set, const std::string& journalFolder, std::vector<FileSetMember> members) {
  set = FileSet{};
  const std::optional<std::string> folder = normalFolderPath(journalFolder);
  if (!folder) return false;
  for (size_t index = 0; index < members.size(); ++index) {
    FileSetMember& member = members[index];
    member.backupPath.clear();
    std::optional<std::string> target = normalFilePath(member.targetPath);
    if (!target) {
      set.refusedMember = index;
      return false;
    }
    member.targetPath = std::move(*target);
  }
  std::set<std::string> folders = memberFolders(members);
  folders.insert(*folder);
  std::vector<FolderLock> locks = lockFoldersForWriting(std::move(folders));
  for (size_t index = 0; index < members.size(); ++index) {
    if (chooseBackup(members[index])) continue;
    set.refusedMember = index;
    return false;
  }
  set.members = std::move(members);
  if (!placeJournal(set, *folder)) {
    set = FileSet{};
    return false;
  }
  set.folderLocks = std::move(locks);
  for (size_t index = 0; index < set.members.size(); ++index) {
    if (makeBackup(set.members[index])) continue;
    const int error = lastSystemError();
    removeBackups(set.members);
    removeJournal(set);
    set.refusedMember = index;
    return refuseSet(error);
  }
  flushFolders(set.members);
  return true;
}

void closeFileSet(FileSet& set) {
  flushFolders(set.members);
  reachFileStep();
  // The moment the new files count. The journal stays, under its kept name,
  // until the backups it names are gone: they may lie in a folder no other
  // start sweeps.
  const std::string kept =
      set.journalPath.substr(0, set.journalPath.size() - kJournalSuffix.size()) + std::string(kKeptSetSuffix);
  const std::vector<FileSetMember> members = std::move(set.members);
  if (::rename(set.journalPath.c_str(), kept.c_str()) != 0) {
    // An open journal must never outlive its backups: without them its
    // undoing would keep some new files and remove others. The backups are
    // left behind instead.
    removeJournal(set);
    return;
  }
  set.journalPath = kept;
  flushFolder(folderOfHostPath(set.journalPath));
  reachFileStep();
  removeBackups(members);
  flushFolders(members);
  reachFileStep();
  removeJournal(set);
}

void rollBackFileSet(FileSet& set) {
  undoFileSetMembers(set.members);
  removeJournal(set);
}

void removeSetLeftovers(const std::vector<FileSetMember>& members) {
  for (const FileSetMember& member : members) {
    reachFileStep();
    if (!member.backupPath.empty()) ::unlink(member.backupPath.c_str());
    if (!member.temporaryPath.empty()) ::unlink(member.temporaryPath.c_str());
  }
  flushFolders(members);
}

void undoFileSetMembers(const std::vector<FileSetMember>& members) {
  for (const FileSetMember& member : members) {
    reachFileStep();
    if (member.backupPath.empty()) {
      ::unlink(member.targetPath.c_str());
    } else if (isOwnPlainFile(member.backupPath)) {
      // A backup that is gone was put back by an undoing a kill cut short.
      ::rename(member.backupPath.c_str(), member.targetPath.c_str());
    }
    if (!member.temporaryPath.empty()) ::unlink(member.temporaryPath.c_str());
  }
  flushFolders(members);
}

}  // namespace vostrel::platform
