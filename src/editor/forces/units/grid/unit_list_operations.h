#pragma once

#include <cstdint>

namespace vostrel {

// The units page's operations on the unit list and its templates.

// Whether New can make a unit: a country is current, an id is free and the
// list has room in its file's 16-bit count.
bool canMakeUnitsPageUnit();
// A new unit of the current country, directly after the current unit once
// the list holds 3 or more, made current.
void insertNewUnit();
// Erases the current unit and makes the unit now at its place current when
// it is in view, else the next in view after it, else the previous one.
void deleteUnitsPageUnit();
// The edit copy becomes the current view's template.
void storeUnitsTemplate();
// The view's fields of its template, or the whole template but the unit's
// own id, into the current unit.
void pasteViewTemplate();
void pasteWholeTemplate();
// Whether the current view's template can be pasted.
bool isUnitsTemplateStored();

}  // namespace vostrel
