#pragma once

#include <cstdint>

#include "game/panels/unit_finder/unit_finder_state.h"

namespace vostrel {

// The unit finder helps the player find the units of the current country
// that still have something to do: a category button chooses what to look
// for, and each type button shows the first match of its unit type with the
// number of matches under it and selects the next match when pressed.

// The state of button 227-243 for the main screen's state callback: hidden
// while the finder is closed, selected for the chosen category, else
// disabled when nothing matches.
int16_t unitFinderButtonState(int16_t id);
// 1 opens the finder on the category of every unit; 0 closes it and gives
// the placement panel its area back. Only on the main screen.
void openUnitFinder(int16_t flag);
// Button 227-238: the category to list.
void selectFinderCategory(int16_t id);
// Button 239, 240, 241 or 243: selects the type's next match in list order,
// or with shift the one before, going round at the ends.
void selectNextFinderUnit(int16_t id, int16_t shift);
// Lists the current country's units again: always with force, else only
// for a country other than the one listed. noButtons leaves the buttons
// and the screen alone. 1 when it listed.
int16_t rebuildUnitFinder(int16_t force, int16_t noButtons);
// Clears the whole area (full) or the count line, then rebuilds when the
// country changed. Only while open on the main screen.
void redrawUnitFinder(int16_t full);
// The next rebuild lists again whatever the country.
void invalidateUnitFinder();
// After a unit changed: lists again, and leaves the artillery category for
// every unit when no artillery is left in it.
void refreshUnitFinderAfterUnitChange();
// After an order or its undo: an open finder lists again, drawing only on
// the main screen.
void refreshUnitFinderAfterOrder();
// The shown unit of each type on its button's face and the counts under them.
void drawFinderCounters();

}  // namespace vostrel
