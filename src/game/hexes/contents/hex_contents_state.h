#pragma once

#include <cstdint>

namespace vostrel {

// What the hex contents drawing reads besides the hexes: the range marks,
// the highlighted formation, the selected hex and its animated cursor.
struct HexContentsState {
  int16_t rangeMarkKind = 0;  // 0-3
  int16_t rangeMarkMode = 0;  // 1 always, 2 unless the command radius is hidden
  int16_t highlightedFormation = -1;
  int16_t selectedColumn = 0;  // column 0: no hex selected
  int16_t selectedRow = 0;
  int16_t hexSelected = 0;
  int16_t cursorTicks = 0;
  int16_t cursorFrame = 0;  // 0-7
};

HexContentsState& hexContentsState();

void setRangeMarkKind(int16_t kind);
void setRangeMarkMode(int16_t mode);
void selectFormation(int16_t index);
int16_t getCurrentFormation();
void selectHex(int16_t column, int16_t row);
void getSelectedHex(int16_t& column, int16_t& row);
// With tick 1 from the tick (every 10 ticks a frame), 0 from the hex drawing.
void animateSelectedHexCursor(int16_t tick);

}  // namespace vostrel
