/*
 * Paints the turn list of the status screen: side names as headers, then one row per turn with a
 * box, a tinted band and, for finished turns, two lines of figures. The rows follow the list's
 * first turn and selection in the shared state, and drawing them also records which rows carry a
 * briefing mark. Rows past the last turn are not painted, so clearTurnListArea has to run before a
 * redraw that may show fewer rows.
 */
#include <cstddef>
#include <string>

#include "data/game_database.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/text_alignment.h"
#include "screens/turn_status/turn_row_texts.h"
#include "screens/turn_status/turn_status_cells.h"
#include "screens/turn_status/turn_status_drawing.h"
#include "screens/turn_status/turn_status_text.h"
#include "shell/screens/screen_backgrounds.h"
#include "ui/interface/ui_colours.h"
#include "ui/text_fit/text_fit.h"

namespace vostrel {

namespace {

constexpr int32_t kTurnListLeft = 797;
constexpr int32_t kTurnListTop = 205;
// Room for twelve rows: eleven pitches of 40 and a last band of 38 make 478.
constexpr int32_t kTurnListHeight = 478;
constexpr int32_t kTurnListWidth = 224;
constexpr int32_t kTurnRowsOffset = 25;
constexpr int32_t kTurnRowPitch = 40;
// The band fills the list to its right edge: 51 + 173 = 224, the list's width.
constexpr int32_t kTurnBandOffset = 51;
constexpr int32_t kTurnBandWidth = 173;
constexpr int32_t kTurnBandHeight = 38;
constexpr int32_t kTurnBoxCentre = 22;
constexpr int32_t kTurnMarkOffset = 44;
constexpr int32_t kTurnListAlliedColumn = 93;
constexpr int32_t kTurnListDifferenceColumn = 137;
constexpr int32_t kTurnListAxisColumn = 180;
constexpr int32_t kTurnListSecondLine = 20;
constexpr uint16_t kTurnBandBlend = 1;
constexpr int16_t kTurnListFont = 1;
// The columns stand 87 pixels apart.
constexpr int16_t kTurnHeaderWidth = 84;

// The outline colour tells who leads, matching the header colours: yellow for the Allies, cyan for
// the Axis, grey for neither.
uint16_t turnLeadOutline(TurnLead lead) {
  const UiColourTable& colours = uiColours();
  switch (lead) {
    case TurnLead::kAllies: return colours.colourYellow.packed;
    case TurnLead::kAxis: return colours.colourCyan.packed;
    default: return colours.colourGrey.packed;
  }
}

TurnStatusTextStyle turnListStyle(uint16_t outline) {
  return {kTurnListFont, uiColours().colourBlack.packed, outline, true, kBitmapAlignCentre};
}

TurnStatusTextStyle turnFigureStyle() {
  return {kTurnListFont, uiColours().colourLightGrey.packed, uiColours().colourBlack.packed, true, kBitmapAlignCentre};
}

// The band takes the background under it, tinted grey or red by the row.
void drawTurnRowBand(GraphicsSystem& graphics, int32_t x, int32_t y, int32_t row) {
  // Fetching the background afresh keeps the tint from being blended over an earlier one, which
  // would change the band with every redraw.
  graphics.qvgsBlit(kScreenBackgroundPicture, x, y, kTurnBandWidth, kTurnBandHeight, kScreenWorkPicture, x, y);
  const UiColourTable& colours = uiColours();
  // The tint goes by the row's place on the screen, not by its turn: the top row is red, the next
  // grey, and they stay so when the list scrolls.
  const uint16_t tint = row % 2 == 1 ? colours.colourGrey.packed : colours.colourRed.packed;
  graphics.qvgsFillRect(kScreenWorkPicture, tint, x, y, kTurnBandWidth, kTurnBandHeight, kTurnBandBlend);
}

void drawTurnBox(GraphicsSystem& graphics, int32_t x, int32_t y, int16_t turn, bool selected) {
  const TurnStatusCell& cell = selected ? kSelectedTurnBoxCell : kTurnBoxCell;
  graphics.qvgsTrans(kTurnStatusButtonsPicture, cell.x, cell.y, cell.width, cell.height, kScreenWorkPicture, x, y);
  const TurnStatusTextStyle style =
      turnListStyle(selected ? uiColours().colourOlive.packed : uiColours().colourGrey.packed);
  // The x given is the middle of the box, as the style centres its text.
  drawTurnStatusText(graphics, "Turn", x + kTurnBoxCentre, y + 7, style);
  drawTurnStatusText(graphics, std::to_string(turn), x + kTurnBoxCentre, y + 23, style);
}

// The upper line holds both sides' points with the difference between them, the lower line the
// eliminated units with the change in the middle.
void drawFinishedTurnFigures(GraphicsSystem& graphics, int32_t x0, int32_t y, int16_t turn) {
  const TurnRowTexts texts = turnRowTexts(turn);
  const TurnStatusTextStyle figures = turnFigureStyle();
  drawTurnStatusText(graphics, texts.alliedPoints, x0 + kTurnListAlliedColumn, y, figures);
  drawTurnStatusText(graphics, texts.axisPoints, x0 + kTurnListAxisColumn, y, figures);
  drawTurnStatusText(graphics, texts.difference, x0 + kTurnListDifferenceColumn, y,
                     turnListStyle(turnLeadOutline(texts.differenceLead)));
  drawTurnStatusText(graphics, texts.change, x0 + kTurnListDifferenceColumn, y + kTurnListSecondLine,
                     turnListStyle(turnLeadOutline(texts.changeLead)));
  // The eliminated units are crossed over: the Axis count stands under the Allied points, the
  // Allied count under the Axis points.
  drawTurnStatusText(graphics, texts.axisUnitsEliminated, x0 + kTurnListAlliedColumn, y + kTurnListSecondLine, figures);
  drawTurnStatusText(graphics, texts.alliedUnitsEliminated, x0 + kTurnListAxisColumn, y + kTurnListSecondLine, figures);
}

}  // namespace

void drawTurnListHeaders(GraphicsSystem& graphics, int32_t dx, int32_t dy) {
  const int32_t x0 = kTurnListLeft + dx;
  const int32_t y0 = kTurnListTop + dy;
  const SideRulesBlock& rules = gameDatabase().sideRules;
  // A long side name would run into the other column's: it takes the kit's
  // narrower font, and, when even that is too wide, two lines, the first
  // rising above the header's place into the free ground over the list; it
  // loses its last words only when two lines cannot hold it.
  const auto drawHeader = [&graphics, y0](const std::string& name, int32_t x, uint16_t outline) {
    const FittedLines fitted = fitTextToTwoLines(graphics, name, kTurnListFont, kTurnHeaderWidth);
    TurnStatusTextStyle style = turnListStyle(outline);
    // The style must take the font the fitting chose, or a name fitted in the narrower font would
    // be drawn too wide.
    style.font = fitted.font;
    if (fitted.second.empty()) {
      drawTurnStatusText(graphics, fitted.first, x, y0 + 5, style);
      return;
    }
    // The shadow adds to the height of a line. With a cell height of 12 and a shadow of 1 the
    // pitch is 13, which puts the first line at y0 - 8 and the second at y0 + 5.
    const int32_t linePitch = kBitmapFontLayouts.at(static_cast<size_t>(fitted.font)).cellHeight + kBitmapShadowOffset;
    drawTurnStatusText(graphics, fitted.first, x, y0 + 5 - linePitch, style);
    drawTurnStatusText(graphics, fitted.second, x, y0 + 5, style);
  };
  drawHeader(rules.alliedName, x0 + kTurnListAlliedColumn, uiColours().colourYellow.packed);
  drawHeader(rules.axisName, x0 + kTurnListAxisColumn, uiColours().colourCyan.packed);
}

void clearTurnListArea(GraphicsSystem& graphics, int32_t dx, int32_t dy) {
  // Starts at the first row, 25 pixels below the list's top, so the header line above it is left
  // standing.
  graphics.qvgsFillRect(kScreenWorkPicture, uiColours().colourKey.packed, kTurnListLeft + dx,
                        kTurnListTop + kTurnRowsOffset + dy, kTurnListWidth, kTurnListHeight, 0);
}

void drawTurnList(GraphicsSystem& graphics, TurnStatusState& state, int32_t dx, int32_t dy) {
  const int32_t x0 = kTurnListLeft + dx;
  const int32_t y0 = kTurnListTop + dy;
  const GameState& game = gameState();
  // All flags are cleared first because the loop may stop early, and rows it does not reach must
  // not keep a mark from the previous drawing.
  state.rowHasPicture.fill(false);
  for (int32_t row = 0; row < kTurnListRows; ++row) {
    const int32_t turn = state.list.firstListedTurn + row;
    // Turns count from 1 and must stay below kTurnTableEntries, even if the game's last turn is
    // higher. The turns rise with the rows, so the first one too high ends the list.
    if (turn < 1 || turn > game.lastTurn || turn >= kTurnTableEntries) break;
    const int32_t y = y0 + kTurnRowsOffset + kTurnRowPitch * row;
    drawTurnRowBand(graphics, x0 + kTurnBandOffset, y, row);
    drawTurnBox(graphics, x0, y, static_cast<int16_t>(turn), turn == state.list.selectedTurn);
    // The flag is kept by row, not by turn: with turn 5 listed first, turn 8 sets entry 3.
    if (hasTurnBriefingPicture(static_cast<int16_t>(turn))) {
      state.rowHasPicture[static_cast<size_t>(row)] = true;
      graphics.qvgsTrans(kTurnStatusButtonsPicture, kBriefingMarkCell.x, kBriefingMarkCell.y, kBriefingMarkCell.width,
                         kBriefingMarkCell.height, kScreenWorkPicture, x0 + kTurnMarkOffset, y + 1);
    }
    // The current turn gets a label instead of figures, and a turn still to come keeps just its
    // band, box and possible briefing mark.
    if (turn == game.turn) {
      drawTurnStatusText(graphics, "Current Game Turn", x0 + kTurnListDifferenceColumn, y + 14, turnFigureStyle());
    } else if (turn < game.turn) {
      drawFinishedTurnFigures(graphics, x0, y, static_cast<int16_t>(turn));
    }
  }
}

}  // namespace vostrel
