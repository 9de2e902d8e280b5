/*
 * Draws the results of a finished game in one pass. The score, limits and game state are judged
 * into an outcome, which then supplies the texts, the level box to light and its colour. Positions
 * are fixed constants, shifted by the victory layout's offset carried in a ResultsPen. Translucent
 * fills go to the background picture, while frames and texts go to the work picture.
 */
#include "screens/game_flow/end_of_game_results.h"

#include <array>

#include "data/game_database.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/pictures/frame_drawing.h"
#include "rules/victory/score.h"
#include "screens/game_flow/end_of_game_outcome.h"
#include "screens/game_flow/end_of_game_score_rows.h"
#include "screens/victory/victory_layout.h"
#include "screens/victory/victory_levels.h"
#include "ui/interface/ui_colours.h"
#include "ui/services/music_choice_services.h"

namespace vostrel {

namespace {

constexpr int16_t kResultsVictoryMusic = 2;
constexpr int32_t kResultsFont = 0;
constexpr uint32_t kResultsFrameWhite = 0xFFFFFF;
constexpr uint32_t kResultsFrameBlack = 0x000000;
// Fills blended into the background keep 5/8 of it.
constexpr uint16_t kResultsBlend = 1;

// Names ending in Dx or Dy count from the panel's own corner; those ending in X or Y are layout
// positions, before the offset is added. The panel runs from 150 to 730, so its centre is 290 in
// and the points column ends 10 short of its right edge.
constexpr int32_t kResultsPanelX = 150;
constexpr int32_t kResultsPanelWidth = 580;
constexpr int32_t kResultsPanelCentreDx = 290;
constexpr int32_t kResultsLabelDx = 10;
constexpr int32_t kResultsCountRightX = 500;
constexpr int32_t kResultsPointsRightX = 720;
constexpr int32_t kResultsTitleY = 8;
constexpr int32_t kResultsTitleHeight = 48;
constexpr int32_t kResultsTitleTextDy = 12;
constexpr int32_t kResultsOutcomeY = 65;
constexpr int32_t kResultsOutcomeHeight = 163;
// One entry for each of the four texts of the outcome panel, counted from its top: the first line
// is at 65 + 24 = 89. A further text needs a further entry here.
constexpr std::array<int32_t, 4> kResultsOutcomeLineDy = {24, 54, 84, 114};
constexpr int32_t kResultsAlliedY = 238;
constexpr int32_t kResultsAxisY = 430;
constexpr int32_t kResultsSidePanelHeight = 183;
constexpr int32_t kResultsSideTitleDy = 6;
constexpr int32_t kResultsFirstRowDy = 26;
// Eight rows fit the side panel: the last starts at 26 + 7 * 20 = 166, within the height of 183. A
// ninth would start at 186, below the panel.
constexpr int32_t kResultsRowStep = 20;

constexpr int32_t kResultsBoxWidth = 486;
constexpr int32_t kResultsBoxHeight = 58;

struct ResultsBox {
  int32_t x;
  int32_t y;
};

// By level: draw, marginal, decisive, overwhelming.
constexpr std::array<ResultsBox, 4> kResultsLevelBoxes = {{{18, 621}, {18, 685}, {520, 621}, {520, 685}}};

// Carries the offset that centres the layout. The two helpers that draw, for text and for panels,
// add it themselves, so their callers pass positions without it; adding it earlier would count it
// twice.
struct ResultsPen {
  GraphicsSystem& graphics;
  int32_t dx;
  int32_t dy;
};

void drawResultsText(const ResultsPen& pen, const std::string& text, int32_t x, int32_t y, const UiColour& second,
                     int32_t alignment) {
  // Score rows without a count or points carry empty strings, which end here.
  if (text.empty()) return;
  pen.graphics.qvgsDrawBitmapText(kBitmapFontPicture, kScreenWorkPicture, text.c_str(), x + pen.dx, y + pen.dy,
                                  uiColours().colourBlack.packed, second.packed, kResultsFont, true, alignment,
                                  kNoBackground);
}

// The fill is blended into the background picture, but the frame goes on the work picture, where
// the texts are drawn too.
void drawResultsPanel(const ResultsPen& pen, int32_t y, int32_t height) {
  const int32_t x = kResultsPanelX + pen.dx;
  pen.graphics.qvgsFillRect(kScreenBackgroundPicture, uiColours().colourBlack.packed, x, y + pen.dy,
                            kResultsPanelWidth, height, kResultsBlend);
  drawFrame(kScreenWorkPicture, x, y + pen.dy, kResultsPanelWidth, height, kResultsFrameWhite, kResultsFrameBlack,
            false, 0);
}

void drawResultsCentred(const ResultsPen& pen, const std::string& text, int32_t y, const UiColour& second) {
  drawResultsText(pen, text, kResultsPanelX + kResultsPanelCentreDx, y, second, kBitmapAlignCentre);
}

void drawResultsOutcome(const ResultsPen& pen, const EndOfGameLines& lines) {
  const UiColour& yellow = uiColours().colourYellow;
  drawResultsPanel(pen, kResultsTitleY, kResultsTitleHeight);
  drawResultsCentred(pen, activeScenario().scenarioName, kResultsTitleY + kResultsTitleTextDy, yellow);
  drawResultsPanel(pen, kResultsOutcomeY, kResultsOutcomeHeight);
  // The order matches kResultsOutcomeLineDy, which the loop reads with the same index.
  const std::array<std::string, 4> texts = {"End of Game", lines.result, lines.points, lines.greeting};
  for (size_t line = 0; line < texts.size(); ++line) {
    drawResultsCentred(pen, texts[line], kResultsOutcomeY + kResultsOutcomeLineDy[line], yellow);
  }
}

void drawResultsSidePanel(const ResultsPen& pen, int16_t side, const ScoreRecord& score) {
  const bool allied = side == kSideAllied;
  const int32_t y = allied ? kResultsAlliedY : kResultsAxisY;
  const UiColour& second = allied ? uiColours().colourAlliedSide : uiColours().colourAxisSide;
  drawResultsPanel(pen, y, kResultsSidePanelHeight);
  drawResultsCentred(pen, allied ? "ALLIED VICTORY POINTS AWARDED" : "AXIS VICTORY POINTS AWARDED",
                     y + kResultsSideTitleDy, second);
  // The rows come in panel order and each moves down one step, even when its cells are empty, so
  // labels and values stay level.
  int32_t rowY = y + kResultsFirstRowDy;
  for (const ScoreRow& row : endOfGameScoreRows(side, score)) {
    drawResultsText(pen, row.label, kResultsPanelX + kResultsLabelDx, rowY, second, kBitmapAlignLeft);
    drawResultsText(pen, row.count, kResultsCountRightX, rowY, second, kBitmapAlignRightEdge);
    drawResultsText(pen, row.points, kResultsPointsRightX, rowY, second, kBitmapAlignRightEdge);
    rowY += kResultsRowStep;
  }
}

// The achieved level's box is lit in the colour of the side that leads
// (grey for a draw); a surrender lights none.
void drawResultsLevelBoxes(const ResultsPen& pen, const EndOfGameOutcome& outcome, const VictoryLimits& limits) {
  const UiColourTable& colours = uiColours();
  // The first test is the one that makes a level a draw, so the grey goes with the draw box even
  // when one side leads by a few points.
  const UiColour& lit = outcome.margin <= limits.draw   ? colours.colourGrey
                        : outcome.leader == kSideAxis ? colours.colourAxisSide
                                                      : colours.colourAlliedSide;
  for (size_t level = 0; level < kResultsLevelBoxes.size(); ++level) {
    // The index of a box is its level number. A surrender's level of 4 matches none of 0 to 3, so
    // all four boxes are filled black.
    const bool achieved = static_cast<int16_t>(level) == outcome.level;
    const ResultsBox& box = kResultsLevelBoxes[level];
    pen.graphics.qvgsFillRect(kScreenBackgroundPicture, achieved ? lit.packed : colours.colourBlack.packed,
                              box.x + pen.dx, box.y + pen.dy, kResultsBoxWidth, kResultsBoxHeight, kResultsBlend);
  }
}

}  // namespace

// The order matters: the layout is recentred before its offset is read, and the boxes are filled
// before the victory levels are drawn. The music starts ahead of the graphics check, so it is
// asked for even when nothing can be drawn.
void drawEndOfGameResults() {
  const ScoreRecord& score = computeScore();
  const VictoryLimits limits = victoryLimits();
  const GameState& game = gameState();
  // The winning side is packed into the conditions word; mask and shift bring it down to a side
  // number, with 0 for no surrender.
  const auto surrender = static_cast<int16_t>((game.conditions & kWinningSideMask) >> kWinningSideShift);
  const EndOfGameOutcome outcome = judgeEndOfGame(score.actualMargin, limits, surrender, game.resultWord);
  musicChoice().playMusic(kResultsVictoryMusic);
  recentreVictoryLayout();
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  {
    // The block exists for the lock: it is released at the closing brace, before drawVictoryLevels
    // and the screen's invalidation run.
    const DisplayLock lock(graphics);
    const VictoryLayoutOffset offset = victoryLayoutOffset();
    const ResultsPen pen{*graphics, offset.x, offset.y};
    drawResultsOutcome(pen, endOfGameLines(outcome));
    drawResultsSidePanel(pen, kSideAllied, score);
    drawResultsSidePanel(pen, kSideAxis, score);
    drawResultsLevelBoxes(pen, outcome, limits);
  }
  drawVictoryLevels(true);
  graphics->qvgsInvalidateScreen(0);
}

}  // namespace vostrel
