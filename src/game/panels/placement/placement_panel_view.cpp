/*
 * Holds the panel's single view state, reads the transport choice from the button looks, and gives
 * up a chosen asset when the screen or the unit finder requires it.
 */
#include "game/panels/placement/placement_panel_view.h"

#include <array>

#include "game/panels/placement/placement_buttons.h"

namespace vostrel {

namespace {

// The transport kind of each transport button: ships, trains, trucks.
constexpr std::array<int16_t, 3> kTransportOfSlot{3, 2, 1};

}  // namespace

PlacementPanelView& placementPanelView() {
  static PlacementPanelView view;
  return view;
}

int16_t activeUseOption() {
  const auto& looks = placementPanel().slotLook[static_cast<size_t>(kTransportRow)];
  for (size_t slot = 0; slot < kTransportOfSlot.size(); ++slot) {
    if (looks[slot] == kLookSelected) return kTransportOfSlot[slot];
  }
  return -1;
}

void cancelPlacementSelection() {
  PlacementPanelView& view = placementPanelView();
  // The choice is kept both in the view and in the rules' model, so both are cleared together or
  // they would disagree.
  view.chosenRow = -1;
  view.chosenSlot = -1;
  PlacementPanelState& model = placementPanel();
  model.chosenKind = -1;
  model.chosenSlot = -1;
  cancelSelectedAsset();
  showPlacementPointer(kPlainPointer);
}

void resetPlacementForUnitFinder() {
  // Passing true tests the row as if the finder were open, whatever its present state.
  if (isCoveredByUnitFinder(placementPanelView().chosenRow, true)) placementPanelClick(1);
}

}  // namespace vostrel
