#pragma once

#include <cstdint>

namespace vostrel {

struct ObjectiveRecord;

// The objectives page's work on the objective list: the working copy
// stored and loaded, the list filter and the list's records, and the
// record commands. Drawing is left to the caller (objectives_drawing.h).

// The side that holds the objective's hex (HexCell control values); none
// for a hex the map lacks.
uint16_t objectiveHexSide(const ObjectiveRecord& objective);

// Whether the objective at the index passes the "Axis Only" or "Allied
// Only" filter: with one on, only objectives with a location whose hex that
// side holds.
bool objectivePassesFilter(int16_t index);

// The working copy (its name field's text included) into the selected
// record, and the objective hexes marked again; nothing stored without a
// selection.
void storeObjectiveEdit();
// Objective `index` into the working copy, or a new record and no
// selection for -1 or an index the list lacks. A text entry in progress
// goes on in the same field; the neighbours that pass the filter and the
// details view's status text follow.
void loadObjective(int16_t index);

// The list's records: the page of the selected objective, unless
// `offsetWanted` (not -1) asks for another.
void fillObjectiveList(int16_t offsetWanted);

// The record commands; each leaves the list to be laid out again.
void insertObjectiveAfterSelected();
void deleteSelectedObjective();
void pasteObjective();
// After the filter changed: a selected objective it hides gives way to the
// previous one that passes, else the next.
void reselectAfterFilterChange();

}  // namespace vostrel
