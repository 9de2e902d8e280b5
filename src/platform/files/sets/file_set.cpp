#include "platform/files/sets/file_set.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <optional>
#include <set>
#include <utility>

#include "platform/files/sets/file_steps.h"
#include "platform/files/sets/flush.h"
#include "platform/files/sets/set_journal.h"
#include "platform/files/whole_file.h"
#include "platform/system_error.h"

namespace vostrel::platform {

namespace {

constexpr int kBackupNameAttempts = 100;

bool setFailure(int code) {
  setLastSystemError(code);
  return false;
}

// A journal read again from another folder must name the same files.
std::string absoluteHostPath(const std::string& path) {
  if (path.starts_with('/')) return path;
  std::string folder(4096, '\0');
  if (::getcwd(folder.data(), folder.size()) == nullptr) return path;
  folder.resize(folder.find('\0'));
  return folder + "/" + path;
}

void flushFolders(const std::vector<FileSetMember>& members) {
  std::set<std::string> folders;
  for (const FileSetMember& member : members) folders.insert(folderOfHostPath(member.targetPath));
  for (const std::string& folder : folders) flushFolder(folder);
}

// A name for the backup no file holds now; only a regular file has one.
bool chooseBackup(FileSetMember& member) {
  struct stat held {};
  if (::lstat(member.targetPath.c_str(), &held) != 0) return errno == ENOENT || setFailure(errno);
  if (S_ISLNK(held.st_mode)) return setFailure(ELOOP);
  if (!S_ISREG(held.st_mode)) return setFailure(EISDIR);
  for (int attempt = 0; attempt < kBackupNameAttempts; ++attempt) {
    member.backupPath = temporaryNameBeside(member.targetPath);
    if (::lstat(member.backupPath.c_str(), &held) != 0 && errno == ENOENT) return true;
  }
  return setFailure(EEXIST);
}

// A second link to the old bytes, or where the file system has no links, a copy.
bool makeBackup(const FileSetMember& member) {
  if (member.backupPath.empty() || ::link(member.targetPath.c_str(), member.backupPath.c_str()) == 0) return true;
  if (errno == EEXIST) return setFailure(EEXIST);
  const std::optional<std::vector<uint8_t>> bytes =
      readWholeHostFile(member.targetPath, std::numeric_limits<size_t>::max(), Links::refuse);
  if (!bytes) return false;
  const std::optional<std::string> copy = writeTemporaryBesideHostFile(member.targetPath, *bytes);
  if (!copy) return false;
  if (::link(copy->c_str(), member.backupPath.c_str()) == 0) {
    ::unlink(copy->c_str());
    return true;
  }
  const int error = errno;
  ::unlink(copy->c_str());
  return setFailure(error);
}

// The journal is written under a temporary name, locked, then linked to its
// own: under that name it is whole and already held.
bool placeJournal(FileSet& set, const std::string& journalFolder) {
  const std::string folder = absoluteHostPath(journalFolder);
  const std::optional<std::string> written = writeTemporaryBesideHostFile(folder + "/.vostrel-set", encodeSetJournal(set.members));
  if (!written) return false;
  const int descriptor = ::open(written->c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (descriptor < 0 || ::flock(descriptor, LOCK_EX) != 0) {
    const int error = errno;
    if (descriptor >= 0) ::close(descriptor);
    ::unlink(written->c_str());
    return setFailure(error);
  }
  const std::string journal = written->substr(0, written->size() - 4) + kJournalSuffix;
  reachFileStep();
  const bool placed = ::link(written->c_str(), journal.c_str()) == 0;
  const int error = errno;
  ::unlink(written->c_str());
  if (!placed) {
    ::close(descriptor);
    return setFailure(error);
  }
  flushFolder(folder);
  set.journalPath = journal;
  set.journalDescriptor = descriptor;
  return true;
}

void removeJournal(FileSet& set) {
  ::unlink(set.journalPath.c_str());
  flushFolder(folderOfHostPath(set.journalPath));
  ::close(set.journalDescriptor);
  set = FileSet{};
}

}  // namespace

bool openFileSet(FileSet& set, const std::string& journalFolder, std::vector<FileSetMember> members) {
  set = FileSet{};
  for (size_t index = 0; index < members.size(); ++index) {
    FileSetMember& member = members[index];
    member.targetPath = absoluteHostPath(member.targetPath);
    member.backupPath.clear();
    if (!chooseBackup(member)) {
      set.refusedMember = index;
      return false;
    }
  }
  set.members = std::move(members);
  if (!placeJournal(set, journalFolder)) {
    set = FileSet{};
    return false;
  }
  for (size_t index = 0; index < set.members.size(); ++index) {
    if (makeBackup(set.members[index])) continue;
    const int error = lastSystemError();
    for (const FileSetMember& made : set.members) {
      if (!made.backupPath.empty()) ::unlink(made.backupPath.c_str());
    }
    removeJournal(set);
    set.refusedMember = index;
    return setFailure(error);
  }
  flushFolders(set.members);
  return true;
}

void closeFileSet(FileSet& set) {
  flushFolders(set.members);
  reachFileStep();
  const std::vector<FileSetMember> members = std::move(set.members);
  removeJournal(set);
  reachFileStep();
  for (const FileSetMember& member : members) {
    if (!member.backupPath.empty()) ::unlink(member.backupPath.c_str());
  }
  flushFolders(members);
}

void rollBackFileSet(FileSet& set) {
  undoFileSetMembers(set.members);
  removeJournal(set);
}

void undoFileSetMembers(const std::vector<FileSetMember>& members) {
  for (const FileSetMember& member : members) {
    reachFileStep();
    if (member.backupPath.empty()) {
      ::unlink(member.targetPath.c_str());
    } else {
      // A backup that is gone was never made, so its file never changed, or
      // was put back by an undoing a kill cut short. A backup that is a
      // second link to the file it would replace is not moved by a rename.
      ::rename(member.backupPath.c_str(), member.targetPath.c_str());
      ::unlink(member.backupPath.c_str());
    }
    if (!member.temporaryPath.empty()) ::unlink(member.temporaryPath.c_str());
  }
  flushFolders(members);
}

}  // namespace vostrel::platform
