/*
 * Turns input events into the placement panel's hover state and pointer shape. Nothing happens
 * while the magnifier cursor or the eliminated units view is on, or when mainScreenPointerEvent
 * takes the event. Otherwise the button under the pointer is stored in placementPanelView(), and
 * buttonPointer picks the shape from that button's look and the Ctrl flag.
 */
#include "game/panels/placement/placement_buttons.h"
#include "game/panels/placement/placement_panel_pointer.h"
#include "game/panels/placement/placement_panel_view.h"
#include "game/panels/unit_finder/unit_finder_state.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_state.h"
#include "gfx/system/ready_graphics.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

// The pointer over a button: a placed asset can be looked at, and a placed
// interdiction, minefield or strong point taken back with Ctrl; an air
// strike, once flown, cannot.
int32_t buttonPointer(PlacementSlot hit, bool ctrl) {
  // A negative row means no button and must be caught first, since the cast to size_t below would
  // turn it into a huge index.
  if (hit.row < 0) return kPlainPointer;
  if (placementPanel().slotLook[static_cast<size_t>(hit.row)][static_cast<size_t>(hit.slot)] != kLookPlaced) {
    return kButtonPointer;
  }
  const bool takesBack = hit.row < kFirstStrikeRow && ctrl;
  return takesBack ? kTakeBackPointer : kLookAtPlacedPointer;
}

}  // namespace

void placementPanelEvent(InputEvent& event) {
  const GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics != nullptr && graphics->qvgsGetCursor() == kMagnifierPointer) return;
  if (mainScreenState().eliminatedUnitsViewOn != 0 || mainScreenPointerEvent(event)) return;

  PlacementPanelView& view = placementPanelView();
  const bool inside = isInPlacementPanel(event);
  const bool placing = getPointerMode() != 0;
  // This returns before the hovered row and slot are written, so they keep their last values here.
  if (inside && placing) {
    showPlacementPointer(kCancelPlacingPointer);
    return;
  }
  if (!inside || placing) {
    view.hoveredRow = -1;
    view.hoveredSlot = -1;
    return;
  }

  int32_t originX = 0;
  int32_t originY = 0;
  placementPanelOrigin(originX, originY);
  PlacementSlot hit =
      placementSlotAt(placementButtons(), placementPanel().slotLook, event.x - originX, event.y - originY);
  int32_t pointer = buttonPointer(hit, (event.flags & kEventFlagCtrl) != 0);
  // A button under the open unit finder counts as no button, so both the hover and the shape
  // already chosen are replaced.
  if (isCoveredByUnitFinder(hit.row, isUnitFinderOpen() != 0)) {
    hit = {};
    pointer = kPlainPointer;
  }
  view.hoveredRow = hit.row;
  view.hoveredSlot = hit.slot;
  showPlacementPointer(pointer);
}

}  // namespace vostrel
