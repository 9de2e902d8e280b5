/*
 * Answers questions about files and folders and changes them by program path. Each path goes
 * through toHostPath first, and an empty result is refused before it reaches a system call.
 * Relative paths depend on the process's current folder, which changeFolder sets for all threads.
 * deleteFile and createFolder also record why they failed through setLastSystemError.
 */
#include "platform/files/file_system.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

#include "platform/files/file.h"
#include "platform/files/host_path.h"
#include "platform/files/sets/file_steps.h"
#include "platform/files/sets/flush.h"
#include "platform/files/sets/folder_lock.h"
#include "platform/files/sets/own_names.h"
#include "platform/system_error.h"

namespace vostrel::platform {

namespace {

// `info` holds an answer only when this returns true, so callers test the result before they look
// at the mode or size.
bool statPath(std::string_view path, struct stat& info) {
  const std::string host = toHostPath(path);
  return !host.empty() && ::stat(host.c_str(), &info) == 0;
}

// The name itself, a symbolic link not followed.
bool lstatPath(std::string_view path, struct stat& info) {
  const std::string host = toHostPath(path);
  return !host.empty() && ::lstat(host.c_str(), &info) == 0;
}

bool copyContents(File& source, File& target) {
  std::array<char, 64 * 1024> buffer;
  for (;;) {
    const size_t got = source.read(buffer.data(), buffer.size());
    if (got == 0) return true;
    // File::write already repeats partial writes, so a count below `got` means the write failed,
    // as on a full disk.
    if (target.write(buffer.data(), got) != got) return false;
  }
}

}  // namespace

int64_t fileSize(std::string_view path) {
  struct stat info {};
  return statPath(path, info) && S_ISREG(info.st_mode) ? info.st_size : -1;
}

bool isFile(std::string_view path) {
  struct stat info {};
  return statPath(path, info) && S_ISREG(info.st_mode);
}

bool isFolder(std::string_view path) {
  struct stat info {};
  return statPath(path, info) && S_ISDIR(info.st_mode);
}

bool isRealFolder(std::string_view path) {
  struct stat info {};
  return lstatPath(path, info) && S_ISDIR(info.st_mode);
}

bool isSymbolicLink(std::string_view path) {
  struct stat info {};
  return lstatPath(path, info) && S_ISLNK(info.st_mode);
}

bool isOwnerOnlyFile(std::string_view path) {
  struct stat info {};
  // The mask 077 covers the permission bits of group and others: 0600 leaves 0 and passes, 0640
  // leaves 040 and fails.
  return lstatPath(path, info) && S_ISREG(info.st_mode) && (info.st_mode & 077) == 0;
}

int64_t lastWriteSeconds(std::string_view path) {
  struct stat info {};
  return statPath(path, info) ? static_cast<int64_t>(info.st_mtime) : 0;
}

bool copyFile(std::string_view from, std::string_view to) {
  struct stat sourceInfo {};
  File source;
  if (!statPath(from, sourceInfo) || !source.open(from, FileMode::Read)) return false;
  const std::string target = toHostPath(to);
  // toHostPath keeps a trailing separator, so a target ending in '/' names a folder and cannot be
  // replaced by a file.
  if (target.empty() || target.back() == '/') return false;

  // Held until the function returns, so it spans making the temporary file, the rename and the
  // removal after a failure.
  const FolderLock lock = lockFolderForWriting(folderOfHostPath(target));
  // In the target's own folder because rename cannot cross file systems. mkostemp writes the
  // chosen name over the X's in this string, so chmod, rename and unlink below use the real name.
  std::string temporary = joinHostPath(folderOfHostPath(target), std::string(kOwnNamePrefix) + "copy-XXXXXX");
  const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
  // Owns the descriptor from here on; the raw number is used once more, for fsync, which must come
  // before the close.
  File copy(descriptor);
  if (!copy.isOpen()) return false;
  // On disk before the rename puts it in place.
  const bool copied = copyContents(source, copy) && ::fsync(descriptor) == 0;
  copy.close();
  // The copy takes the source's permissions, not the private ones of a temporary file.
  if (copied && ::chmod(temporary.c_str(), sourceInfo.st_mode & 0777) == 0) {
    reachFileStep();
    if (::rename(temporary.c_str(), target.c_str()) == 0) {
      // The new name is an entry of the folder, which the file's own fsync does not cover.
      flushFolder(folderOfHostPath(target));
      return true;
    }
  }
  ::unlink(temporary.c_str());
  return false;
}

bool deleteFile(std::string_view path) {
  const std::string host = toHostPath(path);
  if (!host.empty() && ::unlink(host.c_str()) == 0) return true;
  // With an empty host path unlink never ran, so errno says nothing about this call and ENOENT
  // stands in.
  setLastSystemError(host.empty() ? ENOENT : errno);
  return false;
}

bool truncateFile(std::string_view path, int64_t length) {
  const std::string host = toHostPath(path);
  return length >= 0 && !host.empty() && ::truncate(host.c_str(), length) == 0;
}

bool createFolder(std::string_view path) {
  const std::string host = toHostPath(path);
  if (host.empty()) {
    setLastSystemError(ENOENT);
    return false;
  }
  // mkdir gives EEXIST for anything under the name, so isFolder tells a folder, or a link to one,
  // from a file in the way.
  if (::mkdir(host.c_str(), 0777) == 0 || (errno == EEXIST && isFolder(host))) return true;
  setLastSystemError(errno);
  return false;
}

std::optional<std::string> currentFolder() {
  // Room for 255 characters and the NUL: a path of 256 characters makes getcwd fail.
  std::array<char, kMaxFolderLength + 1> buffer{};
  // getcwd refuses a buffer too small for the path and its NUL.
  if (::getcwd(buffer.data(), buffer.size()) == nullptr) return std::nullopt;
  return std::string(buffer.data());
}

std::optional<std::string> resolveFolder(std::string_view base, std::string_view path) {
  if (path.empty()) return std::nullopt;  // as changing into no folder fails
  const bool absolute = !path.empty() && (path.front() == '/' || path.front() == '\\');
  // An absolute path leaves `base` out. Otherwise "/game" and "Data\Maps" join to
  // "/game\Data\Maps", whose mixed separators toHostPath evens out.
  const std::string host = toHostPath(absolute ? std::string(path) : std::string(base) + "\\" + std::string(path));
  std::array<char, PATH_MAX> resolved{};
  // realpath follows links and removes "..", and it accepts files too, hence the folder check
  // after it.
  if (host.empty() || ::realpath(host.c_str(), resolved.data()) == nullptr || !isFolder(resolved.data())) {
    return std::nullopt;
  }
  std::string folder(resolved.data());
  if (folder.size() > kMaxFolderLength) return std::nullopt;
  return folder;
}

bool changeFolder(std::string_view path) {
  const std::string host = toHostPath(path);
  return !host.empty() && ::chdir(host.c_str()) == 0;
}

}  // namespace vostrel::platform
