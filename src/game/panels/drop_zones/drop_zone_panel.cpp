/*
 * Runs the drop-zone screen on top of the shared phase-panel helpers. Opening prepares the table,
 * sets the button states and shows the current zone; the event callback then either moves the
 * shared choice to a neighbour or finishes the placement. Showing a zone renews its target marks,
 * the view, the neighbours and the caption together, so a change of the current zone should be
 * followed by showCurrentDropZone.
 */
#include "game/panels/drop_zones/drop_zone_panel.h"

#include <string>

#include "game/panels/drop_zones/drop_zone_collection.h"
#include "game/panels/drop_zones/drop_zone_controls.h"
#include "game/panels/drop_zones/drop_zone_landing.h"
#include "game/panels/drop_zones/drop_zone_placement.h"
#include "game/panels/phase_panels/phase_panel_controls.h"
#include "game/panels/phase_panels/phase_panel_screen.h"
#include "game/panels/phase_panels/phase_panel_state.h"
#include "game/view/map_viewport.h"
#include "rules/map/geometry/object_indexes.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/screen_services.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

std::string dropZoneCaption() {
  const SupplySourceRecord* zone = currentDropZone();
  return "Place Drop Zone '" + (zone != nullptr ? zone->name : std::string()) + "' now";
}

// The new index is stored before the zone is shown, because the marks, neighbours and caption are
// all worked out from the current zone.
int16_t showZone(int16_t index) {
  if (index == -1) return kAnswerFrameworkAction;
  dropZoneChoice().currentZone = index;
  showCurrentDropZone();
  return kAnswerHandled;
}

}  // namespace

void openDropZonePanel() {
  ControlRecord* table = dropZonePanelControls();
  // When this fails, the open flag is not set and no screen is opened.
  if (!preparePhasePanel(table, dropZonePanelLayout2())) return;
  // The search must come first, since the two button states below are taken from its result.
  findNeighbourDropZones();
  const DropZoneChoice& choice = dropZoneChoice();
  setTableControlState(table, kNextDropZoneButton, availableButtonState(choice.nextZone != -1));
  setTableControlState(table, kPreviousDropZoneButton, availableButtonState(choice.previousZone != -1));
  setTableControlState(table, kDropZonesDoneButton, kControlStateDisabled);
  phasePanelState().dropZonePanelOpen = 1;
  openPhasePanelScreen(table, drawDropZoneCaption, dropZoneScreenEvent, dropZoneControlState);
  showCurrentDropZone();
}

bool isDropZoneScreenCurrent() { return isCurrentScreen(dropZonePanelControls()); }

void showCurrentDropZone() {
  const SupplySourceRecord* zone = currentDropZone();
  if (zone == nullptr) return;
  // The pass also takes the valid-target mark off held hexes that suited the zone shown before but
  // do not suit this one.
  markDropZoneTargets(kShowDropZoneTargets, 0);
  centreViewOn(zone->column, zone->row, false, true);
  findNeighbourDropZones();
  showPhaseCaption(dropZoneCaption());
}

void drawDropZoneCaption() { drawPhaseCaptionText(dropZoneCaption()); }

int16_t dropZoneScreenEvent(int16_t id, int16_t) {
  switch (id) {
    case kDropZonesDoneButton:
      finishDropZonePlacement();
      return kAnswerScreenClosed;
    case kNextDropZoneButton: return showZone(dropZoneChoice().nextZone);
    case kPreviousDropZoneButton: return showZone(dropZoneChoice().previousZone);
    default: return kAnswerFrameworkAction;
  }
}

int16_t dropZoneControlState(int16_t id) {
  switch (id) {
    // A zone that no longer has a valid hex does not hold done back.
    case kDropZonesDoneButton: return availableButtonState(!isDropZoneLeftToPlace());
    case kNextDropZoneButton: return availableButtonState(dropZoneChoice().nextZone != -1);
    case kPreviousDropZoneButton: return availableButtonState(dropZoneChoice().previousZone != -1);
    default: return kControlStateNormal;
  }
}

void finishDropZonePlacement() {
  // Cleared before the landing, so that any marks the landing sets are kept.
  forEachPlayAreaHex([](int, int, HexCell& cell) { setHexField(cell, kLandingDropMarks, 0); });
  landDropZoneUnits(false);
  phasePanelState().dropZonePanelOpen = 0;
  markTargetHex(-1, -1);
  screenServices().requestScreen(kPlayerPhaseEndScreen);
  // A placement by hand sets hex marks and leaves the supply-source index alone, so the index is
  // brought up to date here.
  recomputeHexSupplySourceIndex(false, false);
}

}  // namespace vostrel
