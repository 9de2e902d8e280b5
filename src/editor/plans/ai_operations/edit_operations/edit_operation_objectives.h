#pragma once

#include <cstdint>

#include "ui/popup_menu/popup_menu_item.h"

namespace vostrel {

// The objective fields of an operation choose among the objectives marked
// for the computer's use, 26 at a time: each list shows a window of them
// that the wheel moves, and its choice counts from the window's start.

// The marked objectives in list order, then -1 for the rest.
void rebuildAiObjectiveMap();
// 1-based place of the objective among the marked ones; 0 for -1 or none.
int objectiveListPosition(int16_t objective);

// The edit copy's nine objective words as choices and windows: a choice past
// entry 12 of a long list moves the window so that it shows as entry 13.
void objectiveChoicesFromOperation();
// The choices written back into the edit copy's objective words.
void objectivesFromChoices();

PopupMenuItem* objectiveListItems(int list);
void fillObjectiveListWindow(int list);

// The pop-up scroll callback: moves the open objective list's window.
int16_t scrollEditOperationsObjectiveList(int16_t down, PopupMenuItem* items);

}  // namespace vostrel
