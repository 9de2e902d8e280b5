/*
 * Draws the reduced map of the turn status screen and, over it, a marker for each combat of the
 * selected turn. drawTurnStatusMap must run first, because it stores the map's place and size that
 * the markers are positioned by. The map goes to the background picture and the markers to the
 * work picture, so markers can be redrawn without drawing the map again.
 */
#include "data/game_database.h"
#include "screens/reduced_map/reduced_map.h"
#include "screens/turn_status/turn_status_cells.h"
#include "screens/turn_status/turn_status_drawing.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

constexpr int32_t kTurnMapLeft = 10;
constexpr int32_t kTurnMapTop = 10;
constexpr int32_t kTurnMapWidth = 775;
constexpr int32_t kTurnMapHeight = 676;

void drawTurnSideCombatMarkers(GraphicsSystem& graphics, const TurnStatusState& state, int16_t side) {
  const TurnStatusCell& cell = side == kSideAxis ? kAxisCombatCell : kAlliedCombatCell;
  for (const HistoryEvent& event : gameDatabase().history.events) {
    if (event.eventType != kHistoryEventCombat || event.turn != state.list.selectedTurn || event.side != side) continue;
    // The point is relative to the map's corner: with the map's left edge at 10, a point at x 100
    // is drawn at 110.
    const ReducedMapPoint point = reducedMapHexPoint(state.map, event.column, event.row);
    graphics.qvgsTrans(kTurnStatusButtonsPicture, cell.x, cell.y, cell.width, cell.height, kScreenWorkPicture,
                       state.map.left + point.x, state.map.top + point.y);
  }
}

}  // namespace

void drawTurnStatusMap(TurnStatusState& state, int32_t dx, int32_t dy) {
  state.map = drawReducedMap(kScreenBackgroundPicture, kTurnMapLeft + dx, kTurnMapTop + dy, kTurnMapWidth,
                             kTurnMapHeight, true);
}

void drawTurnCombatMarkers(GraphicsSystem& graphics, const TurnStatusState& state, int32_t dx, int32_t dy) {
  // Wipes the markers of the turn selected before; this happens even when there is no map to mark.
  graphics.qvgsFillRect(kScreenWorkPicture, uiColours().colourKey.packed, kTurnMapLeft + dx, kTurnMapTop + dy,
                        kTurnMapWidth, kTurnMapHeight, 0);
  if (state.map.width <= 0) return;
  const int16_t sideToMove = gameState().sideToMove;
  const int16_t otherSide = sideToMove == kSideAxis ? int16_t{kSideAllied} : int16_t{kSideAxis};
  // The side to move is drawn last, so its marker lies on top where both sides fought in the same
  // hex.
  drawTurnSideCombatMarkers(graphics, state, otherSide);
  drawTurnSideCombatMarkers(graphics, state, sideToMove);
}

}  // namespace vostrel
