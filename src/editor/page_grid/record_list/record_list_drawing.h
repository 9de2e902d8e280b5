#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "editor/page_grid/record_list/record_list_paging.h"
#include "gfx/system/graphics_system.h"

namespace vostrel {

// How one listed record shows in its row and on its slot's button.
struct RecordListRow {
  std::string text{};
  uint16_t colour = 0;
  bool hasHex = false;  // the button shows the map's hex at (column, row)
  int column = 0;
  int row = 0;
};

using RecordListRowOf = std::function<RecordListRow(GraphicsSystem& graphics, int16_t record)>;

// Draws the page of the list column afresh: the area cleared, each used
// slot's number and text, every slot's button faces (a hex the map picture
// does not hold shows the blank hex), and the area's and the buttons' redraw
// asked for.
// Takes the display lock; nothing without a graphics system.
void drawRecordListColumn(const RecordListPage& page, int16_t current, const RecordListRowOf& rowOf);

}  // namespace vostrel
