#pragma once

#include <cstdint>

namespace vostrel {

// Which terrain type the page edits, and how its edit copy reaches the game
// data set.

// Makes the type current: its record becomes the edit copy (a text entry in
// progress is ended and begun again on the new record's value), it is
// remembered for the sub-page, the hex terrains' swatch or the hexsides'
// count is shown for it, and its neighbours on the sub-page are found.
// Without `keepFields` the sub-page's fields are drawn afresh.
void selectTerrainType(int16_t type, bool keepFields);
// To the next type of the sub-page (the previous one when `backwards`);
// nothing at the sub-page's ends.
void stepTerrainType(bool backwards);
// After a switch of sub-page: the type last used there, else the nearest
// one below the current type, else the nearest above.
void restoreSubPageSelection();
// Writes the edit copy, with the text being typed, into the current type.
void commitTerrainEdit();
// Stores a hex terrain's colour as soon as a colour field changed it, and
// shows the new swatch.
void applyTerrainColourChange();
// The edit copy as it stands into the current type, its name included.
void storeTerrainEditCopy();
// The hex terrains' swatch does not belong on the other sub-pages.
void clearTerrainSwatch(bool lockHeld);

}  // namespace vostrel
