#include "data/game_database.h"
#include "game/hexes/overlays/hex_overlay_painters.h"
#include "game/hexes/overlays/overlay_label.h"
#include "game/hexes/overlays/stack_strengths.h"
#include "gfx/system/ready_graphics.h"

namespace vostrel {

namespace {

constexpr SheetPoint kEliteDefenceBackground{472, 683};
constexpr SheetPoint kPlainDefenceBackground{472, 700};
// Each background has its entrenched form this far below it.
constexpr int32_t kEntrenchedBackgroundDy = 34;
constexpr int32_t kAntiTankSymbolX = 255;

SheetPoint defenceBackground(const StackDefence& defence) {
  SheetPoint background = defence.elite ? kEliteDefenceBackground : kPlainDefenceBackground;
  if (defence.entrenched) background.y += kEntrenchedBackgroundDy;
  return background;
}

// A yellow shadow warns that the number is only the part of the stack whose
// strength is known.
MarkColour defenceTextShadow(const StackDefence& defence) {
  return defence.uncertain && defence.knownTotal != 0 ? kYellow : kWhite;
}

}  // namespace

void paintStackDefenceOverlay(int16_t column, int16_t row, int32_t x, int32_t y, int32_t picture) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (cell == nullptr || graphics == nullptr) return;
  const StackDefence defence = stackDefence(*cell);
  startOverlayLabel(*graphics, defenceBackground(defence));
  if (defence.mayDigIn) addLabelDigInIcon(*graphics);
  addLabelQualitySymbol(*graphics, kAntiTankSymbolX, defence.quality);
  writeLabelText(*graphics, stackDefenceText(defence), defenceTextShadow(defence));
  copyLabelOntoHex(*graphics, picture, x, y);
}

}  // namespace vostrel
