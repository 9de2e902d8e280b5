/*
 * Paints a stack's attack strength on a hex: a green tint, then a label whose background depends
 * on whether the stack is elite.
 */
#include "data/game_database.h"
#include "game/hexes/contents/hex_contents_drawing.h"
#include "game/hexes/overlays/hex_overlay_painters.h"
#include "game/hexes/overlays/overlay_label.h"
#include "game/hexes/overlays/stack_strengths.h"
#include "gfx/system/ready_graphics.h"

namespace vostrel {

namespace {

constexpr SheetPoint kEliteBackground{472, 649};
constexpr SheetPoint kPlainBackground{472, 666};
constexpr int32_t kTankAttackSymbolX = 239;
constexpr int32_t kTintLevel = 8;

}  // namespace

void paintAttackStrengthOverlay(int16_t column, int16_t row, int32_t x, int32_t y, int32_t picture) {
  HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  GraphicsSystem* graphics = readyGraphicsSystem();
  // Without a cell or ready graphics nothing is drawn.
  if (cell == nullptr || graphics == nullptr) return;
  tintHex({*graphics, *cell, column, row, x, y, picture}, kTintLevel, kGreen);
  const StackAttack attack = stackAttack(*cell);
  // The background starts the label, the symbol and text go onto it, and just the final copy
  // receives the map picture, so it must come last.
  startOverlayLabel(*graphics, attack.elite ? kEliteBackground : kPlainBackground);
  addLabelQualitySymbol(*graphics, kTankAttackSymbolX, attack.quality);
  writeLabelText(*graphics, stackAttackText(attack), kWhite);
  copyLabelOntoHex(*graphics, picture, x, y);
}

}  // namespace vostrel
