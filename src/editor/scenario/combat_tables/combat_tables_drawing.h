#pragma once

#include <cstdint>

namespace vostrel {

// What the combat tables page draws besides its controls.

// The list of tables, sixteen a page, on the current table's page unless
// `top` (not -1) asks for another.
void drawCrtList(int16_t top);
// The side button's looks for each side are built in the page's buttons
// picture once it is loaded: a clean copy of its face and the both-sides
// face. Then the button is given the looks of the edit copy's side.
void prepareCrtSidePictures();
void drawCrtSideButton();
// The side of the edit copy steps 0 -> 1 -> 2 -> 0; a side of 3 or more
// counts as 0.
void stepCrtTableSide();
// The command grid's captions, those of the switches that are set in green.
void drawCombatTablesButtonLabels(bool invalidate);
// The dialog area cleared and the current table drawn whole in it.
void drawWholeCrt(bool lockHeld);
// `edit` shows the fields, else the whole table.
void setCrtViewMode(bool edit);

}  // namespace vostrel
