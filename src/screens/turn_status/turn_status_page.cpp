/*
 * Paints the status page over the map view: dice statistics, victory points and alert figures,
 * with Allied and Axis rows in each table. drawTurnStatusPage prepares the ground and then hands
 * one pen to the three table painters, which give places from the layout origin and leave the
 * offset to the pen. Dice and alert figures are read from the game's records while drawing and the
 * points come from computeScore, so nothing is kept between two draws.
 */
#include <array>
#include <cstdio>
#include <string>

#include "data/game_database.h"
#include "game/markers/side_markers.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/victory/score.h"
#include "rules/victory/score_text.h"
#include "screens/turn_status/combat_statistics_texts.h"
#include "screens/turn_status/turn_status_cells.h"
#include "screens/turn_status/turn_status_drawing.h"
#include "screens/turn_status/turn_status_text.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

constexpr int32_t kStatusPageLeft = 10;
constexpr int32_t kStatusPageTop = 10;
constexpr int32_t kStatusPageWidth = 775;
constexpr int32_t kStatusPageHeight = 676;
constexpr int32_t kStatusPageFont = 4;
constexpr uint16_t kStatusPageDarken = 1;
// The order follows the second index of diceTotals and diceThisTurn; drawStatusPageCombatRows
// pairs names and dice by position.
constexpr std::array<const char*, 4> kTurnStatusCombatRowNames = {"Close Combat", "Direct Fire", "Retreats",
                                                                  "Artillery / Air"};

// Places from the layout origin.
struct TurnStatusPagePen {
  GraphicsSystem& graphics;
  int32_t dx;
  int32_t dy;

  // Captions and figures share the black face and differ in outline, grey or olive. The braces
  // fill TurnStatusTextStyle by position (font, face, outline, shadow, alignment), so a change of
  // its field order must be followed here.
  void text(const std::string& text, int32_t x, int32_t y, bool caption, int32_t alignment) const {
    const UiColourTable& colours = uiColours();
    drawTurnStatusText(graphics, text, x + dx, y + dy,
                       {kStatusPageFont, colours.colourBlack.packed,
                        caption ? colours.colourGrey.packed : colours.colourOlive.packed, false, alignment});
  }
  void caption(const std::string& text, int32_t x, int32_t y, int32_t alignment = kBitmapAlignLeft) const {
    this->text(text, x, y, true, alignment);
  }
  void figure(const std::string& text, int32_t x, int32_t y, int32_t alignment = kBitmapAlignLeft) const {
    this->text(text, x, y, false, alignment);
  }
  void flag(int16_t side, int32_t x, int32_t y) const {
    drawSideFlag(side, kScreenWorkPicture, x + dx, y + dy, false, 0);
  }
};

std::string turnStatusNumberText(const char* format, int32_t value) {
  // The longest caption with the longest number.
  std::array<char, 48> text{};
  // The format must consume exactly one int. snprintf stops at 47 characters and the closing zero,
  // so a longer caption would be cut and not overrun the buffer.
  std::snprintf(text.data(), text.size(), format, static_cast<int>(value));
  return text.data();
}

// The side serves as index into both dice tables. Rows lie 30 apart, so the Allied block with
// firstRowY 75 has them at 75, 105, 135 and 165.
void drawStatusPageCombatRows(const TurnStatusPagePen& pen, int16_t side, int32_t flagY, int32_t firstRowY) {
  const GameState& game = gameState();
  pen.flag(side, 30, flagY);
  for (int32_t kind = 0; kind < static_cast<int32_t>(kTurnStatusCombatRowNames.size()); ++kind) {
    const int32_t y = firstRowY + 30 * kind;
    pen.caption(kTurnStatusCombatRowNames[static_cast<size_t>(kind)], 29, y);
    const auto& totals = game.diceTotals[static_cast<size_t>(side)][static_cast<size_t>(kind)];
    const auto& thisTurn = game.diceThisTurn[static_cast<size_t>(side)][static_cast<size_t>(kind)];
    for (int32_t value = 1; value <= kDieFaces; ++value) {
      const size_t index = static_cast<size_t>(value - 1);
      // Die value v is stored at v - 1 and centred at 222 + 70 x (v - 1): value 3 reads entry 2
      // and stands at 362.
      pen.figure(combatCellText(thisTurn[index], totals[index]), 222 + 70 * (value - 1), y, kBitmapAlignCentre);
    }
    pen.figure(combatAverageText(totals), 672, y, kBitmapAlignCentre);
  }
}

