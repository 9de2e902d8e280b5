/*
 * Repaints the list column from a filled page under one display lock. The caller's row function
 * supplies text, colour and hex for each occupied slot; the slot's picture is then copied from the
 * map or left empty. Marking the slot controls dirty comes last.
 */
#include "editor/page_grid/record_list_drawing.h"

#include "data/game_database.h"
#include "gfx/system/ready_graphics.h"
#include "ui/screen/control_state_ops.h"

namespace vostrel {

namespace {

// The column is tested before it indexes the map, and the row against that column's own length.
bool recordListHexOnMapPicture(int column, int row) {
  const HexMap& map = gameDatabase().hexMap;
  return column >= 0 && row >= 0 && static_cast<size_t>(column) < map.size() &&
         static_cast<size_t>(row) < map[static_cast<size_t>(column)].size();
}

}  // namespace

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
    if (row.hasHex && recordListHexOnMapPicture(row.column, row.row)) {
      paintListSlotFromMapHex(*graphics, slot, row.column, row.row, record == current);
    } else {
      paintEmptyListSlot(*graphics, slot);
    }
  }
  invalidateListArea(*graphics);
  // The buttons show their new faces at the next state poll.
  for (int16_t id = kFirstListSlotId; id <= kLastListSlotId; ++id) markControlDirty(id);
}

// The borders count as inside: with columns 10 to 20, column 20 is inside and 21 outside. A
// scenario with its own pictures has no outside.
bool liesOutsideScenarioWindow(int column, int row) {
  const ScenarioInfo& scenario = activeScenario();
  if (scenario.ownPictures != 0) return false;
  return column < scenario.areaLeft || column > scenario.areaRight || row < scenario.areaTop ||
         row > scenario.areaBottom;
}

}  // namespace vostrel
