#pragma once

#include <cstdint>

namespace vostrel {

// The map window and the block of hexes it shows in the current display
// layout (0: 1024 x 768, 1: 1280 x 1024).
struct MapViewLayout {
  int32_t windowLeft = 1;  // screen pixels
  int32_t windowTop = 1;
  int32_t windowWidth = 817;
  int32_t windowHeight = 623;
  int16_t visibleColumns = 27;  // V
  int16_t visibleRows = 19;     // H
};

const MapViewLayout& mapViewLayout();

// Where the briefing boxes stand over the map, and which of the four text
// blocks (A, D, B, C) they show.
struct BriefingBoxLayout {
  bool showGeneral = false;    // A
  bool showTurnItem = false;   // D
  bool showSideGeneral = false;  // B
  bool showSideEntry = false;  // C
  int16_t left = 0;
  int16_t top = 0;
  int16_t totalHeight = 0;
};

// The map view's state for the program's run.
struct MapView {
  int16_t originColumn = 0;  // the hex at block position (1, 1)
  int16_t originRow = 0;
  int16_t mapShown = 0;
  int16_t fullRedraw = 0;  // the next redraw draws every position of the block
  int16_t present = 0;     // the present argument of the last redrawMapWindow
  uint8_t briefingShown = 0;
  BriefingBoxLayout briefing;
  int32_t townNameMode = -1;  // the town-name mode the objective names were last drawn in

  // The map pointer: repeated events over one hex cost nothing.
  int32_t lastPointerColumn = -1;
  int32_t lastPointerRow = -1;
  int32_t lastPointerType = -1;
  int32_t lastPointerCtrl = 0;
  int16_t ordersLock = 0;            // every hex shows the plain arrow and nothing is ordered
  int16_t dragEditing = 0;           // the editor page paints while Ctrl is dragged
  int16_t hoverLocationDisplay = 0;  // the editor page shows the hex under the pointer
  int16_t lastHoverColumn = -1;
  int16_t lastHoverRow = -1;
  int16_t lastPickerColumn = -1;
  int16_t lastPickerRow = -1;
  int32_t placementCountdown = 0;  // map events after a placement that neither press nor release
  int16_t magnifierZoom = 200;     // percent, 150 to 500
  int32_t lastMagnifierX = -1;
  int32_t lastMagnifierY = -1;
};

MapView& mapViewState();

// The map surface: the drawn block of hexes, a little larger than the window.
inline constexpr int32_t kMapSurfacePicture = 18;
// Column and row pitch of the hex pictures, and the lower start of even columns.
inline constexpr int32_t kHexColumnPitch = 30;
inline constexpr int32_t kHexRowPitch = 32;
inline constexpr int32_t kEvenColumnDrop = 16;

}  // namespace vostrel
