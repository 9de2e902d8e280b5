#include "platform/files/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "platform/files/host_path.h"
#include "platform/system_error.h"

namespace vostrel::platform {

static_assert(sizeof(off_t) == sizeof(int64_t), "file offsets must hold 64 bits");

namespace {

int openFlags(FileMode mode) {
  // O_NONBLOCK keeps a pipe under the name from blocking the open; it changes
  // nothing for the regular files that are kept open.
  constexpr int common = O_CLOEXEC | O_NONBLOCK;
  switch (mode) {
    case FileMode::Read: return common | O_RDONLY;
    case FileMode::Write: return common | O_WRONLY | O_CREAT | O_TRUNC;
    case FileMode::Update: return common | O_RDWR;
    case FileMode::Append: return common | O_WRONLY | O_CREAT | O_APPEND;
  }
  return -1;
}

int seekWhence(SeekOrigin origin) {
  switch (origin) {
    case SeekOrigin::Begin: return SEEK_SET;
    case SeekOrigin::Current: return SEEK_CUR;
    case SeekOrigin::End: return SEEK_END;
  }
  return -1;
}

bool isRegularFile(int descriptor) {
  struct stat info {};
  return ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
}

// Repeats `step` (one read or write from `done` bytes on) until `count` bytes
// have moved, the file ends or the call fails; returns the bytes moved.
template <typename Step>
size_t transferAll(size_t count, Step step) {
  errno = 0;
  size_t done = 0;
  while (done < count) {
    const ssize_t moved = step(done);
    if (moved > 0) {
      done += static_cast<size_t>(moved);
    } else if (moved == 0 || errno != EINTR) {
      break;
    }
  }
  return done;
}

// A transfer that stopped short leaves its reason (0 at the end of the file).
size_t noteShortTransfer(size_t count, size_t done) {
  if (done < count) setLastSystemError(errno);
  return done;
}

}  // namespace

File::~File() { close(); }

File::File(File&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    close();
    descriptor_ = std::exchange(other.descriptor_, -1);
  }
  return *this;
}

bool File::open(std::string_view programPath, FileMode mode) {
  close();
  const std::string host = toHostPath(programPath);
  if (host.empty()) {
    setLastSystemError(ENOENT);
    return false;
  }
  const int descriptor = ::open(host.c_str(), openFlags(mode), 0666);
  if (descriptor < 0) {
    setLastSystemError(errno);
    return false;
  }
  if (!isRegularFile(descriptor)) {
    ::close(descriptor);
    setLastSystemError(EINVAL);
    return false;
  }
  descriptor_ = descriptor;
  return true;
}

void File::close() {
  if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
}

size_t File::read(void* buffer, size_t count) {
  auto* bytes = static_cast<char*>(buffer);
  return noteShortTransfer(
      count, transferAll(count, [&](size_t done) { return ::read(descriptor_, bytes + done, count - done); }));
}

size_t File::write(const void* data, size_t count) {
  const auto* bytes = static_cast<const char*>(data);
  return noteShortTransfer(
      count, transferAll(count, [&](size_t done) { return ::write(descriptor_, bytes + done, count - done); }));
}

bool File::seek(int64_t offset, SeekOrigin origin) {
  return isOpen() && ::lseek(descriptor_, offset, seekWhence(origin)) >= 0;
}

int64_t File::tell() const {
  return isOpen() ? ::lseek(descriptor_, 0, SEEK_CUR) : -1;
}

int64_t File::size() const {
  struct stat info {};
  if (!isOpen() || ::fstat(descriptor_, &info) != 0) return -1;
  return info.st_size;
}

}  // namespace vostrel::platform
