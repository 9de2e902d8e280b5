/*
 * Keeps the list of changed screen areas short by merging a new rectangle with entries that
 * contain it or lie inside it.
 */
#include "gfx/presentation/dirty_areas/dirty_rects.h"

namespace vostrel {

void addDirtyRect(DirtyList& list, const DirtyRect& rect) {
  if (list.fullRepaint) return;
  const auto entries = list.dirtyRects.begin();
  const auto end = entries + list.dirtyCount;
  for (auto entry = entries; entry != end; ++entry) {
    if (rectContains(*entry, rect)) return;
  }
  bool replaced = false;
  for (auto entry = entries; entry != end; ++entry) {
    if (!rectContains(rect, *entry)) continue;
    if (replaced) {
      entry->w = 0;
      entry->h = 0;
    } else {
      *entry = rect;
      replaced = true;
    }
  }
  if (replaced) return;
  // Entries emptied by earlier merges are refilled before the count grows, so dirtyCount is the
  // end of the used range, not the number of live rectangles.
  for (auto entry = entries; entry != end; ++entry) {
    if (entry->w <= 0) {
      *entry = rect;
      return;
    }
  }
  if (list.dirtyCount == kMaxDirtyRects) {
    list.fullRepaint = 1;
    return;
  }
  list.dirtyRects[static_cast<size_t>(list.dirtyCount++)] = rect;
}

}  // namespace vostrel
