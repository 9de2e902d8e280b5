/*
 * Adds the fill tool's caption, allowance field and movement class list to a page's control table.
 */
#include "editor/plans/area_painter/area_fill_fields.h"

#include <array>

#include "editor/page_grid/fields/field_controls.h"
#include "ui/screen/screen_pages.h"

namespace vostrel {

namespace {

constexpr uint8_t kAreaFillAllowanceMax = 255;

// The list is passed on as a bare pointer without a count, so the empty last item has to stay as
// its end.
std::array<PopupMenuItem, 7> areaFillMoveTypeItems = {{textItem(0, "Supply"),
                                                       textItem(1, "Leg"),
                                                       textItem(2, "Horse"),
                                                       textItem(3, "Wheel"),
                                                       textItem(4, "Track"),
                                                       textItem(5, "Mech"),
                                                       {}}};

}  // namespace

// The controls work on the caller's two variables through these pointers, so both must outlive the
// table.
void appendAreaFillFields(std::vector<ControlRecord>& table, uint8_t* allowance, uint8_t* moveType) {
  table.push_back(fieldCaption(kEveryPageId, 340, 645, "Fill Ops"));
  table.push_back(numberField(kEveryPageId, 340, 675, allowance, kAreaFillAllowanceMax));
  table.push_back(listField(kEveryPageId, 340, 705, moveType, areaFillMoveTypeItems.data()));
}

}  // namespace vostrel
