#pragma once

#include <cstdint>

#include "platform/files/file.h"

namespace vostrel {

inline constexpr int32_t kArchiveStreamCount = 32;

// Seek origins of an entry stream.
inline constexpr int32_t kSeekFromEntryStart = 0;
inline constexpr int32_t kSeekFromCurrent = 1;
inline constexpr int32_t kSeekBackFromEntryEnd = 2;

// One entry opened for reading: its own handle on the archive file and the
// entry's directory facts. Positions are positions in the archive file; the
// entry's bytes lie at [dataOffset, dataOffset + size).
struct ArchiveStream {
  uint8_t open = 0;
  // The entry's index in its slot's directory, which holds its second name.
  int32_t entryIndex = -1;
  int32_t archiveSlot = -1;
  int32_t dataOffset = 0;
  int32_t kind = 0;
  int32_t size = 0;
  uint32_t checksum = 0;
  uint8_t checksumFlag = 0;
  uint8_t scrambledFlag = 0;
  platform::File file;
};

// The position just past the entry's last byte.
inline int64_t archiveStreamEnd(const ArchiveStream& stream) {
  return static_cast<int64_t>(stream.dataOffset) + stream.size;
}

}  // namespace vostrel
