#pragma once

#include <cstdint>

#include "game/counters/counter_sheet_cells.h"

namespace vostrel {

struct StrongPointRecord;

// Where strong-point picture n (from 1) lies on its country's strong-point
// sheet: five to a column, columns 85 pixels apart.
struct StrongPointCells {
  SheetPoint tile;   // 16 x 26
  SheetPoint panel;  // 26 x 26
  SheetPoint map;    // 38 x 32, hex-shaped
};
StrongPointCells strongPointCells(int16_t picture);

void drawStrongPointTile(const StrongPointRecord& strongPoint, int32_t surface, int32_t x, int32_t y, bool shaded);
bool drawStrongPointOnMap(const StrongPointRecord& strongPoint, int32_t surface, int32_t x, int32_t y);
// -1 or an index outside the list draws nothing.
bool drawStrongPointByIndex(int16_t index, int32_t surface, int32_t x, int32_t y);
void drawStrongPointSteps(const StrongPointRecord& strongPoint, int32_t surface, int32_t x, int32_t y);

}  // namespace vostrel
