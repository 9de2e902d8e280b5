#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vostrel::platform {

// What tells one state of a file from another without reading it: its inode,
// size and the times of its last write and last change of any kind, to the
// nanosecond. Every write changes the change time, and no one can set that
// back, so a file whose identity is the same as before has not been written
// since, as long as the change time lay in the past when it was taken (file
// times advance in coarse ticks; see isSettled).
struct FileIdentity {
  uint64_t inode = 0;
  uint64_t size = 0;
  int64_t changeNanoseconds = 0;
  int64_t writeNanoseconds = 0;

  bool operator==(const FileIdentity&) const = default;
};

// The identity of the regular file at the host path, the file itself and not
// a link to one; none when there is no such file.
std::optional<FileIdentity> hostFileIdentity(const std::string& hostPath);

// Whether the file's last change lies far enough before `nowNanoseconds` (the
// real-time clock's reading when the identity was taken) that a write after
// that moment cannot share its change time.
bool isSettled(const FileIdentity& identity, int64_t nowNanoseconds);

// The real-time clock, in nanoseconds since 1970, the clock file times are taken from.
int64_t realTimeNanoseconds();

}  // namespace vostrel::platform
