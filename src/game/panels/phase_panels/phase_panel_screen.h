#pragma once

#include <cstdint>
#include <string>

#include "ui/control_table/control_layout.h"
#include "ui/control_table/control_record.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

// What the drop-zone and capture panels share: they open over the foot of
// the map window with the same buttons picture, the same zone marker and
// the same caption box.

// The screen that runs the end of the player's phase again once a panel is done.
inline constexpr int16_t kPlayerPhaseEndScreen = 125;

struct PhaseCaptionBox {
  int32_t x = 0;
  int32_t y = 0;
};

// The caption box's origin in the current display layout.
PhaseCaptionBox phaseCaptionBox();

// Lays the panel's table out for the current display layout and loads its
// pictures ("ButtonsDropZone.bmp" and "dropZone.bmp" of "GamePicts.qvr");
// false when either cannot be loaded, and the panel then does not open.
bool preparePhasePanel(ControlRecord* table, const ControlLayoutOverride* largeLayout);

// Opens the panel's screen on its buttons picture, with the placement
// pointer's frames blank (no asset's symbol shows while a zone or capture is
// chosen) and the overview map in the screen background.
void openPhasePanelScreen(ControlRecord* table, ScreenDrawCallback draw, ScreenEventCallback event,
                          ScreenStateCallback state);

// The caption drawn into the screen work picture at the box's text place;
// the draw callbacks use it as it stands.
void drawPhaseCaptionText(const std::string& text);

// Clears the caption strip of the box and draws the caption there, under the
// display lock, and marks the strip for repaint.
void showPhaseCaption(const std::string& text);

}  // namespace vostrel
