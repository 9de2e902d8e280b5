#include "platform/files/sets/set_recovery.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/files/sets/file_set.h"
#include "platform/files/sets/flush.h"
#include "platform/files/sets/set_journal.h"
#include "platform/files/whole_file.h"

namespace vostrel::platform {

namespace {

constexpr std::string_view kOwnNamePrefix = ".vostrel-";
// A journal names a few dozen files.
constexpr size_t kLargestJournal = 1 << 20;
// Deep enough for any folder the program makes; a deeper one is not walked.
constexpr int kDeepestFolder = 8;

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
    const std::string path = folder + "/" + std::string(name);
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) continue;
    if (S_ISDIR(info.st_mode)) entries.folders.push_back(path);
    if (S_ISREG(info.st_mode) && name.starts_with(kOwnNamePrefix)) entries.ownFiles.push_back(path);
  }
  ::closedir(listing);
  std::sort(entries.ownFiles.begin(), entries.ownFiles.end());
  return entries;
}

bool sameFolder(const std::string& one, const std::string& other) {
  struct stat first {};
  struct stat second {};
  return ::stat(one.c_str(), &first) == 0 && ::stat(other.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

bool reaches(const std::vector<FileSetMember>& members, const std::string& folder,
             const std::vector<std::string>& reachableFolders) {
  return std::all_of(members.begin(), members.end(), [&](const FileSetMember& member) {
    const std::string memberFolder = folderOfHostPath(member.targetPath);
    return sameFolder(memberFolder, folder) ||
           std::any_of(reachableFolders.begin(), reachableFolders.end(),
                       [&](const std::string& reachable) { return sameFolder(memberFolder, reachable); });
  });
}

enum class JournalState { undone, live };

JournalState undoJournal(const std::string& journal, const std::string& folder,
                         const std::vector<std::string>& reachableFolders) {
  const int descriptor = ::open(journal.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    ::close(descriptor);
    return JournalState::live;
  }
  const std::optional<std::vector<uint8_t>> bytes = readWholeHostFile(journal, kLargestJournal, Links::refuse);
  const std::optional<std::vector<FileSetMember>> members =
      bytes ? decodeSetJournal(*bytes) : std::optional<std::vector<FileSetMember>>{};
  if (members && reaches(*members, folder, reachableFolders)) undoFileSetMembers(*members);
  // Only now: a kill before this point undoes the set again from the start.
  ::unlink(journal.c_str());
  flushFolder(folder);
  if (descriptor >= 0) ::close(descriptor);
  return JournalState::undone;
}

}  // namespace

bool recoverFileSets(const std::string& folder, const std::vector<std::string>& reachableFolders) {
  const FolderEntries entries = listOwnFilesAndFolders(folder);
  for (const std::string& path : entries.ownFiles) {
    if (!path.ends_with(kJournalSuffix)) continue;
    if (undoJournal(path, folder, reachableFolders) == JournalState::live) return false;
  }
  for (const std::string& path : entries.ownFiles) ::unlink(path.c_str());
  if (!entries.ownFiles.empty()) flushFolder(folder);
  return true;
}

namespace {

bool recoverFolderTree(const std::string& folder, const std::vector<std::string>& reachableFolders, int depth) {
  bool whole = recoverFileSets(folder, reachableFolders);
  if (depth >= kDeepestFolder) return whole;
  for (const std::string& inner : listOwnFilesAndFolders(folder).folders) {
    whole = recoverFolderTree(inner, reachableFolders, depth + 1) && whole;
  }
  return whole;
}

}  // namespace

bool recoverFileSetsUnder(const std::string& root, const std::vector<std::string>& reachableFolders) {
  return recoverFolderTree(root, reachableFolders, 0);
}

}  // namespace vostrel::platform
