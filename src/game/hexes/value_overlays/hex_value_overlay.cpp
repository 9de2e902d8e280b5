/*
 * Draws the value overlay of one hex, choosing by the display option's kind between numbers from
 * the hex's fields, move cost texts, the computer opponent's matrices, fire targets and the
 * operation area mark. Most kinds end in drawHexText, which the other overlay painters share for
 * centred bitmap text. The hex and graphics are looked up afresh for each call. Switching the
 * overlay off also clears the computer opponent's attack marks.
 */
#include "game/hexes/value_overlays/hex_value_overlay.h"

#include <string>

#include "data/game_database.h"
#include "game/hexes/value_overlays/hex_value_overlay_kinds.h"
#include "game/screen/main_screen_state.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "rules/computer_opponent_services.h"
#include "rules/map/display_switches.h"
#include "rules/map/movement/move_cost_grid.h"
#include "ui/services/editor_screen_services.h"

namespace vostrel {

namespace {

// These are the numbers held by the value overlay kind option, so changing one changes which
// overlay a setting shows.
enum OverlayKind : int16_t {
  kSpentPointsGrid = 0,
  kStepCostsGrid = 1,
  kRangeWorkLessOne = 2,
  kAttackMatrix = 3,
  kFireMatrix = 4,
  kRangeWork = 5,
  kRangeWorkAgain = 6,
  kEnemyDistance = 8,
  kSharedText = 9,
  kFireRange = 10,
  kOperationArea = kOperationAreaOverlayKind,
};

// describeMoveCell's modes.
constexpr int kSpentPointsMode = 3;
constexpr int kUpperCostsMode = 1;
constexpr int kLowerCostsMode = 2;

constexpr int32_t kOverlayFont = 3;
constexpr int32_t kUpperLineY = 6;
constexpr int32_t kLowerLineY = 18;

void drawValueText(const HexInDrawing& hex, const std::string& text, MarkColour secondColour) {
  drawHexText(hex, text.c_str(), kHexTextX, kHexTextY, secondColour, kOverlayFont, false);
}

// Leaves the hex blank for 0, so only hexes with a value carry a number.
void drawValueUnlessZero(const HexInDrawing& hex, uint16_t value) {
  if (value != 0) drawValueText(hex, std::to_string(value), kBrightGreen);
}

void drawStepCosts(const HexInDrawing& hex) {
  // Both lines come from the same cell and differ only in the mode asked for; they are written 12
  // pixels apart to fit in one hex.
  const std::string upper = describeMoveCell(hex.column, hex.row, kUpperCostsMode);
  const std::string lower = describeMoveCell(hex.column, hex.row, kLowerCostsMode);
  drawHexText(hex, upper.c_str(), kHexTextX, kUpperLineY, kOlive, kOverlayFont, false);
  drawHexText(hex, lower.c_str(), kHexTextX, kLowerLineY, kOlive, kOverlayFont, false);
}

}  // namespace

// The offsets dx and dy count from the hex's drawing position, not from the picture's corner. Both
// colours pass through displayColour for the graphics in use, so callers give plain MarkColour
// values.
void drawHexText(const HexInDrawing& hex, const char* text, int32_t dx, int32_t dy, MarkColour secondColour,
                 int32_t font, bool shadow, MarkColour letters) {
  hex.graphics.qvgsDrawBitmapText(kBitmapFontPicture, hex.picture, text, hex.x + dx, hex.y + dy,
                                  displayColour(hex.graphics, letters), displayColour(hex.graphics, secondColour), font,
                                  shadow, kBitmapAlignCentre, kNoBackground);
}

void drawHexValueOverlay(int16_t column, int16_t row, int32_t picture, int32_t x, int32_t y) {
  HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (cell == nullptr || graphics == nullptr) return;
  const HexInDrawing hex{*graphics, *cell, column, row, x, y, picture};
  // The eliminated units' view shows the units of both sides, so the
  // overlays that judge the enemy's units would give them away.
  const bool eliminatedUnitsShown = mainScreenState().eliminatedUnitsViewOn != 0;

  // Only the kind is read here, not SWITCH_VALUE_OVERLAY, so whether the overlay is on at all is
  // for the caller to settle.
  switch (getDisplayOption(SWITCH_VALUE_OVERLAY_KIND)) {
    case kSpentPointsGrid: drawValueText(hex, describeMoveCell(column, row, kSpentPointsMode), kBrightGreen); break;
    case kStepCostsGrid: drawStepCosts(hex); break;
    // Written even for an unmarked hex: a mark of 4 shows 3 and a mark of 0 shows -1, while the
    // range kinds further down show the mark itself and skip 0.
    case kRangeWorkLessOne: drawValueText(hex, std::to_string(hexField(*cell, kHqRangeMark) - 1), kWhite); break;
    case kAttackMatrix:
      if (!eliminatedUnitsShown) drawAttackMatrixOverlayHex(hex);
      break;
    case kFireMatrix:
      if (!eliminatedUnitsShown) drawFireMatrixOverlayHex(hex);
      break;
    case kRangeWork:
    case kRangeWorkAgain: drawValueUnlessZero(hex, hexField(*cell, kHqRangeMark)); break;
    case kEnemyDistance: drawValueUnlessZero(hex, hexField(*cell, kNearestEnemyDistance)); break;
    // The text does not come from the hex; it is whatever the shared buffer holds when the hex is
    // drawn.
    case kSharedText: drawValueText(hex, sharedTextBuffer(), kBrightGreen); break;
    case kFireRange:
      if (!eliminatedUnitsShown) drawFireRangeOverlayHex(hex);
      break;
    case kOperationArea: editorScreens().drawOperationAreaCellMark(column, row, picture, x, y); break;
    default:  // kind 7 shows nothing
      break;
  }
}

void switchOffValueOverlay() {
  // With the overlay already off nothing happens, and the attack marks stay as they are.
  if (getDisplayOption(SWITCH_VALUE_OVERLAY) == 0) return;
  setDisplayOption(SWITCH_VALUE_OVERLAY, 0);
  computerOpponent().clearAiAttackMarks();
}

}  // namespace vostrel
