/*
 * Runs the screen on which the player puts the due drop zones on the map. Opening it lays out the
 * control table, loads the pictures, sets the first button states and shows the current zone. Next
 * and previous change the shared zone choice and show again; done lands the units and requests the
 * phase-end screen. The current zone must be chosen beforehand, since nothing here picks a first
 * one.
 */
#include "game/panels/drop_zone_panel.h"

#include <string>

#include "data/game_database.h"
#include "game/panels/drop_zone_collection.h"
#include "game/panels/drop_zone_controls.h"
#include "game/panels/drop_zone_landing.h"
#include "game/panels/drop_zone_placement.h"
#include "game/panels/phase_panel_screen.h"
#include "game/panels/phase_panel_state.h"
#include "game/screen/main_screen.h"
#include "game/view/map_viewport.h"
#include "rules/map/object_indexes.h"
#include "rules/map/play_area_passes.h"
#include "rules/screen_services.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

// The screen that runs the end of the player's phase again.
constexpr int16_t kPlayerPhaseEndScreen = 125;

// The framework's answers to a command: handled, switching screens, and left to the framework.
constexpr int16_t kEventHandled = 2;
constexpr int16_t kEventSwitchesScreen = 9;
constexpr int16_t kEventNotHandled = 0;

constexpr int16_t stateFor(bool disabled) { return disabled ? kControlStateDisabled : kControlStateNormal; }

std::string dropZoneCaption() {
  const SupplySourceRecord* zone = currentDropZone();
  return "Place Drop Zone '" + (zone != nullptr ? zone->name : std::string()) + "' now";
}

// An index of -1 means no zone lies that way: the choice stays as it is and the command is left
// unhandled.
int16_t showZone(int16_t index) {
  if (index == -1) return kEventNotHandled;
  dropZoneChoice().currentZone = index;
  showCurrentDropZone();
  return kEventHandled;
}

}  // namespace

void openDropZonePanel() {
  ControlRecord* table = dropZonePanelControls();
  initControlLayout(table, dropZonePanelLayout2());
  selectControlLayout(table);
  // A failed load leaves before the open flag is set and before a screen is opened, though the
  // layout has already been selected.
  if (!loadPhasePanelPictures()) return;
  findNeighbourDropZones();
  const DropZoneChoice& choice = dropZoneChoice();
  setTableControlState(table, kNextDropZoneButton, stateFor(choice.nextZone == -1));
  setTableControlState(table, kPreviousDropZoneButton, stateFor(choice.previousZone == -1));
  // Done starts disabled without a look at the zones; dropZoneControlState works out its state
  // from those left to place.
  setTableControlState(table, kDropZonesDoneButton, kControlStateDisabled);
  resetPlacementCursorFrames();
  phasePanelState().dropZonePanelOpen = 1;
  copyOverviewIntoScreenBackground();
  openScreen(table, kMainButtonsPicture, drawDropZoneCaption, dropZoneScreenEvent, dropZoneControlState, 1);
  showCurrentDropZone();
}

bool isDropZoneScreenCurrent() { return isCurrentScreen(dropZonePanelControls()); }

void showCurrentDropZone() {
  const SupplySourceRecord* zone = currentDropZone();
  if (zone == nullptr) return;
  markDropZoneTargets(kShowDropZoneTargets, 0);
  centreViewOn(zone->column, zone->row, false, true);
  // The current zone may have changed since the last search, so the neighbours that next and
  // previous use are found again around it.
  findNeighbourDropZones();
  showPhaseCaption(dropZoneCaption());
}

void drawDropZoneCaption() { drawPhaseCaptionText(dropZoneCaption()); }

int16_t dropZoneScreenEvent(int16_t id, int16_t) {
  switch (id) {
    case kDropZonesDoneButton:
      finishDropZonePlacement();
      return kEventSwitchesScreen;
    case kNextDropZoneButton: return showZone(dropZoneChoice().nextZone);
    case kPreviousDropZoneButton: return showZone(dropZoneChoice().previousZone);
    default: return kEventNotHandled;
  }
}

// The states are worked out afresh from the zones and the choice at each call, so no button state
// has to be kept in step by hand.
int16_t dropZoneControlState(int16_t id) {
  switch (id) {
    case kDropZonesDoneButton: return stateFor(isDropZoneLeftToPlace());
    case kNextDropZoneButton: return stateFor(dropZoneChoice().nextZone == -1);
    case kPreviousDropZoneButton: return stateFor(dropZoneChoice().previousZone == -1);
    default: return kControlStateNormal;
  }
}

void finishDropZonePlacement() {
  forEachPlayAreaHex([](int, int, HexCell& cell) { setHexField(cell, kLandingDropMarks, 0); });
  // Passing false lets the turn-end state be saved when at least one unit came down.
  landDropZoneUnits(false);
  phasePanelState().dropZonePanelOpen = 0;
  markTargetHex(-1, -1);
  screenServices().requestScreen(kPlayerPhaseEndScreen);
  recomputeHexSupplySourceIndex(false, false);
}

}  // namespace vostrel
