#pragma once

#include <cstdint>

#include "data/records/map/hex_cell.h"
#include "game/hexes/close_up/hex_close_up_geometry.h"

namespace vostrel {

class GraphicsSystem;
struct BattleRecord;

// The pieces the close-up's views share, each drawn into the box in the
// work picture.

inline constexpr int32_t kCliffSheetPicture = 31;

// A cell of `sheet` copied to a point of the box, colour-keyed or opaque.
void copyToCloseUp(GraphicsSystem& graphics, int32_t sheet, SheetPoint cell, BoxSize size, SheetPoint place,
                   bool keyed);

// A minefield or delay detachment that the side to move must reckon with;
// level 0 when the hex has none, or when it is the side to move's own.
struct EnemyMarker {
  int16_t level = 0;  // 1-3
  bool detachment = false;
};

EnemyMarker enemyMarkerOf(const HexCell& hex, bool side2ToMove);

// The marker's cell by its level and kind, as the plain view and the centre hex show it.
void drawLevelMark(GraphicsSystem& graphics, const EnemyMarker& marker, SheetPoint place);

// The neighbour's enemy marker (unless `skipMarker`), then the road,
// railway and bridge pieces of the centre's hexside in `direction`.
void drawCloseUpHexsideMarks(GraphicsSystem& graphics, const HexCell& hex, const HexCell& neighbour, bool side2ToMove,
                             int direction, bool skipMarker);

// One hexside of the close-up being drawn: the centre hex and its neighbour
// across it, both inside the scenario area.
struct CloseUpHexsideInDrawing {
  GraphicsSystem& graphics;
  const HexCell& hex;
  int16_t column;
  int16_t row;
  const HexCell& neighbour;
  int16_t neighbourColumn;
  int16_t neighbourRow;
  int16_t sideToMove;
  int direction;
};

// The attack view's hexside: the arrow when the side to move may attack
// from the neighbour, and marks for what stops it.
void drawAttackViewHexside(const CloseUpHexsideInDrawing& side);
// The battle view's hexside: the arrow of the battle's attackers in the
// neighbour, with the direct-attack number or die of `battle`.
void drawBattleViewHexside(const CloseUpHexsideInDrawing& side, const BattleRecord& battle);

}  // namespace vostrel
