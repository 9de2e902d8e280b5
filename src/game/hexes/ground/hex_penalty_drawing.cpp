/*
 * Writes the penalty of the side not moving as a short centred text on the hex. The value decides
 * whether there is anything to show and its colour, then sighting decides whether the number
 * itself, a dash or a question mark appears.
 */
#include <string>

#include "data/game_database.h"
#include "game/hexes/contents/hex_contents.h"
#include "game/hexes/contents/hex_contents_drawing.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/display_switches.h"
#include "rules/map/fog/sighting_terms.h"

namespace vostrel {

namespace {

constexpr int32_t kPenaltyTextX = 19;
constexpr int32_t kPenaltyTextY = 8;
constexpr int32_t kPenaltyFont = 5;
constexpr uint16_t kLowPenalty = 8;
constexpr uint16_t kHighPenalty = 16;

// Both limits belong to the higher class: 7 is yellow, 8 to 15 light red, 16 and up red.
MarkColour penaltyColour(uint16_t value) {
  if (value < kLowPenalty) return kYellow;
  return value < kHighPenalty ? kLightRed : kRed;
}

}  // namespace

// The penalty the other side exerts on the hex, shown where that side is
// visible to the mover or the hex lies on the mover's fringe of territory.
void drawHexPenalty(const HexInDrawing& hex) {
  if (getDisplayOption(SWITCH_PENALTIES) == 0) return;
  const bool side1Moves = gameState().sideToMove == 1;
  const int otherSide = side1Moves ? 2 : 1;
  // The penalty is read for the other side but the fringe for the mover, so the two fields take
  // opposite sides.
  const uint16_t value = hexField(hex.cell, side1Moves ? kPenaltyValueS2 : kPenaltyValueS1);
  const bool fringe = hexField(hex.cell, side1Moves ? kFringeS1 : kFringeS2) != 0;
  if (value == 0 || (sideOption(otherSide, kOptionAlwaysVisible) == 0 && !fringe)) return;

  MarkColour colour = penaltyColour(value);
  bool enemyInHex = false;
  // The call also fills enemyInHex, so it has to run before the texts are chosen.
  const bool sighted = areEnemiesAroundHexSighted(hex.column, hex.row, enemyInHex);
  // The dash stays when an enemy is in the hex, sighted or not, and keeps the colour of the value.
  std::string text = "-";
  if (!enemyInHex && sighted) {
    text = std::to_string(value);
  } else if (!enemyInHex) {
    text = "?";
    colour = kRed;
  }
  hex.graphics.qvgsDrawBitmapText(kBitmapFontPicture, hex.picture, text.c_str(), hex.x + kPenaltyTextX,
                                  hex.y + kPenaltyTextY, displayColour(hex.graphics, kBlack),
                                  displayColour(hex.graphics, colour), kPenaltyFont, true, kBitmapAlignCentre,
                                  kNoBackground);
}

}  // namespace vostrel
