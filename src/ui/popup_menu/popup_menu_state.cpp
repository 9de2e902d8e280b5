/*
 * Keeps the state of the one menu in a file-local object, which popupMenuState hands out by
 * reference for changing; the other functions read it or set single fields.
 */
#include "ui/popup_menu/popup_menu_state.h"

namespace vostrel {

namespace {

PopupMenuState theMenu;

}  // namespace

PopupMenuState& popupMenuState() { return theMenu; }

bool isPopupMenuOpen() { return theMenu.open; }

ControlRecord* getPopupListControl() { return theMenu.open ? theMenu.field : nullptr; }

// A nonzero clear removes the callback, whatever pointer came with it.
void setPopupScrollCallback(PopupScrollCallback callback, int16_t clear) {
  theMenu.scrollCallback = clear != 0 ? nullptr : callback;
}

void setPopupMarkCallback(PopupMarkCallback callback, int16_t clear) {
  theMenu.markCallback = clear != 0 ? nullptr : callback;
}

void setPopupNation(int16_t nationality) { theMenu.nationality = nationality; }

void setPopupSide(int16_t side) { theMenu.side = side; }

}  // namespace vostrel
