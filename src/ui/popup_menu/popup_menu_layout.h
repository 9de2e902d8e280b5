#pragma once

#include <cstdint>

#include "ui/popup_menu/popup_menu.h"
#include "ui/popup_menu/popup_menu_item.h"

namespace vostrel {

// The font of every text of the menu (bitmap font 0 of font picture 15).
inline constexpr int32_t kPopupMenuFont = 0;

// The items before the list's end item; 0 for no list.
int16_t popupItemCount(const PopupMenuItem* items);

// Stacks the text items in `font` (x 5, y from 10, 4 pixels apart, w and h
// the text's size) and gives the menu's size around them.
PopupMenuSize layoutPopupTextItems(PopupMenuItem* items, int32_t font);

}  // namespace vostrel
