#pragma once

#include <cstdint>

namespace vostrel {

// What the supply points page does to the supply list and its edit copy.

// Makes the record current (-1 or an index naming none: no record) and loads
// its copy; unless keepFields, the shown fields are drawn afresh.
void selectSupplyPoint(int16_t index, bool keepFields);
// Writes the copy back over the current record under the shown kind's rules
// (the owner choice of a supply source gives its side and country; a dump
// or drop zone takes its country's side and has its marker on its hex).
// False when no record is current.
bool commitSupplyPointEdit();
// The first record of the shown kind after `index` and the last one before
// it; whether the kind has any record.
bool findNeighbourSupplyPoints(int16_t& next, int16_t& previous, int16_t index);
// Shows another kind; unless keepCurrent, a current record of another kind
// gives way to the nearest one of the new kind before it, else after it.
void setSupplyKind(int16_t kind, bool keepCurrent);
void stepSupplyPoint(bool backwards);
// A new record of the shown kind, right after the current one once the list
// holds three or more, else at the end.
void insertNewSupplyPoint();
void copySupplyPoint();
void pasteSupplyPoint();
void deleteSupplyPoint();
// A record still named "New Dump" is named after the place nearest its hex.
void nameDumpAfterPlace();
// A press on a map hex selects the first record placed there, of any kind.
void pressSupplyMapHex();

}  // namespace vostrel
