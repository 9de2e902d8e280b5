#pragma once

#include <array>
#include <cstdint>

#include "rules/placements/placement_panel.h"

namespace vostrel {

// One row of the placement panel's buttons, in panel pixels. The looks of a
// button stand one under another on the country's picture: look L at
// (cellX, baseY + L x (height + 1)).
struct PlacementButtonRow {
  int16_t kind = 0;  // the placement kind the row's orders carry
  int32_t x = 0;
  int32_t width = 0;
  int32_t height = 0;
  std::array<int32_t, kAssetSlots> slotY{};  // -1: the row has no such slot
  std::array<int32_t, kAssetSlots> cellX{};
  int32_t baseY = 0;
};

using PlacementButtonTable = std::array<PlacementButtonRow, kPanelRows>;

// Rows 0-5 the assets (air interdiction above ground interdiction), row 6
// the replacement pools, row 7 the transport kinds.
const PlacementButtonTable& placementButtons();

// The slot under a pointer at (dx, dy) from the panel's corner, among the
// buttons that show a look other than none or plain; where buttons overlap
// the last in row and slot order wins.
struct PlacementSlot {
  int16_t row = -1;
  int16_t slot = -1;
};
PlacementSlot placementSlotAt(const PlacementButtonTable& buttons, const PanelSlotTable& looks, int32_t dx,
                              int32_t dy);

// Whether the slot names a button of the table.
bool isPlacementButton(int row, int slot);

// Rows 4 and 5 hold the air strikes.
inline constexpr int kFirstStrikeRow = 4;

// The rows the unit finder covers while it is open.
inline constexpr int kLastFinderCoveredRow = 3;
inline bool isCoveredByUnitFinder(int row, bool finderOpen) {
  return finderOpen && row >= 0 && row <= kLastFinderCoveredRow;
}

// Pointer shapes of the panel.
inline constexpr int32_t kPlainPointer = 1;
inline constexpr int32_t kButtonPointer = 2;
inline constexpr int32_t kPlacingPointer = 13;  // its frames are built when an asset is chosen
inline constexpr int32_t kMagnifierPointer = 25;
inline constexpr int32_t kCancelPlacingPointer = 38;
inline constexpr int32_t kLookAtPlacedPointer = 39;
inline constexpr int32_t kTakeBackPointer = 40;

// Sets the pointer's shape under the display lock.
void showPlacementPointer(int32_t shape);

}  // namespace vostrel
