/*
 * Builds an enlarged picture of one hex and its hexsides in a corner of the work picture, then
 * copies the finished box to the caller's picture in one step. The hex is drawn first; then each
 * hexside with a neighbour on the map gets its strip, its bridge setting and the pieces of the
 * chosen view, so later pieces lie over earlier ones. The terrain shown comes from the centre
 * hex's own hexside bits, while control and markers come from the neighbour. Calls share the same
 * work area, so one close-up must be copied out before another is begun.
 */
#include "game/hexes/close_up/hex_close_up.h"

#include "data/game_database.h"
#include "data/records/record_constants.h"
#include "game/counters/counter_sheets.h"
#include "game/counters/sheet_drawing.h"
#include "game/hexes/close_up/hex_close_up_drawing.h"
#include "game/hexes/ground/hex_ground.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/bridges/bridge_hexsides.h"
#include "rules/records/battle_record.h"

namespace vostrel {

namespace {

// Values of a bridge's bridgeCombat field; with any other value the hexside shows no setting
// symbol.
constexpr uint8_t kBridgeLiftsWhileIntact = 1;
constexpr uint8_t kBridgeLiftsAlways = 2;

// A bridge whose combat setting lifts the hexside's attack restriction
// shows it, in its blown form while it lifts nothing.
void drawBridgeSetting(GraphicsSystem& graphics, int16_t column, int16_t row, int direction, uint16_t side) {
  // The hexside bit is tested first, so the bridge is looked up only where the combat rule
  // applies.
  if ((side & kBridgeCombatRule) == 0) return;
  const BridgeRecord* bridge = recordAt(gameDatabase().bridges, bridgeIndexAtHexside(column, row, direction));
  if (bridge == nullptr) return;
  const uint8_t setting = bridge->bridgeCombat;
  if (setting != kBridgeLiftsWhileIntact && setting != kBridgeLiftsAlways) return;
  // Only setting 1 depends on the bridge's state: with kBridgeBlown set it shows the blown form,
  // whereas setting 2 keeps the ordinary symbol even then.
  const bool blownForm = setting == kBridgeLiftsWhileIntact && (side & kBridgeBlown) != 0;
  copyToCloseUp(graphics, kPanelPartsPicture, blownForm ? kBlownBridgeSettingCell : kBridgeSettingCell,
                kBridgeSettingSize, kCloseUpHexsides[static_cast<size_t>(direction)].bridgeSetting, true);
}

// A cliff outranks a river, and a river the edge toward a hex nobody holds.
void drawHexsideStrip(GraphicsSystem& graphics, const HexCell& neighbour, int direction, uint16_t side) {
  const CloseUpHexside& place = kCloseUpHexsides[static_cast<size_t>(direction)];
  // The row is counted down from the direction's own strip source. For direction 1, whose source
  // is (218, 1), the uncontrolled strip at row 263 is read from (218, 264).
  const auto strip = [&](int32_t row, bool keyed) {
    copyToCloseUp(graphics, kBattlePartsPicture, {place.stripSource.x, place.stripSource.y + row}, place.stripSize,
                  place.strip, keyed);
  };
  if ((side & kCliff) != 0) {
    // The cliff has its own sheet and source point but shares the strip's size and place, so it
    // fills the same part of the box.
    copyToCloseUp(graphics, kCliffSheetPicture, place.cliffSource, place.stripSize, place.strip, true);
  } else if ((side & (kMajorRiver | kMinorRiver)) != 0) {
    // River strips are whole pictures of the water and are copied opaque.
    strip((side & kMajorRiver) != 0 ? kMajorRiverStripRow : kMinorRiverStripRow, false);
  } else if (hexField(neighbour, kControl) == kControlNone) {
    strip(kUncontrolledStripRow, true);
  }
}

// What the view adds on the hexside once its strip and bridge setting are drawn.
void drawCloseUpHexside(const CloseUpHexsideInDrawing& side, CloseUpView view, const BattleRecord& battle) {
  switch (view) {
    case CloseUpView::kAttack:
      drawAttackViewHexside(side);
      break;
    case CloseUpView::kBattle:
      drawBattleViewHexside(side, battle);
      break;
    // The plain view and any value outside the enumeration come here. The final false keeps the
    // neighbour's marker, drawn with its level.
    default:
      drawCloseUpHexsideMarks(side.graphics, side.hex, side.neighbour, side.sideToMove == kSideAllied, side.direction,
                              false);
      break;
  }
}

// Turns a point of the box into one of the work picture: the hex's place (33, 36) becomes (236,
// 458).
SheetPoint inWorkArea(SheetPoint place) { return {kCloseUpWorkArea.x + place.x, kCloseUpWorkArea.y + place.y}; }

}  // namespace

void drawHexCloseUp(int16_t column, int16_t row, int32_t picture, int32_t x, int32_t y, CloseUpView view,
                    const BattleRecord* battle) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  HexCell* hex = hexAt(gameDatabase().hexMap, column, row);
  // Leaves before anything is drawn, so the target picture keeps its old content.
  if (graphics == nullptr || hex == nullptr) return;
  // Stands in for a null battle so that the reference below is always valid; it is static because
  // nothing ever writes to it.
  static const BattleRecord kNoBattle{};
  const BattleRecord& shownBattle = battle != nullptr ? *battle : kNoBattle;
  const int16_t sideToMove = gameState().sideToMove;
  const bool side2ToMove = sideToMove == kSideAllied;

