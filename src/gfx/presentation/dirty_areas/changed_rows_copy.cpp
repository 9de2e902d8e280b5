/*
 * Brings one area of a surface up to date from another, comparing each row before copying it and
 * reporting the band of rows that differed.
 */
#include "gfx/presentation/dirty_areas/changed_rows_copy.h"

#include <cstddef>
#include <cstring>

namespace vostrel {

PixelRect copyChangedRows(const PictureSurface& from, PictureSurface& to, const PixelRect& area) {
  if (!surfaceHolds(from, area.x, area.y, area.w, area.h) || !surfaceHolds(to, area.x, area.y, area.w, area.h)) {
    return {};
  }
  const size_t rowBytes = static_cast<size_t>(area.w) * sizeof(uint16_t);
  int32_t first = -1;
  int32_t last = -1;
  for (int32_t row = area.y; row < area.y + area.h; ++row) {
    const uint16_t* source =
        from.pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(from.width) + static_cast<size_t>(area.x);
    uint16_t* target =
        to.pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(to.width) + static_cast<size_t>(area.x);
    if (std::memcmp(source, target, rowBytes) == 0) continue;
    std::memcpy(target, source, rowBytes);
    // Unchanged rows between the first and last changed ones stay in the band: changes in rows 3
    // and 6 give y 3 and height 4.
    if (first < 0) first = row;
    last = row;
  }
  if (first < 0) return {};
  return {area.x, first, area.w, last - first + 1};
}

}  // namespace vostrel
