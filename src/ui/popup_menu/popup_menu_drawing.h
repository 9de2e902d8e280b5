#pragma once

#include <cstdint>

#include "ui/popup_menu/popup_menu_item.h"

namespace vostrel {

// The work picture the menu is drawn into; panel 2 shows it on the screen.
inline constexpr int32_t kPopupMenuPicture = 32;

// The colours an item is drawn in: under the pointer, equal to the field's
// value, or any other.
enum class PopupItemColour { hovered, current, normal };

// The open menu into its picture. With placement the items are laid out
// first and the menu is sized and kept 10 pixels inside the display.
void drawPopupMenu(bool placement);

// One item of the open menu; the picture of a picture item only with
// `withPicture`. Repaints what it drew on the screen.
void drawPopupItem(const PopupMenuItem& item, PopupItemColour colour, bool withPicture);

// The colour of an item not under the pointer: current when its id is the
// open field's value.
PopupItemColour restingPopupItemColour(const PopupMenuItem& item);

// The cell of a side's symbol sheet that shows side-symbol item `id` (1 to 24).
int32_t sideSymbolCellOfItem(int16_t id);

}  // namespace vostrel
