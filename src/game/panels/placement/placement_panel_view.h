#pragma once

#include <cstdint>
#include <string>

#include "ui/input/input_event.h"

namespace vostrel {

// The placement panel below the map: the current country's interdictions,
// minefields, strong points and air strikes in rows 0-5, its replacement
// options (row 6) and transport options (row 7). The looks and counts of the
// buttons are the rules' model (rules/placements/placement_panel.h); these
// are the screen's own words. -1 means none.
struct PlacementPanelView {
  int16_t hoveredRow = -1;
  int16_t hoveredSlot = -1;
  int16_t chosenRow = -1;  // the asset chosen for placement, rows 0-5
  int16_t chosenSlot = -1;
  int16_t optionRow = 0;  // the replacement or transport option chosen last, row 6 or 7
  int16_t optionSlot = 0;
};

PlacementPanelView& placementPanelView();

// Hover and pointer shape, for every input event while the main screen is up.
void placementPanelEvent(InputEvent& event);
// A click on the panel's areas (reset 0), or the chosen asset given up (reset 1).
void placementPanelClick(int16_t reset);
void drawPlacementCaption(const std::string& text);
// The buttons, counts and strike badges; overdraw 0 clears the panel first.
void drawPlacementPanelFrame(int16_t overdraw);
// The handler of the placement panel's redraw request.
void refreshPlacementPanel();
// After every screen switch: the chosen asset is given up.
void cancelPlacementSelection();
// The unit finder covers rows 0-3: an asset chosen there is given up.
void resetPlacementForUnitFinder();
// The transport of the chosen option: 3 ships, 2 trains, 1 trucks, -1 none.
int16_t activeUseOption();

}  // namespace vostrel
