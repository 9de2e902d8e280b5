/*
 * Draws the pieces that the close-up's views share: marker levels, roads, railways and bridges.
 * Each is chosen from the fields of a hex or the bits of a hexside and goes through copyToCloseUp,
 * which moves it from box coordinates to the work picture. On a hexside the marker comes first,
 * then one road or railway, then the bridge, which takes the same place as the road and so must
 * follow it.
 */
#include "game/counters/counter_sheets.h"
#include "game/counters/sheet_drawing.h"
#include "game/hexes/close_up/hex_close_up_drawing.h"
#include "rules/records/word_bits.h"

namespace vostrel {

namespace {

// The first road or railway piece whose class the hex has and whose side
// carries it; the hexside shows one piece only.
struct RoadPiece {
  HexField hexRoad;
  uint16_t sideBit;
  int32_t row;
  bool railway;
};

// The order is the priority: a hexside with both a minor road and a railroad shows the road.
constexpr RoadPiece kRoadPieces[] = {
    {kMajorRoad, kMajorRoadSide, kMajorRoadPieceRow, false},
    {kMinorRoad, kMinorRoadSide, kMinorRoadPieceRow, false},
    {kRailroad, kRailroadSide, kRailwayPieceRow, true},
};

void drawRoadPiece(GraphicsSystem& graphics, const HexCell& hex, uint16_t side, const CloseUpHexside& place) {
  for (const RoadPiece& piece : kRoadPieces) {
    if (hexField(hex, piece.hexRoad) == 0 || (side & piece.sideBit) == 0) continue;
    // Roads and railways have separate source columns: in direction 1 a minor road is read from
    // (165, 214), a railway from (326, 306).
    const int32_t sourceX = piece.railway ? place.railwaySourceX : place.roadSourceX;
    copyToCloseUp(graphics, kBattlePartsPicture, {sourceX, piece.row}, {place.pieceWidth, kPieceHeight}, place.piece,
                  true);
    return;
  }
}

void drawBridgePieces(GraphicsSystem& graphics, uint16_t side, const CloseUpHexside& place) {
  if ((side & kBridge) == 0) return;
  // The intact piece is drawn for a blown bridge too, and the larger blown piece then covers it.
  // In direction 0 the 9 x 15 piece at (47, 20) lies wholly inside the 20 x 19 one at (42, 18).
  copyToCloseUp(graphics, kBattlePartsPicture, {place.roadSourceX, kIntactBridgePieceRow},
                {place.pieceWidth, kPieceHeight}, place.piece, true);
  if (hasAllBits(side, kBridge | kBridgeBlown)) {
    copyToCloseUp(graphics, kBattlePartsPicture, {place.blownBridgeSourceX, kBlownBridgePieceRow},
                  kBlownBridgePieceSize, place.blownBridge, true);
  }
}

}  // namespace

void copyToCloseUp(GraphicsSystem& graphics, int32_t sheet, SheetPoint cell, BoxSize size, SheetPoint place,
                   bool keyed) {
  // The box corner is added here, so callers pass box points: (45, 43) lands at (248, 465).
  copyCell(graphics, sheet, cell, size.width, size.height, kCounterWorkPicture, kCloseUpWorkArea.x + place.x,
           kCloseUpWorkArea.y + place.y, keyed);
}

EnemyMarker enemyMarkerOf(const HexCell& hex, bool side2ToMove) {
  const auto level = static_cast<int16_t>(hexField(hex, kMarkerLevel));
  const bool side2Marker = hexField(hex, kMarkerSide) != 0;
  // Equal flags mean the marker belongs to the side to move, which gives the same empty answer as
  // no marker.
  if (level == 0 || side2Marker == side2ToMove) return {};
  return {level, hexField(hex, kMarkerIsDetachment) != 0};
}

void drawLevelMark(GraphicsSystem& graphics, const EnemyMarker& marker, SheetPoint place) {
  // Keeps the level inside the three-column table, and lets callers pass the empty marker without
  // testing it.
  if (marker.level < 1 || marker.level > static_cast<int16_t>(kMarkerLevelColumns.size())) return;
  // A level 2 detachment, for example, is read from (283, 127).
  const SheetPoint cell{kMarkerLevelColumns[static_cast<size_t>(marker.level - 1)],
                        marker.detachment ? kDetachmentLevelRow : kMinefieldLevelRow};
  copyToCloseUp(graphics, kBattlePartsPicture, cell, kCloseUpMarkSize, place, true);
}

void drawCloseUpHexsideMarks(GraphicsSystem& graphics, const HexCell& hex, const HexCell& neighbour, bool side2ToMove,
                             int direction, bool skipMarker) {
  if (direction < 0 || direction >= kHexsideCount) return;
  const CloseUpHexside& place = kCloseUpHexsides[static_cast<size_t>(direction)];
  // The attack and battle views skip this because they have already put their own mark at the same
  // place.
  if (!skipMarker) drawLevelMark(graphics, enemyMarkerOf(neighbour, side2ToMove), place.mark);
  // The bits are the centre hex's, although the marker above is the neighbour's.
  const uint16_t side = hexsideBits(hex, direction);
  drawRoadPiece(graphics, hex, side, place);
  drawBridgePieces(graphics, side, place);
}

}  // namespace vostrel
