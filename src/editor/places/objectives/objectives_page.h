#pragma once

#include <cstdint>

namespace vostrel {

// The objectives page (screen 9): the map with the list of objectives on the
// right, where a press on a list entry or on the map selects one, and the
// details view, a form with every field of the selected objective. Its hex
// and its name's place on the map are picked on the map location picker; it
// writes the objectives report.

// The opener of screen 9; without its buttons picture the page does not open.
void openObjectivesPage(int16_t screen);
void drawObjectivesPage();
int16_t handleObjectivesCommand(int16_t id, int16_t modifier);
int16_t queryObjectivesControlState(int16_t id);

}  // namespace vostrel
