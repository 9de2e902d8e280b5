#pragma once

#include <cstdint>

#include "ui/control_table/control_record.h"
#include "ui/input/input_event.h"
#include "ui/popup_menu/popup_menu_item.h"

namespace vostrel {

// The pop-up menu of a list field: the field's items drawn into work picture
// 32 and shown through panel 2 of the interface definition. One menu is open
// at a time; the next press closes it, choosing the item under the pointer
// when the press is inside the menu.

// Refills a field's item list when the wheel scrolls its menu (down 1 for
// down); non-zero when it changed the list.
using PopupScrollCallback = int16_t (*)(int16_t down, PopupMenuItem* items);
// Non-zero when a markable item is to be drawn marked.
using PopupMarkCallback = int16_t (*)(int16_t one, int16_t id);

struct PopupMenuSize {
  int16_t width = 0;
  int16_t height = 0;
  int16_t textLength = 0;  // characters of the longest text, or the fixed length of a picture menu
};

// Opens the field's menu; nothing when one is open. The open flag.
bool openPopupMenu(ControlRecord& field);
// Closes an open menu; with an event inside the menu while an item is
// hovered, that item is chosen.
void closePopupMenu(const InputEvent* event);
// The wheel (events 20 and 21) while the menu is open.
void scrollPopupMenu(const InputEvent& event);
// Follows the pointer at (x, y) over the open menu: the cursor shape, and
// the item under it drawn hovered. Between items the last one stays hovered.
void updatePopupHover(int32_t x, int32_t y);
// The same for the pointer of an event.
void trackPopupHover(const InputEvent& event);
bool isPopupMenuOpen();
ControlRecord* getPopupListControl();
void setPopupScrollCallback(PopupScrollCallback callback, int16_t clear);
void setPopupMarkCallback(PopupMarkCallback callback, int16_t clear);
void setPopupNation(int16_t nationality);
void setPopupSide(int16_t side);
// The text of the first item with the id; "*****" when none has it.
const char* getPopupItemText(const PopupMenuItem* items, int16_t id);
// With up the smallest id above `current` among the items of types 1 to 7,
// else the largest below it; `current` when there is none.
int16_t nextPopupItemId(const PopupMenuItem* items, int16_t current, bool up);
// Lays the text items out and gives the menu's size.
PopupMenuSize measurePopupMenu(PopupMenuItem* items);

}  // namespace vostrel
