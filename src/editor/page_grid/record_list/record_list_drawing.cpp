/*
 * Redraws one page of the record list under a single display lock: the area is cleared, the slots
 * are filled, then the redraw is requested. The page must have been filled beforehand, and what a
 * row shows comes from the caller's rowOf, which runs with the lock held.
 */
#include "editor/page_grid/record_list/record_list_drawing.h"

#include "editor/page_grid/record_list/record_placement.h"
#include "gfx/system/ready_graphics.h"
#include "ui/screen/screen_controls/control_state_ops.h"

namespace vostrel {

void drawRecordListColumn(const RecordListPage& page, int16_t current, const RecordListRowOf& rowOf) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  clearListArea(true);
  for (int16_t slot = 0; slot < kListColumnSlots; ++slot) {
    const int16_t record = recordInListSlot(page, slot);
    if (record == -1) {
      paintEmptyListSlot(*graphics, slot);
      continue;
    }
    const RecordListRow row = rowOf(*graphics, record);
    drawListRowTexts(*graphics, slot, record, row.text, row.colour);
    // The map test guards the copy, which would otherwise read outside the map's hexes.
    if (row.hasHex && isOnLoadedMap(row.column, row.row)) {
      paintListSlotFromMapHex(*graphics, slot, row.column, row.row, record == current);
    } else {
      paintEmptyListSlot(*graphics, slot);
    }
  }
  invalidateListArea(*graphics);
  // The buttons show their new faces at the next state poll.
  for (int16_t id = kFirstListSlotId; id <= kLastListSlotId; ++id) markControlDirty(id);
}

}  // namespace vostrel
