#pragma once

#include <cstdint>
#include <string>

namespace vostrel {

// What the drop-zone and capture panels share: they open over the foot of
// the map window with the same buttons picture, the same zone marker and
// the same caption box.

struct PhaseCaptionBox {
  int32_t x = 0;
  int32_t y = 0;
};

// The caption box's origin in the current display layout.
PhaseCaptionBox phaseCaptionBox();

// Points picture 13 at "ButtonsDropZone.bmp" and picture 29 at
// "dropZone.bmp", both of "GamePicts.qvr", and loads them; false when either
// cannot be loaded, and the panel then does not open.
bool loadPhasePanelPictures();

// The placement pointer's frames in picture 1 back to their blank look, so
// that no asset's symbol shows while a zone or capture is chosen.
void resetPlacementCursorFrames();

// The overview map copied into the screen background, where the panel's
// screen shows it when it clears the screen.
void copyOverviewIntoScreenBackground();

// The caption drawn into the screen work picture at the box's text place;
// the draw callbacks use it as it stands.
void drawPhaseCaptionText(const std::string& text);

// Clears the caption strip of the box and draws the caption there, under the
// display lock, and marks the strip for repaint.
void showPhaseCaption(const std::string& text);

}  // namespace vostrel