void drawStatusPageCombatStatistics(const TurnStatusPagePen& pen) {
  drawStatusPageCombatRows(pen, kSideAllied, 45, 75);
  drawStatusPageCombatRows(pen, kSideAxis, 230, 260);
  for (int32_t value = 1; value <= kDieFaces; ++value) {
    // The faces stand between the two sides' rows. Value 3 is cut at x 1 + 35 x 2 = 71 and drawn
    // at 205 + 140 = 345; being 34 wide, its centre is 362, the middle of that column's figures.
    pen.graphics.qvgsTrans(kTurnStatusButtonsPicture, kDieFaceCell.x + kDieFaceStride * (value - 1), kDieFaceCell.y,
                           kDieFaceCell.width, kDieFaceCell.height, kScreenWorkPicture, 205 + 70 * (value - 1) + pen.dx,
                           201 + pen.dy);
  }
  pen.caption("Average", 672, 213, kBitmapAlignCentre);
}

void drawStatusPageVictoryRow(const TurnStatusPagePen& pen, const ScoreRecord& score, int16_t side, int32_t flagY,
                              int32_t y) {
  const size_t own = static_cast<size_t>(side);
  const size_t enemy = side == kSideAxis ? kSideAllied : kSideAxis;
  const bool allied = side == kSideAllied;
  pen.flag(side, 30, flagY);
  pen.figure(turnStatusNumberText("%d", score.totalActual[own]), 162, y, kBitmapAlignRightEdge);
  // Each pair is a count and the points for it, in the order of the headings Towns, Forts, KIAs
  // and Exited in drawStatusPageVictoryPoints; move both together.
  const std::array<std::array<int32_t, 2>, 4> parts = {{
      {score.objectivesHeld[own], score.objectivePointsActual[own]},
      // What the side earned from the enemy's strong points and units.
      {score.strongPointsLost[enemy], score.strongPointPoints[enemy]},
      {allied ? score.axisUnitsLost : score.alliedUnitsLost, allied ? score.axisLossPoints : score.alliedLossPoints},
      {score.exitSteps[own], score.exitPoints[own]},
  }};
  for (size_t part = 0; part < parts.size(); ++part) {
    // The right edges are 280, 415, 550 and 685, the same as for the headings. The count ends
    // there and the points start 8 further on, so the slashes stay in line whatever the number of
    // digits.
    const int32_t edge = 280 + 135 * static_cast<int32_t>(part);
    pen.figure(turnStatusNumberText("%d", parts[part][0]), edge, y, kBitmapAlignRightEdge);
    pen.figure(turnStatusNumberText("/ %d", parts[part][1]), edge + 8, y);
  }
}

void drawStatusPageVictoryPoints(const TurnStatusPagePen& pen) {
  const ScoreRecord& score = computeScore();
  pen.caption("Victory Points:     " + formatScoreText(score.actualMargin, 0), 29, 409);
  pen.caption("Side", 29, 430);
  pen.caption("VPs", 162, 430, kBitmapAlignRightEdge);
  const std::array<const char*, 4> headings = {"Towns", "Forts", "KIAs", "Exited"};
  for (size_t part = 0; part < headings.size(); ++part) {
    const int32_t edge = 280 + 135 * static_cast<int32_t>(part);
    pen.caption(headings[part], edge, 430, kBitmapAlignRightEdge);
    pen.caption("/ VPs", edge + 8, 430);
  }
  drawStatusPageVictoryRow(pen, score, kSideAllied, 458, 460);
  drawStatusPageVictoryRow(pen, score, kSideAxis, 490, 490);
}

