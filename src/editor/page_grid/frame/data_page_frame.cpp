/*
 * Appends the controls that data pages share to the caller's table, in a fixed order that runs
 * from the title bar to the list column. Most rectangles come from the button helpers; the places
 * of the six record buttons stand in a table here. Nothing already in the table is cleared or
 * checked, so a second call on the same table would add each control twice.
 */
#include "editor/page_grid/frame/data_page_frame.h"

#include <array>

#include "editor/page_grid/frame/command_grid.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr int16_t kDataPageFirstGridId = 64;
constexpr int16_t kDataPageRecordCellY = 601;

// cellX steps by 48 from face to face, one pixel more than the 47 a record button is wide.
struct RecordButtonPlace {
  int16_t id;
  int16_t x;
  int16_t cellX;
};
// In the pictures the faces run next, previous, new, copy, paste, delete.
constexpr std::array<RecordButtonPlace, 6> kDataPageRecordButtons = {
    {{37, 248, 68}, {36, 378, 20}, {39, 508, 164}, {38, 573, 116}, {40, 638, 212}, {41, 768, 260}}};

}  // namespace

void addDataPageFrame(std::vector<ControlRecord>& table) {
  table.push_back(titleBarButton(kMinimiseControlId, 981, 61));
  table.push_back(titleBarButton(kExitControlId, 1001, 1));
  table.push_back({.kind = kControlOverviewMap, .id = 210, .x = 860, .y = 66, .w = 159, .h = 106});
  table.push_back({.kind = kControlMapView, .id = 212});
  for (const RecordButtonPlace& button : kDataPageRecordButtons) {
    table.push_back(recordButton(button.id, button.x, button.cellX, kDataPageRecordCellY));
  }
  for (int16_t index = 0; index < kCommandGridButtons; ++index) {
    table.push_back(commandGridButton(kDataPageFirstGridId, index));
  }
  // The file buttons take the two indexes that follow the grid's last button.
  table.push_back(commandGridFileButton(96, 627, kCommandGridButtons));
  table.push_back(commandGridFileButton(97, 719, kCommandGridButtons + 1));
  for (int16_t slot = 0; slot < kListColumnSlots; ++slot) table.push_back(listSlotButton(slot));
}

}  // namespace vostrel
