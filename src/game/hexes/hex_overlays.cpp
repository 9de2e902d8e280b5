/*
 * Holds the one shared overlay state and switches the overlay off, clearing its marks before the
 * map redraw is requested.
 */
#include "game/hexes/hex_overlays.h"

#include "data/game_database.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"

namespace vostrel {

HexOverlayState& hexOverlayState() {
  static HexOverlayState state;
  return state;
}

bool isHexOverlayOn() { return hexOverlayState().on != 0; }

void closeHexOverlay() {
  HexOverlayState& state = hexOverlayState();
  // With no overlay on, neither the marks nor the redraw are touched.
  if (state.on == 0) return;
  state.on = 0;
  clearOverlayHexMarks();
  requestPanelRedraw(kMapWindowRequest, kMapAllHexesLevel);
}

void clearOverlayHexMarks() {
  const BattleInfo& battle = battleInfo();
  HexMap& map = gameDatabase().hexMap;
  // The scan starts at 0, not at the play area's start, and stops before its end column and row.
  for (int column = 0; column < battle.playArea[kPlayAreaEndColumn]; ++column) {
    for (int row = 0; row < battle.playArea[kPlayAreaEndRow]; ++row) {
      HexCell* cell = hexAt(map, column, row);
      if (cell == nullptr) continue;
      setHexField(*cell, kInfoOverlayPainted, 0);
      setHexField(*cell, kOverlayAttackMark, 0);
    }
  }
}

}  // namespace vostrel
