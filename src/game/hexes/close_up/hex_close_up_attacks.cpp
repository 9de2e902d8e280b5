#include "data/records/record_constants.h"
#include "game/counters/counter_sheets.h"
#include "game/hexes/close_up/hex_close_up_drawing.h"
#include "game/view/dice_digit_cells.h"
#include "rules/battles/attack_legality.h"
#include "rules/battles/battle_participants.h"
#include "rules/records/battle_record.h"

namespace vostrel {

namespace {

constexpr int16_t kNoArrow = 0;
constexpr int16_t kPlainArrow = 1;
constexpr int16_t kWeakArrow = 2;
constexpr int16_t kHalvedArrow = 3;

// The arrow a check's answer shows: plain for a full attack (weak when
// only sub-standard units make it), halved across a hexside that halves the
// attacker, weak for an attack that something hinders; none where the
// neighbour is the enemy's or the hexside forbids an attack.
int16_t arrowStyle(int16_t code, bool subStandard) {
  switch (code) {
    case kAttackLegal:
      return subStandard ? kWeakArrow : kPlainArrow;
    case kHexsideAttackerHalved:
      return kHalvedArrow;
    case kAttackerHexEnemyMarker:
    case kHexsideNormalCombat:
    case kAttackerPinned:
    case kTargetHedgehog:
      return kWeakArrow;
    default:
      return kNoArrow;
  }
}

void drawArrow(const CloseUpHexsideInDrawing& side, int16_t style, int32_t shift) {
  const CloseUpHexside& place = kCloseUpHexsides[static_cast<size_t>(side.direction)];
  const SheetPoint cell{place.arrowSourceX, kArrowStyleRows[static_cast<size_t>(style - 1)] + shift};
  copyToCloseUp(side.graphics, kBattlePartsPicture, cell, place.arrowSize, place.arrow, true);
}

// The neighbour's enemy marker by its kind, else the outweighed mark when asked for.
void drawNeighbourMark(const CloseUpHexsideInDrawing& side, bool outweighed) {
  const EnemyMarker marker = enemyMarkerOf(side.neighbour, side.sideToMove == kSideAllied);
  SheetPoint cell = kOutweighedCell;
  if (marker.level != 0) {
    cell = marker.detachment ? kAttackDetachmentCell : kAttackMinefieldCell;
  } else if (!outweighed) {
    return;
  }
  const CloseUpHexside& place = kCloseUpHexsides[static_cast<size_t>(side.direction)];
  copyToCloseUp(side.graphics, kBattlePartsPicture, cell, kCloseUpMarkSize, place.mark, true);
}

void drawPiecesWithoutMarker(const CloseUpHexsideInDrawing& side) {
  drawCloseUpHexsideMarks(side.graphics, side.hex, side.neighbour, side.sideToMove == kSideAllied, side.direction,
                          true);
}

// The digit cell of value v (1 and up) in `column`, 2 pixels up and left of the mark.
void drawDirectAttackSymbol(const CloseUpHexsideInDrawing& side, int32_t value, int32_t column) {
  if (value < 1) return;
  const CloseUpHexside& place = kCloseUpHexsides[static_cast<size_t>(side.direction)];
  const SheetPoint symbol{place.mark.x - kDirectAttackSymbolInset, place.mark.y - kDirectAttackSymbolInset};
  copyToCloseUp(side.graphics, kBattlePartsPicture, diceDigitCell(column, value), {kDiceDigitWidth, kDiceDigitHeight},
                symbol, true);
}

// Before the battle is fought the number the hexside's direct attack needs,
// in the colour of who would make it; afterwards the die it rolled, by
// whether it reached the number, unless no defender could be hit.
void drawHexsideNumberOrDie(const CloseUpHexsideInDrawing& side, const BattleRecord& battle, bool resolved) {
  const auto d = static_cast<size_t>(side.direction);
  const int32_t number = battle.directAttackNumber[d];
  const uint8_t code = battle.directAttackCode[d];
  if (number == 0) return;
  if (resolved && code != kDirectAttackNoTarget) {
    const int32_t die = battle.directAttackDie[d];
    drawDirectAttackSymbol(side, die % kDieHitOffset, die > kDieHitOffset ? kDieHitColumn : kDieMissColumn);
    return;
  }
  const int32_t column = code == kDirectAttackNoneCommitted ? kEligibleNumberColumn
                         : code == kDirectAttackCommitted   ? kCommittedNumberColumn
                                                            : kNoTargetNumberColumn;
  drawDirectAttackSymbol(side, number, column);
}

}  // namespace

void drawAttackViewHexside(const CloseUpHexsideInDrawing& side) {
  const int16_t code = isAttackLegalAcrossHexside(side.column, side.row, static_cast<int16_t>(side.direction),
                                                  side.sideToMove, nullptr, nullptr, 0);
  if (code == kAttackerHexNotOnMap) return;
  drawNeighbourMark(side, code == kAttackerPinned);
  const int16_t style = arrowStyle(code, false);
  if (style != kNoArrow) {
    drawArrow(side, style, kUncommittedArrowShift);
  } else {
    drawPiecesWithoutMarker(side);
  }
}

void drawBattleViewHexside(const CloseUpHexsideInDrawing& side, const BattleRecord& battle) {
  int16_t committed = 0;
  int16_t subStandard = 0;
  const int16_t attackers = battleAttackersAtHex(side.neighbourColumn, side.neighbourRow, &committed, &subStandard);
  int16_t adjacentSteps = 0;
  int16_t code = isAttackLegalAcrossHexside(side.column, side.row, static_cast<int16_t>(side.direction),
                                            side.sideToMove, &adjacentSteps, nullptr, 0);
  // Once fought, the battle's losses may have changed what the check sees;
  // a hexside that was attackable keeps showing its attack.
  const bool resolved = bitsOf(battle.stateFlags, kResolved) != 0;
  if (resolved && battle.hexsideAttackAllowed[static_cast<size_t>(side.direction)] != 0) {
    code = kAttackLegal;
    adjacentSteps = 0;
  }
  drawNeighbourMark(side, adjacentSteps != 0 && attackers != 0);
  const int16_t style = attackers != 0 ? arrowStyle(code, subStandard != 0) : kNoArrow;
  if (style == kNoArrow) {
    drawPiecesWithoutMarker(side);
    return;
  }
  drawArrow(side, style, committed != 0 ? 0 : kUncommittedArrowShift);
  if (code == kAttackLegal) drawHexsideNumberOrDie(side, battle, resolved);
}

}  // namespace vostrel
