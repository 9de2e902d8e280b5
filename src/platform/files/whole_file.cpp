#include "platform/files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <random>

#include "platform/files/file.h"
#include "platform/files/host_path.h"
#include "platform/files/sets/file_steps.h"
#include "platform/files/sets/flush.h"
#include "platform/files/sets/folder_lock.h"
#include "platform/files/sets/new_name.h"
#include "platform/files/sets/own_names.h"
#include "platform/system_error.h"

namespace vostrel::platform {

namespace {

constexpr int kNameAttempts = 100;

// A hidden name beside the target that no file holds, created and opened for
// writing; -1 when none could be made.
int createTemporaryBeside(const std::string& hostPath, std::string_view suffix, std::string& temporaryPath,
                          mode_t mode) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    temporaryPath = temporaryNameBeside(hostPath, suffix);
    const int descriptor =
        ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;
}

// The permissions of the regular file the write replaces; none for a new
// name or a symbolic link, which take what the mask allows.
std::optional<mode_t> replacedFilePermissions(const std::string& hostPath) {
  struct stat old {};
  if (::lstat(hostPath.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return std::nullopt;
  return old.st_mode & 07777;
}

bool fail(int code) {
  setLastSystemError(code);
  return false;
}

// Who may read the written file: what the replaced file allowed, or its
// owner alone.
enum class Access { asBefore, ownerOnly };

// Writes the bytes into a new temporary file beside `hostPath`; its path, or
// none after removing it.
std::optional<std::string> writeTemporaryBeside(const std::string& hostPath, std::span<const uint8_t> bytes,
                                                Access access, std::string_view suffix = kTemporarySuffix) {
  if (hostPath.empty() || hostPath.back() == '/' || hostPath.find('\0') != std::string::npos) {
    setLastSystemError(ENOENT);
    return std::nullopt;
  }
  // The temporary file is made with the permissions it ends with, so that it
  // is never open to more readers than the file it replaces, not for a moment.
  const std::optional<mode_t> kept = access == Access::asBefore ? replacedFilePermissions(hostPath) : std::nullopt;
  const mode_t mode = access == Access::ownerOnly ? 0600 : kept.value_or(0666);
  std::string temporaryPath;
  const int descriptor = createTemporaryBeside(hostPath, suffix, temporaryPath, mode & 0777);
  if (descriptor < 0) {
    setLastSystemError(errno);
    return std::nullopt;
  }
  // The mask may have taken bits the old file had; the special bits are only set this way.
  if (kept) ::fchmod(descriptor, *kept);
  File temporary(descriptor);
  // On disk before any rename can put it in place: a crash after the rename
  // must not leave the name holding a file whose bytes never arrived.
  const bool written = temporary.write(bytes.data(), bytes.size()) == bytes.size() &&
                       (::fsync(descriptor) == 0 || fail(errno));
  temporary.close();
  if (written) return temporaryPath;
  const int writeError = lastSystemError();
  ::unlink(temporaryPath.c_str());
  setLastSystemError(writeError);
  return std::nullopt;
}

// How the temporary file takes its name: over whatever holds it, or only
// where nothing does.
enum class Placing { replace, newName };

// Writes the bytes beside the file and gives them its name; the temporary
// name goes either way. The folder's lock is held meanwhile, so that no
// start's recovery takes the temporary for a leftover.
bool writeAndPlace(const std::string& hostPath, std::span<const uint8_t> bytes, Access access, Placing placing) {
  const FolderLock lock = lockFolderForWriting(folderOfHostPath(hostPath));
  const std::optional<std::string> temporaryPath = writeTemporaryBeside(hostPath, bytes, access);
  if (!temporaryPath) return false;
  reachFileStep();
  const bool placed = placing == Placing::replace
                          ? ::rename(temporaryPath->c_str(), hostPath.c_str()) == 0 || fail(errno)
                          : placeUnderNewName(*temporaryPath, hostPath);
  const int placeError = lastSystemError();
  ::unlink(temporaryPath->c_str());
  if (placed) flushFolder(folderOfHostPath(hostPath));
  return placed || fail(placeError);
}

}  // namespace

std::string temporaryNameBeside(const std::string& hostPath, std::string_view suffix) {
  static thread_local std::mt19937_64 names{std::random_device{}()};
  // Not built from the target's name, which may already be as long as a name can be.
  return joinHostPath(folderOfHostPath(hostPath),
                      std::string(kOwnNamePrefix) + std::to_string(names() % 1000000000) + std::string(suffix));
}

bool writeWholeHostFile(const std::string& hostPath, std::span<const uint8_t> bytes) {
  return writeAndPlace(hostPath, bytes, Access::asBefore, Placing::replace);
}

std::optional<std::string> writeTemporaryBesideHostFile(const std::string& hostPath, std::span<const uint8_t> bytes,
                                                        std::string_view suffix) {
  return writeTemporaryBeside(hostPath, bytes, Access::asBefore, suffix);
}

bool createWholeHostFile(const std::string& hostPath, std::span<const uint8_t> bytes) {
  return writeAndPlace(hostPath, bytes, Access::asBefore, Placing::newName);
}

bool createWholeFile(std::string_view programPath, std::span<const uint8_t> bytes) {
  return createWholeHostFile(toHostPath(programPath), bytes);
}

bool writeWholeFile(std::string_view programPath, std::span<const uint8_t> bytes) {
  return writeWholeHostFile(toHostPath(programPath), bytes);
}

bool writeOwnerOnlyHostFile(const std::string& hostPath, std::span<const uint8_t> bytes) {
  return writeAndPlace(hostPath, bytes, Access::ownerOnly, Placing::replace);
}

bool writeOwnerOnlyFile(std::string_view programPath, std::span<const uint8_t> bytes) {
  return writeOwnerOnlyHostFile(toHostPath(programPath), bytes);
}

std::optional<std::vector<uint8_t>> readWholeHostFile(const std::string& hostPath, size_t maxBytes, Links links) {
  const int descriptor =
      ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (links == Links::refuse ? O_NOFOLLOW : 0));
  if (descriptor < 0) {
    setLastSystemError(errno);
    return std::nullopt;
  }
  File file(descriptor);
  struct stat info {};
  if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
    setLastSystemError(S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  std::array<uint8_t, 64 * 1024> block;
  for (;;) {
    const ssize_t got = ::read(descriptor, block.data(), block.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      setLastSystemError(errno);
      return std::nullopt;
    }
    if (got == 0) return bytes;
    if (bytes.size() + static_cast<size_t>(got) > maxBytes) {
      setLastSystemError(EFBIG);
      return std::nullopt;
    }
    bytes.insert(bytes.end(), block.begin(), block.begin() + got);
  }
}

}  // namespace vostrel::platform
