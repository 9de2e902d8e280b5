/*
 * Runs a list field's pop-up menu from opening to choice, around the one shared PopupMenuState.
 * Opening records the field, draws the menu into its picture and then shows that picture through a
 * panel, whose events come back to menuPanelEvent: moves update the hovered item, and a press
 * closes the menu. Closing may store the hovered item's id in the field before the state is
 * cleared. A wheel event can have the items refilled and redrawn while the menu stays where it is.
 */
#include "ui/popup_menu/popup_menu.h"

#include "gfx/presentation/overlays/overlay_slot.h"
#include "gfx/system/ready_graphics.h"
#include "ui/input/cursor_shape.h"
#include "ui/interface/interface_manager.h"
#include "ui/popup_menu/popup_menu_drawing.h"
#include "ui/popup_menu/popup_menu_layout.h"
#include "ui/popup_menu/popup_menu_state.h"

namespace vostrel {

namespace {

// Panel 2 of the interface definition shows the menu's picture and catches
// presses on it with its hot area.
constexpr int32_t kMenuPanel = 2;
constexpr int32_t kMenuHotAreaElement = 1;
constexpr int32_t kMenuHotAreaNumber = 0;
// The panel opens off the screen and appears only once it stands at the menu.
constexpr int32_t kMenuPanelOpenX = 2000;
constexpr int32_t kMenuPanelOpenY = 2000;
constexpr int32_t kMenuPanelDepth = 100;

constexpr int32_t kNormalCursor = 1;
constexpr int32_t kMenuCursor = 2;

void repaintScreen() {
  if (GraphicsSystem* graphics = readyGraphicsSystem()) graphics->qvgsInvalidateScreen(0);
}

// The far edges are one less than the size: a menu at x 100 and 50 wide holds 100 to 149.
bool isInsideMenu(const PopupMenuState& menu, int32_t x, int32_t y) {
  return x >= menu.x && x <= menu.x + menu.width - 1 && y >= menu.y && y <= menu.y + menu.height - 1;
}

// The first item whose rectangle, edges included, holds the point.
int16_t itemUnder(const PopupMenuState& menu, int32_t x, int32_t y) {
  // Item rectangles count from the menu's corner, so screen x 130 over a menu at 100 is tested as
  // 30.
  const int32_t menuX = x - menu.x;
  const int32_t menuY = y - menu.y;
  const PopupMenuItem* items = menu.field->items;
  const int16_t count = popupItemCount(items);
  for (int16_t index = 0; index < count; ++index) {
    const PopupMenuItem& item = items[index];
    if (menuX >= item.x && menuX <= item.x + item.w && menuY >= item.y && menuY <= item.y + item.h) return index;
  }
  return kNoHoveredItem;
}

// An item equal to the field's value goes back to its current colour, not the normal one. Its
// picture is not drawn again, as only frame and text depend on the colour.
void drawResting(const PopupMenuState& menu, int16_t index) {
  const PopupMenuItem& item = menu.field->items[index];
  drawPopupItem(item, restingPopupItemColour(item), false);
}

int32_t menuPanelEvent(InputEvent& event) {
  switch (event.type) {
    case kEventPress: closePopupMenu(&event); break;
    case kEventMove: trackPopupHover(event); break;
    default: break;
  }
  return 0;
}

void showMenuPanel(const PopupMenuState& menu) {
  InterfaceManager* manager = interfaceManager();
  if (manager == nullptr) return;
  manager->uiOpenPanel(kMenuPanel, kMenuPanelOpenX, kMenuPanelOpenY, kMenuPanelDepth, menuPanelEvent);
  manager->uiHidePanel(kMenuPanel, kFadeNone, 0, false);
  // The position is read after drawPopupMenu(true), which may have shifted the menu to keep it
  // inside the display.
  manager->uiMovePanel(kMenuPanel, menu.x, menu.y);
  manager->uiShowPanel(kMenuPanel, kFadeNone, 0);
  manager->uiSetControlState(kMenuPanel, kMenuHotAreaElement, kMenuHotAreaNumber, kControlNormal);
}

void removeMenuPanel() {
  InterfaceManager* manager = interfaceManager();
  if (manager == nullptr) return;
  manager->uiHidePanel(kMenuPanel, kFadeNone, 0, false);
  manager->uiClosePanel(kMenuPanel);
}

void choose(ControlRecord& field, const PopupMenuItem& item) {
  // Only the low 8 bits are kept, so id 300 is stored as 44. A field without a value is still
  // flagged for redrawing.
  if (field.value != nullptr) *field.value = static_cast<uint8_t>(item.id);
  field.flags |= kControlRedraw | kControlErase;
}

}  // namespace

bool openPopupMenu(ControlRecord& field) {
  PopupMenuState& menu = popupMenuState();
  // A second request leaves the first menu and its field alone and still returns true.
  if (menu.open) return menu.open;
  menu.open = true;
  menu.field = &field;
  menu.hovered = kNoHoveredItem;
  menu.x = field.x;
  menu.y = field.y;
  drawPopupMenu(true);
  showMenuPanel(menu);
  repaintScreen();
  return menu.open;
}

void closePopupMenu(const InputEvent* event) {
  PopupMenuState& menu = popupMenuState();
  if (!menu.open) return;
  if (event != nullptr) {
    // Brings the hover up to the press itself, which may lie elsewhere than the last move. A press
    // in a gap between items keeps the earlier hover and so chooses that item.
    updatePopupHover(event->x, event->y);
    if (isInsideMenu(menu, event->x, event->y) && menu.hovered != kNoHoveredItem) {
      choose(*menu.field, menu.field->items[menu.hovered]);
    }
  }
  // The field is dropped only after choose has used it. While open is set, field must be valid,
  // because the hover and wheel code read it after testing open alone.
  menu.open = false;
  menu.field = nullptr;
  menu.hovered = kNoHoveredItem;
  setCursorShape(kNormalCursor);
  removeMenuPanel();
}

void scrollPopupMenu(const InputEvent& event) {
  PopupMenuState& menu = popupMenuState();
  if (!menu.open || menu.field->kind != kControlPopupList || menu.scrollCallback == nullptr) return;
  if (event.type != kEventWheelAway && event.type != kEventWheelToward) return;
  const int16_t down = event.type == kEventWheelToward ? 1 : 0;
  // Zero means the list is unchanged, so the layout, the drawing and the hover stay as they are.
  if (menu.scrollCallback(down, menu.field->items) == 0) return;
  // The refilled items take their places in the menu as it stands.
  measurePopupMenu(menu.field->items);
  drawPopupMenu(false);
  // The old index belongs to the list before the refill. If it were kept, the same index under the
  // pointer would count as no change and stay unhighlighted, and a shorter list might not reach it
  // at all.
  menu.hovered = kNoHoveredItem;
  updatePopupHover(event.x, event.y);
  repaintScreen();
}

void updatePopupHover(int32_t x, int32_t y) {
  PopupMenuState& menu = popupMenuState();
  if (!menu.open) return;
  const bool inside = isInsideMenu(menu, x, y);
  setCursorShape(inside ? kMenuCursor : kNormalCursor);
  const int16_t before = menu.hovered;
  if (!inside) {
    menu.hovered = kNoHoveredItem;
    if (before != kNoHoveredItem) drawResting(menu, before);
    return;
  }
  const int16_t under = itemUnder(menu, x, y);
  // In a gap the earlier item stays hovered, and staying on one item draws nothing again.
  if (under == kNoHoveredItem || under == before) return;
  menu.hovered = under;
  drawPopupItem(menu.field->items[under], PopupItemColour::hovered, false);
  if (before != kNoHoveredItem) drawResting(menu, before);
}

void trackPopupHover(const InputEvent& event) { updatePopupHover(event.x, event.y); }

}  // namespace vostrel
