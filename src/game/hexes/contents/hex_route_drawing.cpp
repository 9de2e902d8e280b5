/*
 * Draws the route marks of one hex: the arrow of a move, the piece of the planned route, and the
 * box with the movement points left at the route's end. Each mark is chosen by a piece number
 * stored in the hex cell, where 0 means none and 31 the end of the route. The end box is first
 * composed in a spare area of picture 17 and then copied to the target. That area is shared by all
 * calls, so each call lays a new background before writing its text.
 */
#include <algorithm>
#include <array>
#include <cstdio>

#include "data/game_database.h"
#include "game/hexes/contents/hex_contents.h"
#include "game/hexes/contents/hex_contents_drawing.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/movement/move_search.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/orders/replay/replay_state.h"

namespace vostrel {

namespace {

constexpr uint16_t kRouteEnd = 31;

// The 19 x 18 route-end box: picture 17 holds its three backgrounds and a
// work area in which it is composed.
constexpr int32_t kEndBoxWidth = 19;
constexpr int32_t kEndBoxHeight = 18;
constexpr int32_t kEndBoxRow = 422;
constexpr int32_t kEndBoxWorkX = 474;
constexpr int32_t kEndBoxReachedX = 494;
constexpr int32_t kEndBoxBeyondX = 514;
constexpr int32_t kEndBoxMovingX = 534;
constexpr int32_t kEndBoxTextX = 483;
constexpr int32_t kEndBoxTextY = 426;
constexpr int32_t kEndBoxFont = 3;
constexpr int32_t kEndBoxOffsetX = 10;
constexpr int32_t kEndBoxOffsetY = 8;
// The mark at the end of a move's arrows.
constexpr int32_t kArrowEndX = 513;
constexpr int32_t kArrowEndY = 402;
// Path costs carry this much at the starting hex, so it is taken off before a cost is compared
// with the points left.
constexpr int16_t kPathCostAtStart = 10;
constexpr int16_t kMostPointsShown = 99;

// Route arrows: cell p + 159 of the marker sheet, coloured by the band the
// hex lies in.
constexpr int32_t kArrowCellsBefore = 159;
constexpr int32_t kArrowLevel = 6;
// Indexed directly by the cell's kSupplyZone field, so the order of the colours matters and the
// field must stay within 0-3.
constexpr std::array<MarkColour, 4> kArrowBandColours{kGreen, kYellow, kRed, kBlack};

// The planned route's pieces: picture 23 holds a 30 x 32 piece for each way
// through a hex, five to a column, a block of columns per colour group.
constexpr int32_t kRoutePiecePicture = 23;
constexpr int32_t kRoutePieceWidth = 30;
constexpr int32_t kRoutePieceHeight = 32;
constexpr int32_t kRoutePiecesPerColumn = 5;
constexpr int32_t kRouteGroupWidth = 180;
constexpr int32_t kRoutePieceOffsetX = 4;

void drawRouteArrow(const HexInDrawing& hex) {
  const uint16_t piece = hexField(hex.cell, kRouteArrow);
  if (piece == 0) return;
  if (piece == kRouteEnd) {
    hex.graphics.qvgsTrans(kRouteMarksPicture, kArrowEndX, kArrowEndY, kEndBoxWidth, kEndBoxHeight, hex.picture,
                           hex.x + kEndBoxOffsetX, hex.y + kEndBoxOffsetY);
    return;
  }
  blendMarkerCell(hex, piece + kArrowCellsBefore, kArrowLevel, kArrowBandColours[hexField(hex.cell, kSupplyZone)]);
}

void drawPlannedRoute(const HexInDrawing& hex) {
  const uint16_t piece = hexField(hex.cell, kMoveRouteArrow);
  if (piece == 0 || replayState().replayActive != 0) return;
  if (piece == kRouteEnd) {
    drawRouteEndMarker(hex.column, hex.row, hex.x, hex.y, hex.picture);
    return;
  }
  // Piece 7 of group 1 lies in the second column and second row: x = 6 / 5 * 30 + 180 = 210, y = 6
  // % 5 * 32 = 32. A group of 180 pixels has six columns of five, room for pieces 1-30, which
  // leaves 31 free for the end.
  const int32_t sourceX = (piece - 1) / kRoutePiecesPerColumn * kRoutePieceWidth +
                          hexField(hex.cell, kMoveRouteState) * kRouteGroupWidth;
  const int32_t sourceY = (piece - 1) % kRoutePiecesPerColumn * kRoutePieceHeight;
  hex.graphics.qvgsTrans(kRoutePiecePicture, sourceX, sourceY, kRoutePieceWidth, kRoutePieceHeight, hex.picture,
                         hex.x + kRoutePieceOffsetX, hex.y);
}

}  // namespace

void drawHexRouteMarks(const HexInDrawing& hex) {
  if (moveModeActive()) return;
  // The planned route is drawn second and so lies over the arrow where a hex has both.
  drawRouteArrow(hex);
  drawPlannedRoute(hex);
}

void drawRouteEndMarker(int16_t column, int16_t row, int32_t x, int32_t y, int32_t picture) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  // The limit of 99 applies to the cost, before the subtraction. A path cost of 24 with 20 points
  // left gives cost 14 and 6 points, shown on the reached background.
  const int16_t cost = std::min<int16_t>(static_cast<int16_t>(pathCostAt(column, row) - kPathCostAtStart),
                                         kMostPointsShown);
  const int points = selectedStackMovementLeft() - cost;
  const bool moving = isMoveAnimationRunning() != 0;
  // A running move animation outranks the points: it has its own background and the box stays
  // without text.
  const int32_t background = moving ? kEndBoxMovingX : points >= 0 ? kEndBoxReachedX : kEndBoxBeyondX;
  // Covers the text of the previous box, which would otherwise show through under the new number.
  graphics->qvgsBlit(kRouteMarksPicture, background, kEndBoxRow, kEndBoxWidth, kEndBoxHeight, kRouteMarksPicture,
                     kEndBoxWorkX, kEndBoxRow);
  if (!moving && points >= 0) {
    bool enemyInHex = false;
    std::array<char, 8> text{'?', '\0'};
    // The question mark stays when a hex around holds an enemy not fully seen, so the box shows no
    // number there.
    if (areEnemiesAroundHexSighted(column, row, enemyInHex)) std::snprintf(text.data(), text.size(), "%2d", points);
    graphics->qvgsDrawBitmapText(kBitmapFontPicture, kRouteMarksPicture, text.data(), kEndBoxTextX, kEndBoxTextY,
                                 displayColour(*graphics, kBlack), displayColour(*graphics, kOlive), kEndBoxFont, false,
                                 kBitmapAlignCentre, kNoBackground);
  }
  // The finished box is copied with transparency, so the hex stays visible around its shape.
  graphics->qvgsTrans(kRouteMarksPicture, kEndBoxWorkX, kEndBoxRow, kEndBoxWidth, kEndBoxHeight, picture,
                      x + kEndBoxOffsetX, y + kEndBoxOffsetY);
}

}  // namespace vostrel
