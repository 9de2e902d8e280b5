/*
 * Holds the fixed table of placement buttons and answers which button lies under a point. Drawing
 * and clicking both read this table, so a button moved here moves for both. Coordinates are
 * relative to the panel's corner.
 */
#include "game/panels/placement/placement_buttons.h"

#include "gfx/system/ready_graphics.h"
#include "ui/input/cursor_shape.h"

namespace vostrel {

namespace {

// Slot 0 is the lowest button and each further slot stands 28 pixels higher.
constexpr std::array<int32_t, kAssetSlots> kAssetSlotY{89, 61, 33, 5};

constexpr PlacementButtonRow assetRow(int16_t kind, int32_t x, int32_t cellX) {
  return {kind, x, 27, 22, kAssetSlotY, {cellX, cellX, cellX, cellX}, 1};
}

// A row's number is not its kind, so callers look the kind up here.
constexpr PlacementButtonTable kPlacementButtons{{
    assetRow(kAssetAirInterdiction, 17, 190),
    assetRow(kAssetGroundInterdiction, 57, 218),
    assetRow(kAssetMinefield, 97, 246),
    assetRow(kAssetStrongPoint, 137, 274),
    assetRow(kAssetAirStrike1, 196, 302),
    assetRow(kAssetAirStrike2, 254, 330),
    // Slot 0 the mechanized pool, slot 1 the infantry pool.
    {kAssetReplacements, 321, 33, 20, {33, 60, -1, -1}, {224, 190, 0, 0}, 70},
    // Slots 0-2 ships, trains, trucks.
    {kAssetTransport, 384, 28, 20, {6, 33, 60, -1}, {258, 287, 316, 0}, 70},
}};

// The far edges are outside: a button at x 17 with width 27 takes 17 to 43.
bool isHit(const PlacementButtonRow& row, int32_t slotY, int32_t dx, int32_t dy) {
  return dx >= row.x && dx < row.x + row.width && dy >= slotY && dy < slotY + row.height;
}

}  // namespace

const PlacementButtonTable& placementButtons() { return kPlacementButtons; }

PlacementSlot placementSlotAt(const PlacementButtonTable& buttons, const PanelSlotTable& looks, int32_t dx,
                              int32_t dy) {
  PlacementSlot hit;
  for (size_t row = 0; row < buttons.size(); ++row) {
    for (size_t slot = 0; slot < kAssetSlots; ++slot) {
      const int16_t look = looks[row][slot];
      const int32_t slotY = buttons[row].slotY[slot];
      // A slot at -1 must be skipped, or its rectangle would still catch points from y 0 down.
      if (look == kLookNone || look == kLookPlain || slotY < 0) continue;
      if (isHit(buttons[row], slotY, dx, dy)) hit = {static_cast<int16_t>(row), static_cast<int16_t>(slot)};
    }
  }
  return hit;
}

// The range tests come first because they guard the table lookup.
bool isPlacementButton(int row, int slot) {
  return row >= 0 && row < kPanelRows && slot >= 0 && slot < kAssetSlots &&
         kPlacementButtons[static_cast<size_t>(row)].slotY[static_cast<size_t>(slot)] >= 0;
}

void showPlacementPointer(int32_t shape) {
  const DisplayLock lock(readyGraphicsSystem());
  setCursorShape(shape);
}

}  // namespace vostrel
