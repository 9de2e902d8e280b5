#pragma once

#include <cstdint>

namespace vostrel {

// Which part of the map the map window shows, and the conversions between
// window points and hexes. Window points are relative to the window's
// top-left corner.

void getViewOrigin(int16_t& column, int16_t& row);
// Stores the origin without drawing.
void setViewOrigin(int16_t column, int16_t row);
void setMapShown(int16_t shown);
// 1 when a scenario is loaded and the map is shown.
int16_t isMapViewActive();

struct MapPointHex {
  int16_t column = 0;
  int16_t row = 0;
  int16_t outside = 0;  // the point lies outside the scenario area
  int16_t rawColumn = 0;
  int16_t rawRow = 0;
  // The point inside the 30 x 32 pitch cell whose corner is the corner of the
  // picture of the hex under it, before the corner correction.
  int16_t cellX = 0;
  int16_t cellY = 0;
};

// Always yields a hex for a point of the window.
MapPointHex mapPixelToHex(int16_t x, int16_t y, bool unclamped);
// 1 when the origin changes (or, with testOnly, would change).
int16_t centreViewOn(int16_t column, int16_t row, bool testOnly, bool forceFull);
// Mode -1 jumps; any other mode scrolls a hex step at a time.
void scrollViewTo(int16_t column, int16_t row, int16_t mode);
// The direction code 0-7 of the move from the given origin to the current
// one, -1 when they are equal.
int16_t scrollDirection(int16_t oldColumn, int16_t oldRow);
void makeHexVisible(int16_t column, int16_t row);
int16_t isHexInView(int16_t column, int16_t row, bool withMargin);
void clampViewOrigin();
// Centres the view on a hex for the editor pages; column or row 0 is no hex.
void scrollViewToHex(int16_t column, int16_t row, bool mark);

struct MapBitmapSize {
  int32_t width = 0;
  int32_t height = 0;
  int32_t bytes = 0;
};

// The size of a 16-bit picture of the whole map.
MapBitmapSize mapBitmapSize();

}  // namespace vostrel