// Units held back: on alert and either counting down to arrive or deactivated.
int32_t countStatusPageAlertUnits(int16_t side) {
  int32_t count = 0;
  for (const UnitRecord& unit : gameDatabase().units) {
    // Withdrawn units and those with alertStatus 0 drop out first; of the rest, one with
    // arrivalTurn 0 counts only when deactivated.
    if (unit.side != side || unit.withdrawn != 0 || unit.alertStatus == 0) continue;
    if (unit.arrivalTurn != 0 || unit.alertStatus == kAlertDeactivated) ++count;
  }
  return count;
}

// Adds up the records of all countries on the side, so a side without countries shows zero points.
void drawStatusPageAlertRow(const TurnStatusPagePen& pen, int16_t side, int32_t flagY, int32_t y) {
  int32_t replacementPoints = 0;
  int32_t infantryPoints = 0;
  int32_t armourPoints = 0;
  for (const CountryRecord& country : gameDatabase().countries) {
    if (country.side != side) continue;
    replacementPoints += country.capturePointsAccumulated;
    infantryPoints += country.infReplacementsReceived;
    armourPoints += country.mechReplacementsReceived;
  }
  pen.flag(side, 30, flagY);
  pen.figure(turnStatusNumberText("%d", replacementPoints), 162, y, kBitmapAlignCentre);
  pen.figure(turnStatusNumberText("%d", infantryPoints), 296, y, kBitmapAlignRightEdge);
  pen.figure(turnStatusNumberText("/ %d", armourPoints), 304, y);
  pen.figure(turnStatusNumberText("%d", countStatusPageAlertUnits(side)), 460, y, kBitmapAlignCentre);
}

void drawStatusPageAlertPoints(const TurnStatusPagePen& pen) {
  pen.caption("Alert Points / Replacements:", 29, 539);
  pen.caption("Side", 29, 560);
  pen.caption("Replacement Points", 162, 560, kBitmapAlignCentre);
  pen.caption("Inf", 296, 560, kBitmapAlignRightEdge);
  pen.caption("/ Arm", 304, 560);
  pen.caption("In Alert Areas", 460, 560, kBitmapAlignCentre);
  drawStatusPageAlertRow(pen, kSideAllied, 588, 590);
  drawStatusPageAlertRow(pen, kSideAxis, 620, 620);
}

}  // namespace

void drawTurnStatusPage(GraphicsSystem& graphics, int32_t dx, int32_t dy) {
  const UiColourTable& colours = uiColours();
  const int32_t left = kStatusPageLeft + dx;
  const int32_t top = kStatusPageTop + dy;
  // The background is darkened where it stands, so the reduced map has to be there already; both
  // callers draw it first.
  graphics.qvgsFillRect(kScreenBackgroundPicture, colours.colourBlack.packed, left, top, kStatusPageWidth,
                        kStatusPageHeight, kStatusPageDarken);
  // Filling the foreground with the key colour wipes the combat markers drawn before, so the
  // frames and texts must follow it.
  graphics.qvgsFillRect(kScreenWorkPicture, colours.colourKey.packed, left, top, kStatusPageWidth, kStatusPageHeight,
                        0);
  graphics.qvgsFrameRectRgb(kScreenWorkPicture, left, top, kStatusPageWidth, kStatusPageHeight, 255, 255, 255);
  // One pixel further in on every side, hence 2 less in width and height.
  graphics.qvgsFrameRectRgb(kScreenWorkPicture, left + 1, top + 1, kStatusPageWidth - 2, kStatusPageHeight - 2, 0, 0,
                            0);
  const TurnStatusPagePen pen{graphics, dx, dy};
  pen.caption(turnStatusNumberText("Current status as at turn %d", gameState().turn), 20, 20);
  drawStatusPageCombatStatistics(pen);
  drawStatusPageVictoryPoints(pen);
  drawStatusPageAlertPoints(pen);
}

}  // namespace vostrel
