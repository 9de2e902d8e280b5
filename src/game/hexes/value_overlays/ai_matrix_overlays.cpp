#include <algorithm>
#include <optional>
#include <string>

#include "data/game_database.h"
#include "game/hexes/value_overlays/fire_symbols.h"
#include "game/hexes/value_overlays/hex_value_overlay_kinds.h"
#include "rules/battles/bombardment/bombardment.h"
#include "rules/battles/resolution/combat_table_texts.h"
#include "rules/computer_opponent_services.h"
#include "rules/map/hex_state/unit_states.h"

namespace vostrel {

namespace {

// The odds marks of the marker sheet, by how good the odds are.
constexpr int32_t kPoorOddsCell = 56;
constexpr int32_t kFairOddsCell = 57;
constexpr int32_t kGoodOddsCell = 58;
constexpr uint8_t kFairOdds = 4;
constexpr uint8_t kGoodOdds = 8;
constexpr int32_t kOddsBlend = 6;

// Bits of the entry's word 1.
constexpr uint16_t kBrightGreenBit = 1u << 9;
constexpr int kFirstDieShift = 3;
constexpr int kSecondDieShift = 6;
constexpr uint16_t kDieMask = 7;

// The 12 x 12 die faces of the digit sheet, one column per die, face n at
// row (n - 1) x 13 + 517.
constexpr int32_t kDiceSheet = 48;
constexpr int32_t kDieSize = 12;
constexpr int32_t kFirstDieColumn = 153;
constexpr int32_t kSecondDieColumn = 179;
constexpr int32_t kDieFirstRow = 517;
constexpr int32_t kDiePitch = 13;
constexpr int32_t kFirstDieX = 7;
constexpr int32_t kSecondDieX = 19;
constexpr int32_t kDiceY = 19;
constexpr int kHighestFace = 6;

constexpr int32_t kOddsFont = 3;

// The odds are written in black letters edged in the odds' colour, but for
// poor odds: their red wash over a light hex is as light as a light-red
// edge, so those are written in white letters edged black, which stand out
// from the wash over any ground.
struct OddsLook {
  int32_t cell;
  MarkColour letters;
  MarkColour edges;
};

OddsLook oddsLook(const AttackTargetView& entry) {
  OddsLook look{kPoorOddsCell, kWhite, kBlack};
  if (entry.odds >= kGoodOdds) {
    look = {kGoodOddsCell, kBlack, kYellow};
  } else if (entry.odds >= kFairOdds) {
    look = {kFairOddsCell, kBlack, kOlive};
  }
  if ((entry.word1 & kBrightGreenBit) != 0) look = {look.cell, kBlack, kBrightGreen};
  return look;
}

// What the side to move knows of the hex's units: the lowest sighting level
// among them (0 for a hex without units) and whether any is of a type not
// yet known.
struct TargetKnowledge {
  uint8_t lowestSighting = kSightingSeen;
  bool unknownType = false;
};

TargetKnowledge targetKnowledge(const HexCell& cell) {
  TargetKnowledge knowledge;
  if (topUnit(cell) == kNoIndex) return knowledge;
  knowledge.lowestSighting = kSightingHidden;
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const UnitRecord* unit = recordAt(gameDatabase().units, unitSlot(cell, slot));
    if (unit == nullptr) continue;
    knowledge.lowestSighting = std::min(knowledge.lowestSighting, unit->sighting);
    knowledge.unknownType = knowledge.unknownType || unit->unknownTypeActive != 0;
  }
  return knowledge;
}

void drawDie(const HexInDrawing& hex, uint16_t face, int32_t column, int32_t x) {
  if (face < 1 || face > kHighestFace) return;
  hex.graphics.qvgsTrans(kDiceSheet, column, (face - 1) * kDiePitch + kDieFirstRow, kDieSize, kDieSize,
                         hex.picture, hex.x + x, hex.y + kDiceY);
}

}  // namespace

void drawAttackMatrixOverlayHex(const HexInDrawing& hex) {
  const std::optional<AttackTargetView> entry = computerOpponent().findAttackMatrixEntry(hex.column, hex.row);
  if (!entry) return;
  const TargetKnowledge knowledge = targetKnowledge(hex.cell);
  OddsLook look = oddsLook(*entry);
  blendMarkerCell(hex, look.cell, kOddsBlend, kBlack);  // black kept black: a plain blend

  std::string text = "?";
  if (knowledge.lowestSighting != kSightingSeen) {
    look.letters = kBlack;
    look.edges = kGrey;
  } else if (!knowledge.unknownType) {
    text = getCrtResultText(entry->resultColumn, entry->odds);
    drawDie(hex, (entry->word1 >> kFirstDieShift) & kDieMask, kFirstDieColumn, kFirstDieX);
    drawDie(hex, (entry->word1 >> kSecondDieShift) & kDieMask, kSecondDieColumn, kSecondDieX);
  }
  drawHexText(hex, text.c_str(), kHexTextX, kHexTextY, look.edges, kOddsFont, true, look.letters);
}

void drawFireMatrixOverlayHex(const HexInDrawing& hex) {
  const std::optional<FireTargetView> entry = computerOpponent().findFireMatrixEntry(hex.column, hex.row);
  if (!entry || entry->value <= 0) return;
  int16_t isStrongPoint = 0;
  int16_t known = 0;
  strongestUnitInHex(hex.column, hex.row, isStrongPoint, known);
  const FireSymbolLayout layout = entry->count != 0  ? FireSymbolLayout::TwoDice
                                  : entry->cost != 0 ? FireSymbolLayout::Large
                                                     : FireSymbolLayout::Single;
  drawFireSymbols(hex.graphics, hex.picture, hex.x, hex.y, entry->value, known != 0, layout);
}

}  // namespace vostrel
