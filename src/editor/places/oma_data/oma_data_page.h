#pragma once

#include <cstdint>

namespace vostrel {

// "Operational Data" (screen 33): the twelve OMA slots of one side, a slot at
// a time in a dialog over the map, with the slot boxes that tie it to the
// side's other slots. Every command first commits the edit copy into the
// slot. Without its buttons picture the page does not open.
inline constexpr int16_t kOperationalDataScreen = 33;

void openOperationalDataPage(int16_t screen);
void drawOperationalDataPage();
int16_t handleOperationalDataCommand(int16_t id, int16_t modifier);
int16_t queryOperationalDataControlState(int16_t id);

// The edit copy (and its typed name) into the current slot of the side
// shown; the side's OMA marks on the map are built again.
void commitOmaEdit();
// Makes the slot current and loads its record into the edit copy.
void selectOmaSlot(int16_t slot);

}  // namespace vostrel
