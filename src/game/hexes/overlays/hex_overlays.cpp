/*
 * Keeps the one overlay state and routes each map hex to the painter of the active mode. A map
 * redraw enters at drawHexOverlay, which drops hexes outside the scenario's play rectangle, and
 * goes on to drawActiveOverlay, which needs the on flag and the hex's own mark. The marks live in
 * the hex cells, apart from the state, so closing an overlay has to reset both.
 */
#include "game/hexes/overlays/hex_overlays.h"

#include "data/game_database.h"
#include "game/hexes/overlays/hex_overlay_painters.h"
#include "game/hexes/overlays/overlay_hexes.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "gfx/system/ready_graphics.h"

namespace vostrel {

HexOverlayState& hexOverlayState() {
  // Built on the first call and handed out by reference, so a change made through it is what the
  // next redraw reads.
  static HexOverlayState state;
  return state;
}

bool isHexOverlayOn() { return hexOverlayState().on != 0; }

void closeHexOverlay() {
  HexOverlayState& state = hexOverlayState();
  // With no overlay on, this leaves the marks alone and asks for no redraw.
  if (state.on == 0) return;
  // The mode keeps its value, so it tells nothing about what is showing unless the on flag is
  // tested too.
  state.on = 0;
  clearOverlayHexMarks();
  requestPanelRedraw(kMapWindowRequest, kMapAllHexesLevel);
}

void clearOverlayHexMarks() {
  forEachBattleAreaHex([](int, int, HexCell& cell) {
    setHexField(cell, kInfoOverlayPainted, 0);
    setHexField(cell, kOverlayAttackMark, 0);
  });
}

void drawActiveOverlay(int16_t column, int16_t row, int32_t x, int32_t y, int32_t picture) {
  const HexOverlayState& state = hexOverlayState();
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  // Marks are needed in every mode, so clearing them blanks an overlay that is still on.
  if (state.on == 0 || cell == nullptr || hexField(*cell, kInfoOverlayPainted) == 0) return;
  switch (state.mode) {
    case kSupportRangeOverlay: paintSupportRangeOverlay(column, row, x, y, picture); break;
    case kStackDefenceOverlay: paintStackDefenceOverlay(column, row, x, y, picture); break;
    case kAttackStrengthOverlay: paintAttackStrengthOverlay(column, row, x, y, picture); break;
    case kCombatStacksOverlay: paintCombatStacksOverlay(column, row, x, y, picture); break;
    case kObjectivePointsOverlay: paintObjectivePointsOverlay(column, row, x, y, picture); break;
    case kRailwayOverlay: paintRailwayOverlay(column, row, x, y, picture); break;
    case kRoadOverlay: paintRoadOverlay(column, row, x, y, picture); break;
    case kBridgeOverlay: paintBridgeOverlay(column, row, x, y, picture); break;
    default: break;
  }
}

void drawHexOverlay(int16_t column, int16_t row, int32_t x, int32_t y, int32_t picture) {
  if (containsHex(playRect(activeScenario()), column, row)) drawActiveOverlay(column, row, x, y, picture);
}

std::optional<HexInDrawing> overlayHexInDrawing(int16_t column, int16_t row, int32_t x, int32_t y,
                                                int32_t picture) {
  HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (cell == nullptr || graphics == nullptr) return std::nullopt;
  return HexInDrawing{*graphics, *cell, column, row, x, y, picture};
}

}  // namespace vostrel
