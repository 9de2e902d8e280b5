#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vostrel {

class GraphicsSystem;
class PictureArchiveSet;

inline constexpr int32_t kStatsReset = 1;
inline constexpr int32_t kStatsReport = 2;
inline constexpr int32_t kStatsOpenArchive = 3;
inline constexpr int32_t kStatsPreload = 4;
inline constexpr int32_t kStatsGroupCount = 8;

// What the start-up's archive opening and picture preloading came to.
struct PictureMemoryCounters {
  int32_t archivesOpened = 0;
  int32_t preloads = 0;
  int32_t failedPreloads = 0;
  int64_t totalBytes = 0;
  std::array<int64_t, kStatsGroupCount> groupBytes{};
};

// By kind: 1 resets the counters and returns 1; 2 is the report, which shows nothing, and
// returns 1; 3 opens the named archive in the set and returns 1 when it
// opened; 4 loads the picture, counting a failure, adds its charged size to
// the total and, for groups 0 to 7, to the group's, and returns 1. Other
// kinds return 0. The graphics system may be null before it exists, for
// kinds other than 4.
int16_t pictureMemoryStats(PictureMemoryCounters& counters, PictureArchiveSet& archives, GraphicsSystem* graphics,
                           std::string_view archiveName, int32_t picture, int32_t kind, int32_t group);

}  // namespace vostrel
