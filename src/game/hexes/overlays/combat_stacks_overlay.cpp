/*
 * Shows for one hex whether a combat unit stands there: one marker cell when some unit slot holds
 * one, another with a green "v" when none does. The painter first resolves the hex and the
 * graphics system, then scans the cell's slots and draws straight onto the target picture. The
 * strong point symbol goes on last, so it lies over either marker.
 */
#include <optional>

#include "data/game_database.h"
#include "game/hexes/overlays/hex_overlay_painters.h"
#include "game/hexes/value_overlays/hex_value_overlay_kinds.h"
#include "game/hexes/overlays/overlay_hexes.h"

namespace vostrel {

namespace {

constexpr int32_t kCombatStackCell = 56;
constexpr int32_t kNoCombatUnitCell = 57;
constexpr int32_t kLetterFont = 3;
constexpr int32_t kLetterX = 19;
constexpr int32_t kLetterY = 10;
// The strong point symbol in the counter work picture.
constexpr int32_t kSymbolPicture = 17;
constexpr int32_t kStrongPointSymbolX = 567;
constexpr int32_t kStrongPointSymbolY = 157;
constexpr int32_t kStrongPointSymbolWidth = 15;
constexpr int32_t kStrongPointSymbolHeight = 12;
constexpr int32_t kStrongPointOffsetX = 12;
constexpr int32_t kStrongPointOffsetY = 10;

bool holdsCombatUnit(const HexCell& cell) {
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    // A slot whose index names no unit gives null and is passed over, so a gap between occupied
    // slots does not end the search.
    const UnitRecord* unit = recordAt(gameDatabase().units, unitSlot(cell, slot));
    if (unit != nullptr && unit->unitType == kUnitTypeCombat) return true;
  }
  return false;
}

}  // namespace

// A stack without combat units is marked with a "v"; a strong point adds its symbol.
void paintCombatStacksOverlay(int16_t column, int16_t row, int32_t x, int32_t y, int32_t picture) {
  const std::optional<HexInDrawing> hex = overlayHexInDrawing(column, row, x, y, picture);
  if (!hex) return;
  if (holdsCombatUnit(hex->cell)) {
    copyMarkerCell(*hex, kCombatStackCell);
  } else {
    copyMarkerCell(*hex, kNoCombatUnitCell);
    drawHexText(*hex, "v", kLetterX, kLetterY, kGreen, kLetterFont, true);
  }
  // Tested apart from the branch above, so a strong point shows with or without combat units;
  // kNoIndex means the hex has none.
  if (strongPoint(hex->cell) != kNoIndex) {
    hex->graphics.qvgsTrans(kSymbolPicture, kStrongPointSymbolX, kStrongPointSymbolY, kStrongPointSymbolWidth,
                            kStrongPointSymbolHeight, picture, x + kStrongPointOffsetX, y + kStrongPointOffsetY);
  }
}

}  // namespace vostrel
