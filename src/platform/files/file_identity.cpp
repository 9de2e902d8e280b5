#include "platform/files/file_identity.h"

#include <sys/stat.h>

#include <ctime>

namespace vostrel::platform {

namespace {

// Far above the coarsest tick of file times (a jiffy, a few milliseconds): a
// file changed in the last minutes is simply read again.
constexpr int64_t kSettledAfterNanoseconds = int64_t{300} * 1'000'000'000;

int64_t nanosecondsOf(const timespec& time) {
  return static_cast<int64_t>(time.tv_sec) * 1'000'000'000 + static_cast<int64_t>(time.tv_nsec);
}

}  // namespace

std::optional<FileIdentity> hostFileIdentity(const std::string& hostPath) {
  struct stat info {};
  if (hostPath.empty() || ::lstat(hostPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return FileIdentity{.inode = static_cast<uint64_t>(info.st_ino),
                      .size = static_cast<uint64_t>(info.st_size),
                      .changeNanoseconds = nanosecondsOf(info.st_ctim),
                      .writeNanoseconds = nanosecondsOf(info.st_mtim)};
}

bool isSettled(const FileIdentity& identity, int64_t nowNanoseconds) {
  return identity.changeNanoseconds <= nowNanoseconds - kSettledAfterNanoseconds;
}

int64_t realTimeNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return nanosecondsOf(now);
}

}  // namespace vostrel::platform
