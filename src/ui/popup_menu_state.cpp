#include "ui/popup_menu_state.h"

namespace vostrel {

namespace {
// Set while a list field's pop-up menu is open; the pop-up menu opens it.
bool popupMenuOpen = false;
}  // namespace

bool isPopupMenuOpen() { return popupMenuOpen; }

}  // namespace vostrel
