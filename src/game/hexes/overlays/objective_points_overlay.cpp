/*
 * Writes the points an objective can still give each side onto its hex, over a tint that tells who
 * controls it. The painter leaves early when there is no place marker, no objective record or
 * nothing left for either side, and once the game is past its last turn. Drawing starts only after
 * those tests, the tint before the text so that it does not wash over the numbers.
 */
#include <optional>
#include <string>

#include "data/game_database.h"
#include "game/hexes/overlays/hex_overlay_painters.h"
#include "game/hexes/value_overlays/hex_value_overlay_kinds.h"
#include "game/hexes/overlays/overlay_hexes.h"
#include "rules/map/queries/map_queries.h"
#include "rules/victory/objective_holding.h"

namespace vostrel {

namespace {

constexpr int32_t kPointsTintLevel = 8;
constexpr int32_t kPointsFont = 3;
constexpr int32_t kPointsX = 19;
constexpr int32_t kAxisPointsY = 5;
constexpr int32_t kAlliedPointsY = 17;
constexpr int32_t kMostPointsWritten = 9999;

std::string pointsText(int32_t points) {
  if (points == 0) return "-";
  // 9999 is still written out and 10000 becomes "Lots", which holds positive values to four
  // characters.
  if (points > kMostPointsWritten) return "Lots";
  return std::to_string(points);
}

}  // namespace

// The Axis's points above, the Allies' below, on a town's hex.
void paintObjectivePointsOverlay(int16_t column, int16_t row, int32_t x, int32_t y, int32_t picture) {
  const std::optional<HexInDrawing> hex = overlayHexInDrawing(column, row, x, y, picture);
  if (!hex || hexField(hex->cell, kPlaceMarker) == 0 || gameState().turn > gameState().lastTurn) return;
  const ObjectiveRecord* objective = recordAt(gameDatabase().objectives, findPlaceAtHex(column, row));
  if (objective == nullptr) return;
  const int32_t axisPoints = objectiveRemainingPointsOfSide(*objective, kSideAxis);
  const int32_t alliedPoints = objectiveRemainingPointsOfSide(*objective, kSideAllied);
  // One side with points is enough: 50 and 0 are written as 50 above a dash.
  if (axisPoints == 0 && alliedPoints == 0) return;
  // Any control value other than kControlSide1 gives yellow.
  tintHex(*hex, kPointsTintLevel, hexField(hex->cell, kControl) == kControlSide1 ? kCyan : kYellow);
  drawHexText(*hex, pointsText(axisPoints).c_str(), kPointsX, kAxisPointsY, kBlack, kPointsFont, false);
  drawHexText(*hex, pointsText(alliedPoints).c_str(), kPointsX, kAlliedPointsY, kBlack, kPointsFont, false);
}

}  // namespace vostrel
