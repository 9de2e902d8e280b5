#pragma once

#include <cstdint>

#include "ui/control_table/control_record.h"
#include "ui/popup_menu/popup_menu.h"

namespace vostrel {

inline constexpr int16_t kNoHoveredItem = -1;

// The one pop-up menu of the program. The place, size and hovered item mean
// something only while it is open; the callbacks and the sheets stay until
// a screen changes them.
struct PopupMenuState {
  bool open = false;
  ControlRecord* field = nullptr;  // the list field whose menu is open
  int16_t x = 0;  // the menu's place and size on the screen
  int16_t y = 0;
  int16_t width = 0;
  int16_t height = 0;
  int16_t hovered = kNoHoveredItem;  // index into the field's items
  PopupScrollCallback scrollCallback = nullptr;
  PopupMarkCallback markCallback = nullptr;
  int16_t nationality = 0;  // the counter sheets of the picture items
  int16_t side = 0;
};

PopupMenuState& popupMenuState();

}  // namespace vostrel
