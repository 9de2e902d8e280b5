/*
 * Carries out one start-up step per call, chosen by kind, and tallies the results in counters that
 * the caller owns.
 */
#include "gfx/pictures/picture_memory_stats.h"

#include "gfx/archives/archive_set.h"
#include "gfx/system/graphics_system.h"

namespace vostrel {

int16_t pictureMemoryStats(PictureMemoryCounters& counters, PictureArchiveSet& archives, GraphicsSystem* graphics,
                           std::string_view archiveName, int32_t picture, int32_t kind, int32_t group) {
  switch (kind) {
    case kStatsReset:
      counters = PictureMemoryCounters{};
      return 1;
    case kStatsReport:
      return 1;
    case kStatsOpenArchive:
      if (archives.openArchive(archiveName, 0) < 0) return 0;
      ++counters.archivesOpened;
      return 1;
    case kStatsPreload: {
      ++counters.preloads;
      // A failed preload is only counted; the call still returns 1, so the result does not tell
      // the caller about it.
      if (graphics == nullptr || !graphics->qvgsEnsurePicture(picture)) {
        ++counters.failedPreloads;
        return 1;
      }
      // An already loaded picture passes the check above as well, so preloading it twice adds its
      // bytes twice.
      const int64_t bytes = graphics->getPictureSlot(picture)->byteSize;
      counters.totalBytes += bytes;
      if (group >= 0 && group < kStatsGroupCount) counters.groupBytes[static_cast<size_t>(group)] += bytes;
      return 1;
    }
    default:
      return 0;
  }
}

}  // namespace vostrel
