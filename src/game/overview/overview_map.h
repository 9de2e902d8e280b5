#pragma once

#include <cstdint>

#include "ui/input/input_event.h"

namespace vostrel {

// The whole map shrunk into a 159 x 106 box of the side panel, with the
// units and the front line as dots and a box round what the map window shows.

inline constexpr int32_t kOverviewWidth = 159;
inline constexpr int32_t kOverviewHeight = 106;
// The overview's work picture.
inline constexpr int32_t kOverviewPicture = 20;

struct OverviewBox {
  int32_t x = -1;  // -1: none drawn
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

struct OverviewMapState {
  int16_t marginX = 0;  // empty bands left and right of the scaled map
  int16_t marginY = 0;  // above and below
  int16_t viewBoxEnabled = 1;
  OverviewBox lastBox;
  int16_t lastClickColumn = -1;
  int16_t lastClickRow = -1;
};

OverviewMapState& overviewMapState();
void resetOverviewMapState();

void overviewMapOrigin(int32_t& x, int32_t& y);
// Mode 0 normal, 4 the operation highlight; `present` also puts it on the screen.
void drawOverviewMap(int16_t mode, int16_t present);
void redrawOverviewMap();
// (-1, -1) is the current view origin.
void drawOverviewViewBox(int16_t column, int16_t row, int16_t erase);
void overviewMapClick(const InputEvent& event);
void markOverviewHex(int16_t column, int16_t row);
// Points are relative to the scaled map area's top-left corner.
void hexToOverviewPixel(int16_t column, int16_t row, int32_t& x, int32_t& y, int32_t& mapColumns,
                        int32_t& mapRows);
void overviewPixelToHex(int32_t x, int32_t y, int16_t& column, int16_t& row, int32_t& mapColumns,
                        int32_t& mapRows);
int16_t isUnitShownOnOverview(int16_t unit);

}  // namespace vostrel
