#include <optional>

#include "data/game_database.h"
#include "game/hexes/overlays/hex_overlay_painters.h"
#include "game/hexes/overlays/overlay_hexes.h"

namespace vostrel {

namespace {

constexpr int32_t kRangeTintLevel = 8;
constexpr int32_t kOffRoadTintLevel = 10;

bool holdsCoveringAntiAirUnit(const HexCell& cell) {
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    if (isCoveringAntiAirUnit(unitSlot(cell, slot))) return true;
  }
  return false;
}

bool hasRoadOrRailway(const HexCell& cell) {
  return hexField(cell, kMinorRoad) != 0 || hexField(cell, kMajorRoad) != 0 || hexField(cell, kRailroad) != 0;
}

}  // namespace

// Cyan where a covering anti-air unit stands, light red within an
// objective's reach (the second mark), yellow within a unit's; a hex without
// road or railway is darkened as well.
void paintSupportRangeOverlay(int16_t column, int16_t row, int32_t x, int32_t y, int32_t picture) {
  const std::optional<HexInDrawing> hex = overlayHexInDrawing(column, row, x, y, picture);
  if (!hex) return;
  MarkColour colour = kYellow;
  if (hexField(hex->cell, kTerrain) != 0 && holdsCoveringAntiAirUnit(hex->cell)) {
    colour = kCyan;
  } else if (hexField(hex->cell, kOverlayAttackMark) != 0) {
    colour = kLightRed;
  }
  tintHex(*hex, kRangeTintLevel, colour);
  if (!hasRoadOrRailway(hex->cell)) tintHex(*hex, kOffRoadTintLevel, kBlack);
}

}  // namespace vostrel
