#pragma once

#include <cstdint>

#include "ui/control_table/control_record.h"

namespace vostrel {

// The control table of the country and side data page: its buttons, the
// record list and the fields of its six sub-pages (weather, side, and the
// four country views), built once and bound to the page's copies.
ControlRecord* countrySideControls();

// Points the per-turn fields at the shown turn page: a column whose turn lies
// past the tables' last turn shows "-" and edits nothing.
void bindCountrySideTurnColumns();

// Where a per-turn field of the country's per-turn view stands: its row
// (0..12) and column (0..9); false for any other control.
bool findCountryTurnCell(const ControlRecord* control, int16_t& row, int16_t& column);

}  // namespace vostrel
