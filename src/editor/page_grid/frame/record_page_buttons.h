#pragma once

#include <cstdint>

#include "editor/page_grid/record_list/record_list_paging.h"

namespace vostrel {

// The states a data page asks for its record buttons, its list's buttons and
// its fields: the fields and the record buttons show only with the page's
// dialog over the map.

// The fields, "New", "Copy" and "Delete".
int16_t recordDialogControlState(int16_t dialogShown);
// "Previous" or "Next": disabled without a listed record that way.
int16_t recordStepButtonState(int16_t dialogShown, int16_t neighbour);
// "Paste": disabled until something was copied.
int16_t recordPasteButtonState(int16_t dialogShown, bool clipboardFilled);
// "Previous Page" or (with `forward`) "Next Page".
int16_t listPageButtonState(const RecordListPage& page, bool forward);
// A list slot: disabled when empty or showing the current record.
int16_t listSlotButtonState(const RecordListPage& page, int16_t slot, int16_t current);

// "Go Back": the map's selected hex cleared, the dialog left, the hub asked for.
void leaveDataPageForHub();

}  // namespace vostrel
