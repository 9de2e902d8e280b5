#pragma once

#include <cstdint>

namespace vostrel {

// The list of tables as the combat tables page changes it.

// Values the page cannot show are put right when it opens: a table type
// above 1 becomes 1, a column's odds above 20:1 become none.
void normaliseCrtsAtOpening();
// Makes the table current (-1 or an empty list: none, a new table in the
// edit copy) and loads its copy and its selected column.
void loadCrtIntoEditor(int16_t table);
// The edit copy, its name and its column written into the current table.
void commitCrtEdit();
void findNeighbourCrts(int16_t& next, int16_t& previous, int16_t table);
void stepCrt(bool backwards);
// Whether the list has room for one more table.
bool canInsertCrt();
// A new table after the current one, made current.
void insertNewCrt();
void copyCrt();
void pasteCrtRecord();
void deleteCrt();
// Buttons "4" (`first`) and "5" switch their mark and step to the next table.
void toggleCrtListSwitch(bool first);

}  // namespace vostrel
