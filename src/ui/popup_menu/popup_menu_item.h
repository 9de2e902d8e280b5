#pragma once

#include <cstdint>

namespace vostrel {

// What an item of a list field's pop-up menu shows.
enum PopupItemType : int16_t {
  kPopupText = 1,
  kPopupUnitCounter = 2,
  kPopupFormationBadge = 3,
  kPopupStrongPoint = 4,
  kPopupSideSymbol = 5,
  kPopupTextRow = 6,
  kPopupMarkableText = 7,
  kPopupListEnd = 8,  // ends every item list
};

// One choice of a list field: choosing it stores `id` into the field's value
// byte (its low 8 bits). The rectangle is the item's place inside the menu,
// set by the menu's layout for text items and by the screen that builds the
// list for picture items.
struct PopupMenuItem {
  int16_t type = kPopupListEnd;
  int16_t id = 0;
  const char* text = nullptr;  // types 1, 6 and 7; not owned
  int16_t x = 0;
  int16_t y = 0;
  int16_t w = 0;
  int16_t h = 0;
  int16_t row = 0;          // the row of a text-row item
  int16_t alternative = 0;  // non-zero: the text takes the alternative colours
};

}  // namespace vostrel
