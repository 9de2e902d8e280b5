#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/popup_menu/popup_menu_item.h"

namespace vostrel {

// The formation areas page's six objective lists. Each shows "-" and a
// window of 26 rows over the objectives the computer is advised of (then
// the others' places, shown empty); with 26 objectives or more the wheel
// moves the open list's window a row at a time. A list's value is its
// chosen row, resolved into an objective through the window.

// The objectives with advice first, in list order, then -1 up to the
// number of objectives.
void buildAreaObjectivePositions();

PopupMenuItem* areaObjectiveItems(size_t list);
// The rows' texts as the list's window shows them.
void fillAreaObjectiveTexts(size_t list);

// Chooses the objective (-1 none, or one the lists do not offer) and moves
// the window around it.
void chooseAreaObjective(size_t list, int16_t objective);
// The chosen objective; -1 for "-" or an empty row.
int16_t chosenAreaObjective(size_t list);

// The pop-up wheel: the open list's window a row later (`down`) or earlier.
int16_t scrollAreaObjectiveList(int16_t down, PopupMenuItem* items);

}  // namespace vostrel
