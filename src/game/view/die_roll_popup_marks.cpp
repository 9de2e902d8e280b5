/*
 * Picks the marker for one hex from the bombardment held in the popup state and copies it to the
 * caller's picture, with a drift arrow on top where the fire missed the aimed hex. The record and
 * its shown flag are shared with the dice box, so the marks vanish from later redraws once the box
 * is dropped. Choosing the mark is kept apart from drawing it: bombardMarkAt returns only a cell
 * and a direction.
 */
#include <array>

#include "data/game_database.h"
#include "game/counters/sheet_drawing.h"
#include "game/hexes/contents/hex_contents_drawing.h"
#include "game/hexes/ground/hex_ground.h"
#include "game/view/die_roll_popup.h"
#include "game/view/die_roll_popup_state.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/orders/order_pipeline.h"
#include "rules/orders/replay/replay_state.h"

namespace vostrel {

namespace {

// Marker-sheet cells of the bombardment's hexes.
constexpr int32_t kAimedHexCell = 16;
constexpr int32_t kAimedHexHitCell = 17;
constexpr int32_t kNothingHitCell = 18;
constexpr int32_t kEnemyHitCell = 19;
constexpr int32_t kOwnSideHitCell = 20;

// The drift arrow of each direction in the route-arrow sheet (picture 23),
// whose cells stand in columns of five from x 180, 30 x 32 each.
constexpr std::array<int32_t, 6> kBombardArrowCells{16, 22, 28, 3, 9, 15};
constexpr int32_t kRouteArrowPicture = 23;
constexpr int32_t kRouteArrowLeft = 180;
constexpr int32_t kRouteArrowsPerColumn = 5;
constexpr int32_t kRouteArrowWidth = 30;
constexpr int32_t kRouteArrowHeight = 32;

// The arrow gets its yellow outline in a corner of this work picture.
constexpr int32_t kArrowWorkPicture = 46;
constexpr int32_t kArrowWorkWidth = 38;
constexpr int32_t kArrowWorkHeight = 40;
constexpr int32_t kArrowInset = 2;
// The 30 x 32 arrow plus the inset of 2 on both sides: 2 + 30 + 2 = 34 wide and 2 + 32 + 2 = 36
// high, which leaves room for the outline.
constexpr int32_t kOutlinedWidth = 34;
constexpr int32_t kOutlinedHeight = 36;
constexpr uint32_t kYellowBgr = 0x00FFFF;
constexpr int32_t kArrowCopyWidth = 32;
constexpr int32_t kArrowCopyHeight = 34;
constexpr int32_t kArrowRight = 3;
constexpr int32_t kArrowUp = 1;

constexpr int16_t kNoDirection = -1;

struct BombardMark {
  int32_t cell = -1;  // -1 none
  int16_t arrowDirection = kNoDirection;
};

bool isHex(const BombardTargetEntry& entry, int16_t column, int16_t row) {
  return entry.col == column && entry.row == row;
}

// Whether the hex's top unit, or without one its strong point, is the firing side's.
bool holdsFiringSide(int16_t column, int16_t row, int16_t firingSide) {
  const HexCell* hex = hexAt(gameDatabase().hexMap, column, row);
  if (hex == nullptr) return false;
  // A unit settles the answer alone; a strong point under it is not looked at.
  if (const UnitRecord* unit = recordAt(gameDatabase().units, topUnit(*hex))) return unit->side == firingSide;
  const StrongPointRecord* point = recordAt(gameDatabase().strongPoints, strongPoint(*hex));
  // A hex with neither unit nor strong point gives false, so bombardMarkAt marks it as an enemy
  // hit.
  return point != nullptr && point->side == firingSide;
}

// The aimed hex points to where the fire drifted: the first target's hex.
int16_t driftDirection(const BombardRecord& record, int16_t column, int16_t row) {
  const BombardTargetEntry& first = record.targets[0];
  // Fire that landed on the aimed hex has no drift, hence no arrow.
  if (isHex(first, column, row)) return kNoDirection;
  return hexDirection(column, row, first.col, first.row);
}

BombardMark bombardMarkAt(const BombardRecord& record, int16_t column, int16_t row) {
  const bool aimed = record.targetCol == column && record.targetRow == row;
  // The first entry for the hex decides; later entries for the same hex are ignored.
  for (const BombardTargetEntry& entry : record.targets) {
    if (!isHex(entry, column, row)) continue;
    // Being aimed at outranks whose side was hit, so this test stands before the others.
    if (aimed) return {entry.target != -1 ? kAimedHexHitCell : kAimedHexCell, driftDirection(record, column, row)};
    if (bitsOf(entry.flags, kBombardNoTarget) != 0 || entry.target == -1) return {kNothingHitCell};
    return {holdsFiringSide(column, row, record.firingSide) ? kOwnSideHitCell : kEnemyHitCell};
  }
  // The fire drifted away entirely: no entry names the aimed hex, yet it still gets its marker and
  // arrow.
  if (aimed) return {kAimedHexCell, driftDirection(record, column, row)};
  return {};
}

void drawDriftArrow(GraphicsSystem& graphics, int16_t direction, int32_t picture, int32_t x, int32_t y) {
  // Also turns away kNoDirection, so marks without an arrow can be passed in unchecked.
  if (direction < 0 || direction >= static_cast<int16_t>(kBombardArrowCells.size())) return;
  // The table counts cells from 1. Direction 0 has 16, so index 15: column 15 / 5 = 3 gives x 270,
  // row 15 % 5 = 0 gives y 0.
  const int32_t cell = kBombardArrowCells[static_cast<size_t>(direction)] - 1;
  const SheetPoint source{cell / kRouteArrowsPerColumn * kRouteArrowWidth + kRouteArrowLeft,
                          cell % kRouteArrowsPerColumn * kRouteArrowHeight};
  // Wipes the previous arrow, whose pixels would otherwise show around this one.
  graphics.qvgsFillRect(kArrowWorkPicture, displayColour(graphics, 255, 0, 255), 0, 0, kArrowWorkWidth,
                        kArrowWorkHeight, 0);
  copyCell(graphics, kRouteArrowPicture, source, kRouteArrowWidth, kRouteArrowHeight, kArrowWorkPicture, kArrowInset,
           kArrowInset, true);
  graphics.qvgsFillRectColor(kArrowWorkPicture, 0, 0, kOutlinedWidth, kOutlinedHeight, kYellowBgr);
  // With the inset of 2, the arrow itself lands at x + 5, y + 1.
  copyCell(graphics, kArrowWorkPicture, {0, 0}, kArrowCopyWidth, kArrowCopyHeight, picture, x + kArrowRight,
           y - kArrowUp, true);
}

}  // namespace

void drawBombardMarks(int16_t column, int16_t row, int32_t picture, int32_t x, int32_t y) {
  DieRollPopupState& popup = dieRollPopupState();
  if (popup.shown == 0) return;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  // A replay step may have fired since the box went up.
  if (replayState().replayActive != 0) copyLastBombardRecord(popup.bombardment);
  const BombardMark mark = bombardMarkAt(popup.bombardment, column, row);
  if (mark.cell < 0) return;
  const CellOrigin cell = pictureCellOrigin(mark.cell, kMarkerSheetColumns);
  graphics->qvgsCopyHexTransparent(kMarkerSheetPicture, cell.x, cell.y, picture, x, y);
  // Drawn after the marker, which would otherwise cover it.
  drawDriftArrow(*graphics, mark.arrowDirection, picture, x, y);
}

}  // namespace vostrel
