/*
 * Turns the placement panel's chosen option into a unit finder mode and selects the next unit by
 * it.
 */
#include "game/panels/transport/next_panel_unit.h"

#include "data/records/forces/country_record.h"
#include "game/panels/placement/placement_panel_view.h"
#include "game/panels/transport/transport_counts.h"
#include "rules/map/selection/unit_finder.h"

namespace vostrel {

// Outside the transport row, any slot other than 0 means infantry replacement.
int panelFinderMode(int16_t optionRow, int16_t optionSlot) {
  if (optionRow == kAssetTransport) {
    switch (optionSlot) {
      case 0: return kFinderShips;
      case 1: return kFinderTrains;
      case 2: return kFinderTrucks;
      default: return 0;
    }
  }
  // Slot 0 is the mechanised pool.
  return optionSlot == 0 ? kFinderMechanizedReplacement : kFinderInfantryReplacement;
}

void selectNextPanelUnit() {
  const PlacementPanelView& view = placementPanelView();
  const int mode = panelFinderMode(view.optionRow, view.optionSlot);
  // Mode 0 comes from a transport slot outside 0 to 2, and the selection is then left alone.
  if (mode != 0) selectNextUnit(mode, false);
}

}  // namespace vostrel
