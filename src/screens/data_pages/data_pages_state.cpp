/*
 * Holds the one state object that the data pages share, and the layout of their row slots. Drawing
 * asks dataRowPosition where a slot stands, and dataRowAt searches those same positions for the
 * pointer. A row moved in dataRowPosition is therefore drawn and hit in its new place without
 * further changes.
 */
#include "screens/data_pages/data_pages_state.h"

#include <cstddef>

namespace vostrel {

namespace {

constexpr int32_t kDataRowTop = 24;
constexpr int32_t kDataRowStep = 38;
constexpr int32_t kDataRowListX = 200;
constexpr int32_t kDataFeatureMiddleX = 525;
constexpr int32_t kDataFeatureRightX = 875;
constexpr int32_t kDataDetailLineDrop = 13;
// The lower rows: hexsides, roads and railroad down the list's column, the
// terrain features beside them three to a column.
constexpr std::array<int32_t, 3> kDataLowerRowYs{646, 684, 722};

}  // namespace

DataPagesState& dataPagesState() {
  static DataPagesState state;
  return state;
}

void resetDataPages() { dataPagesState() = DataPagesState{}; }

DataRowPosition dataRowPosition(int slot) {
  if (slot >= 1 && slot <= 15) return {kDataRowListX, kDataRowTop + kDataRowStep * (slot - 1)};
  if (slot == kDataRowHexsides) return {kDataRowListX, kDataLowerRowYs[0]};
  if (slot == kDataRowRoads) return {kDataRowListX, kDataLowerRowYs[1]};
  if (slot == kDataRowRailroad) return {kDataRowListX, kDataLowerRowYs[2]};
  if (slot >= 21 && slot <= 23) return {kDataFeatureMiddleX, kDataLowerRowYs[static_cast<size_t>(slot - 21)]};
  if (slot >= 24 && slot <= 26) return {kDataFeatureRightX, kDataLowerRowYs[static_cast<size_t>(slot - 24)]};
  return {};
}

int32_t dataDetailLineY(int line) { return dataRowPosition(line).y + kDataDetailLineDrop; }

int16_t dataRowAt(int32_t x, int32_t y) {
  for (int slot = kDataRowSlots - 1; slot >= 1; --slot) {
    const DataRowPosition position = dataRowPosition(slot);
    // Unused slots such as 17 stand at (0, 0); without this skip a pointer in the top left corner
    // would hit them.
    if (position.x == 0) continue;
    if (x >= position.x && x < position.x + kDataRowFrameWidth && y >= position.y &&
        y < position.y + kDataRowFrameHeight) {
      return static_cast<int16_t>(slot);
    }
  }
  return -1;
}

}  // namespace vostrel
