/*
 * Keeps a combat hex marked on the map and flags the hexes it changes for redraw; markShown spares
 * the pass over the whole map when nothing is marked.
 */
#include "rules/map/marks/combat_hex_mark.h"

#include "data/game_database.h"
#include "rules/map/geometry/hex_map_passes.h"
#include "rules/map/map_view_services.h"

namespace vostrel {

namespace {

bool markShown = false;

void clearCombatHexMarks() {
  forEachMapCell([](HexCell& cell) {
    if (hexField(cell, kReplayCombatHexMark) == 0) return;
    setHexField(cell, kReplayCombatHexMark, 0);
    setHexField(cell, kRedraw, 1);
  });
  markShown = false;
}

}  // namespace

void markCombatHex(int column, int row, bool onlyIfShown) {
  if (onlyIfShown && !markShown) return;
  // Saved before the clearing resets markShown, so a call that only removes a mark still asks for
  // the redraw.
  const bool cleared = markShown;
  if (markShown) clearCombatHexMarks();
  HexCell* cell = column == -1 || row == -1 ? nullptr : hexAt(gameDatabase().hexMap, column, row);
  if (cell != nullptr) {
    setHexField(*cell, kReplayCombatHexMark, 1);
    setHexField(*cell, kRedraw, 1);
    markShown = true;
  }
  if (cleared || markShown) mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawDirtyHexes);
}

bool combatHexShown() { return markShown; }

// Resets the flag alone; cells are not touched and no redraw is requested.
void forgetCombatHexMark() { markShown = false; }

}  // namespace vostrel