  // Wipes out the previous close-up. What no later piece covers stays magenta in the result too,
  // since the last copy is opaque.
  graphics->qvgsFillRect(kCounterWorkPicture, displayColour(*graphics, 255, 0, 255), kCloseUpWorkArea.x,
                         kCloseUpWorkArea.y, kCloseUpSide, kCloseUpSide, 0);
  const SheetPoint hexPlace = inWorkArea(kCloseUpHexPlace);
  drawHex(column, row, hexPlace.x, hexPlace.y, kCounterWorkPicture);

  NeighbourList neighbours;
  listNeighbourHexes(column, row, neighbours);
  for (int direction = 0; direction < kHexsideCount; ++direction) {
    const NeighbourHex& at = neighbours[static_cast<size_t>(direction)];
    const HexCell* neighbour = hexAt(gameDatabase().hexMap, at.column, at.row);
    // A hexside without a neighbour gets neither strip nor marks. The entry's negative column must
    // be tested as well as the pointer before the neighbour is used.
    if (at.column < 0 || neighbour == nullptr) continue;
    const uint16_t side = hexsideBits(*hex, direction);
    drawHexsideStrip(*graphics, *neighbour, direction, side);
    drawBridgeSetting(*graphics, column, row, direction, side);
    drawCloseUpHexside({.graphics = *graphics,
                        .hex = *hex,
                        .column = column,
                        .row = row,
                        .neighbour = *neighbour,
                        .neighbourColumn = static_cast<int16_t>(at.column),
                        .neighbourRow = static_cast<int16_t>(at.row),
                        .sideToMove = sideToMove,
                        .direction = direction},
                       view, shownBattle);
  }
  // The battle view shows the attack on the hex, not the hex's own obstacles.
  if (view != CloseUpView::kBattle) drawLevelMark(*graphics, enemyMarkerOf(*hex, side2ToMove), kCloseUpCentreMarkPlace);

  // Held to the end of the function, so the copy and the invalidation happen under one lock.
  const DisplayLock lock(graphics);
  copyCell(*graphics, kCounterWorkPicture, kCloseUpWorkArea, kCloseUpSide, kCloseUpSide, picture, x, y, false);
  graphics->qvgsInvalidateRect(x, y, kCloseUpSide, kCloseUpSide);
}

}  // namespace vostrel
