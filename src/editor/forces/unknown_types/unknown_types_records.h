#pragma once

#include <cstdint>

namespace vostrel {

// The unknown unit types page's edit copy, its country and what it does to
// the unknown-type list.

// Each country's count, first and last type; at the run's first opening
// each country remembers its first type.
void indexUnknownTypesByCountry();
// With `first` the country handed over (else the lowest in use) becomes
// current again; else the next country in use, wrapping.
void selectNextUnknownTypesCountry(bool first);
// Makes the type at the index current (-1 or an empty list: none, the edit
// copy a new type), gathers its units and marks the fields for drawing
// unless `keepFields`.
void selectUnknownType(int16_t index, bool keepFields);
// The current type one of the current country's, and the list drawn at its page.
void refreshUnknownTypesList();
// Stores the edit copy, the typed name included, into the current type.
void commitUnknownTypeEdit();
// Stores it too when a pop-up choice changed a chance group's total, and
// shows the new totals.
void commitChangedUnknownTypeChances();
void stepUnknownType(bool forward);
void insertUnknownType();
void copyUnknownType();
void pasteUnknownType();
void deleteUnknownType();
// The status texts of the strength rows and the six chance groups.
void updateUnknownTypeChanceTotals();
// Counts the current country's units that carry the id into the statistics
// and the grid; a carrying unit that is not a combat unit is left out and
// loses its mark byte.
void gatherUnknownTypeUnits(uint32_t id);

}  // namespace vostrel
