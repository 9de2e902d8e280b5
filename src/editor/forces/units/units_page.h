#pragma once

#include <cstdint>

namespace vostrel {

// Screen 12 of the editor: the current country's units in a grid, the
// current unit's fields by class, and the operations on the unit list.

void openUnitsPage(int16_t screen);
void drawUnitsPage();
int16_t handleUnitsCommand(int16_t id, int16_t modifier);
int16_t queryUnitsControlState(int16_t id);

// The lowest country in use, or the next one after the current (wrapping).
void selectNextUnitsCountry(bool first);

}  // namespace vostrel
