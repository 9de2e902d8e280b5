#pragma once

#include <cstdint>
#include <string>

#include "data/records/forces/unit_record.h"
#include "ui/control_table/control_record.h"
#include "ui/popup_menu/popup_menu_item.h"

namespace vostrel {

// The current unit of the units page and its edit copy.

// Makes unit `index` current (none for -1 or an index past the list): its
// copy, status texts and list windows. Unless `keepFields`, the shown fields
// are drawn again. Draws the detail panel and finds the neighbours in view.
void selectUnitsPageUnit(int16_t index, bool keepFields);
// Writes the edit copy back over the current unit, with what the page
// derives from it; the units are then linked to their formations again.
void commitUnitEdit();
// The name fields and the unknown-group list shown again from the edit
// copy, after something other than the fields changed it.
void reloadUnitsEditFields();
// The formation list's choice, taken into the edit copy when it names
// another formation than the unit's (asked on every poll).
void commitUnitsFormationChoice();

// The status texts of a unit: its headquarters' resupply line ("No HQ"
// without one) and where it drops ("" unless it arrives by air drop).
std::string unitsHqSupportText(const UnitRecord& unit);
std::string unitsDropZoneText(const UnitRecord& unit);

// The run-time lists' texts from the page's windows.
void fillUnitsFormationSlots();
void fillUnitsStartTerrainSlots();
// The mouse wheel over an open run-time list; 1 when it moved, 0 at an end.
int16_t scrollUnitsFormationList(int16_t down, PopupMenuItem* items);

// Ends a text entry in progress and gives its control, to start it again
// with resumeUnitsTextEntry once the fields were reloaded.
ControlRecord* suspendUnitsTextEntry();
void resumeUnitsTextEntry(ControlRecord* control);

}  // namespace vostrel
