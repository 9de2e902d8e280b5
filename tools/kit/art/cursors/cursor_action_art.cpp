/*
 * Draws the map's action pointers from geometric tests instead of stored bitmaps. A shape number
 * selects a case, which builds its pointer from one or more layers; most layers pass an inside
 * test to a common routine that fills the matching points and edges them in black. Later layers
 * paint over earlier ones, so the order of calls within a case is part of the picture. The hot
 * spot is reported by a separate function, which has to agree with the cases about which shapes
 * are move pointers.
 */
#include "kit/art/cursors/cursor_action_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

constexpr int kActionSide = kActionShapeSide;
// Shapes centred on 11 with a reach of up to 10 leave room for their one-pixel edge within 0 to
// 23.
constexpr int kCentre = kActionShapeHotSpot;

constexpr uint32_t kGreen = 0x30B030;
constexpr uint32_t kActionYellow = 0xF0D020;
constexpr uint32_t kGrey = 0xA8A8A8;
constexpr uint32_t kDarkGrey = 0x606060;
constexpr uint32_t kActionRed = 0xE02020;
constexpr uint32_t kOrange = 0xF08020;
constexpr uint32_t kActionSteel = 0xE0E0E8;
constexpr uint32_t kActionGold = 0xD0A030;
constexpr uint32_t kBrown = 0x805020;

// Holds a reference to the picture, which must outlive it, and the frame's corner; the shape tests
// work in frame coordinates and the corner is added when a point is set.
struct Canvas {
  BmpImage& picture;
  int left;
  int top;
};

// Fills the points of the frame where `inside` holds and edges them in black,
// so that every shape reads on any ground of the map.
template <typename Inside>
void drawOutlined(const Canvas& canvas, uint32_t colour, Inside inside) {
  for (int y = 0; y < kActionSide; ++y) {
    for (int x = 0; x < kActionSide; ++x) {
      if (inside(x, y)) {
        demo::setPixel(canvas.picture, canvas.left + x, canvas.top + y, colour);
      } else if (inside(x - 1, y) || inside(x + 1, y) || inside(x, y - 1) || inside(x, y + 1)) {
        demo::setPixel(canvas.picture, canvas.left + x, canvas.top + y, demo::kBlack);
      }
    }
  }
}

// Finds the point of the segment closest to (x, y) and compares the distance with halfWidth. For
// (9, 10) and the segment (3, 3) to (15, 15), t is 156 / 288 = 0.54, the closest point (9.5, 9.5)
// and the distance 0.71, inside a half width of 1.2.
bool nearSegment(int x, int y, demo::Point a, demo::Point b, double halfWidth) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length = dx * dx + dy * dy;
  // The value called length is the squared length. A segment of no length would divide by zero, so
  // it counts as the point a; the clamp gives the segment round ends.
  const double t = length == 0 ? 0 : std::clamp(((x - a.x) * dx + (y - a.y) * dy) / length, 0.0, 1.0);
  return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy)) <= halfWidth;
}

// Compares squares to stay in whole numbers. Both radii are inclusive, and an inner radius of 0
// makes a full disc.
bool inRing(int x, int y, demo::Point centre, int inner, int outer) {
  const int d = (x - centre.x) * (x - centre.x) + (y - centre.y) * (y - centre.y);
  return d >= inner * inner && d <= outer * outer;
}

// A block arrow pointing right, its tip at x = tip.
bool inArrow(int x, int y, int tail, int tip) {
  const int neck = tip - 9;
  if (x >= tail && x <= neck && std::abs(y - kCentre) <= 2) return true;
  // The head narrows from 8 rows either side of the axis at the neck to none at the tip.
  // Multiplying both sides out avoids a rounding division.
  return x >= neck && x <= tip && std::abs(y - kCentre) * 9 <= (tip - x) * 8;
}

// A flat-topped hex like the map's, `inset` pixels inside its outline.
constexpr std::array<demo::Point, 6> kHexCorners = {{{6, 2}, {17, 2}, {22, 11}, {17, 20}, {6, 20}, {1, 11}}};
// With inset 0 the middle row runs from x 1 to 22, and the top row, 9 above it, from 6 to 17,
// because the slant takes 9 x 5 / 9 = 5 from each end. This agrees with the corner table.
bool inHex(int x, int y, int inset) {
  const int dy = std::abs(y - kCentre);
  return dy <= 9 - inset && x >= 1 + inset + dy * 5 / 9 && x <= 22 - inset - dy * 5 / 9;
}

void strikeOut(const Canvas& canvas) {
  drawOutlined(canvas, kActionRed, [](int x, int y) { return nearSegment(x, y, {3, 20}, {20, 3}, 1.5); });
}

// Must name exactly the shapes drawn with moveArrow; otherwise the reported hot spot and the drawn
// mark would part.
bool isMoveShape(int32_t shape) { return shape == 3 || shape == 10 || shape == 14; }

// Down and right of the hot spot, clear of the box of points left that the
// route's last hex carries round its middle.
constexpr int kMoveTail = 11;
constexpr int kMoveNeck = 14;
constexpr int kMoveTip = 22;
constexpr int kMoveAxis = 17;
// The shaft covers rows 16 to 18; the head starts 6 rows either side of row 17 at x 14 and closes
// to a point at x 22.
bool inMoveArrow(int x, int y) {
  const int dy = std::abs(y - kMoveAxis);
  if (x >= kMoveTail && x <= kMoveNeck && dy <= 1) return true;
  return x >= kMoveNeck && x <= kMoveTip && dy * 8 <= (kMoveTip - x) * 6;
}

// A black point in a white cross: where the pointer acts.
void moveMark(const Canvas& canvas) {
  // The white arms reach one pixel each way, so a hot spot at 1 is the nearest to the corner that
  // keeps the cross inside the frame.
  constexpr int h = kMoveShapeHotSpot;
  for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
    demo::setPixel(canvas.picture, canvas.left + h + dx, canvas.top + h + dy, demo::kWhite);
  }
  demo::setPixel(canvas.picture, canvas.left + h, canvas.top + h, demo::kBlack);
}

void moveArrow(const Canvas& canvas, uint32_t colour) {
  drawOutlined(canvas, colour, inMoveArrow);
  moveMark(canvas);
}

// Runs across the arrow only, where the full-frame stroke of strikeOut would not be centred on it.
void strikeOutMove(const Canvas& canvas) {
  drawOutlined(canvas, kActionRed, [](int x, int y) { return nearSegment(x, y, {12, 22}, {22, 12}, 1.5); });
}

// The two swords mirror each other about x = 11. Blades go first, then guards, then grips, so the
// black edge of each guard cuts cleanly across its blade.
void crossedSwords(const Canvas& canvas, uint32_t blade, uint32_t guard) {
  drawOutlined(canvas, blade, [](int x, int y) {
    return nearSegment(x, y, {3, 3}, {15, 15}, 1.2) || nearSegment(x, y, {19, 3}, {7, 15}, 1.2);
  });
  drawOutlined(canvas, guard, [](int x, int y) {
    return nearSegment(x, y, {12, 18}, {18, 12}, 1.0) || nearSegment(x, y, {4, 12}, {10, 18}, 1.0);
  });
  drawOutlined(canvas, kBrown, [](int x, int y) {
    return nearSegment(x, y, {17, 17}, {20, 20}, 1.2) || nearSegment(x, y, {5, 17}, {2, 20}, 1.2);
  });
}

void parachute(const Canvas& canvas, uint32_t colour) {
  // Cutting the disc at row 10 leaves the upper half as the canopy. The lines start at row 11,
  // just below it, and the load is drawn last to cover the ends where they meet.
  drawOutlined(canvas, colour, [](int x, int y) { return y <= 10 && inRing(x, y, {kCentre, 10}, 0, 10); });
  for (const int x : {2, kCentre, 20}) demo::drawLine(canvas.picture, {canvas.left + x, canvas.top + 11}, {canvas.left + kCentre, canvas.top + 18}, 1, demo::kBlack);
  drawOutlined(canvas, kBrown, [](int x, int y) { return x >= 9 && x <= 13 && y >= 18 && y <= 21; });
}

void gunSight(const Canvas& canvas, uint32_t colour) {
  drawOutlined(canvas, colour, [](int x, int y) {
    const bool ring = inRing(x, y, {kCentre, kCentre}, 6, 8);
    // The bars stop at 5 and start again at 17, the inner edge of the ring, so the middle stays
    // open; outward they pass the ring by two pixels.
    const bool vertical = std::abs(x - kCentre) <= 1 && (y <= 5 || y >= 17) && y >= 1 && y <= 21;
    const bool horizontal = std::abs(y - kCentre) <= 1 && (x <= 5 || x >= 17) && x >= 1 && x <= 21;
    return ring || vertical || horizontal;
  });
}

void hexOutline(const Canvas& canvas) {
  // Taking the hex inset by 2 out of the full one leaves a band, edged in black on both sides,
  // with the ground showing through the middle.
  drawOutlined(canvas, demo::kWhite, [](int x, int y) { return inHex(x, y, 0) && !inHex(x, y, 2); });
}

// Shapes 18 to 20 and 22 to 24 mark hexside 0 to 5.
int markedHexside(int32_t shape) { return shape < 21 ? shape - 18 : shape - 19; }

}  // namespace

int actionShapeHotSpot(int32_t shape) { return isMoveShape(shape) ? kMoveShapeHotSpot : kActionShapeHotSpot; }

// Returns false before any point is set when the number has no case. The ground is not cleared, so
// the caller supplies a blank frame.
bool drawActionShape(BmpImage& picture, int left, int top, int32_t shape) {
  const Canvas canvas{picture, left, top};
  switch (shape) {
    case 3:
      moveArrow(canvas, kGreen);
      return true;
    case 10:
      moveArrow(canvas, kActionYellow);
      return true;
    case 14:
      moveArrow(canvas, kGrey);
      strikeOutMove(canvas);
      return true;
    case 26:
      // The arrow's tip at 15 and the wall's start at 18 leave columns 16 and 17 for their two
      // black edges.
      drawOutlined(canvas, kActionRed, [](int x, int y) { return inArrow(x, y, 1, 15); });
      drawOutlined(canvas, kBrown, [](int x, int y) { return x >= 18 && x <= 21 && y >= 2 && y <= 20; });
      return true;
    case 4:
      crossedSwords(canvas, kActionSteel, kActionGold);
      return true;
    case 15:
      crossedSwords(canvas, kGrey, kDarkGrey);
      strikeOut(canvas);
      return true;
    case 7:
      drawOutlined(canvas, kActionRed, [](int x, int y) { return inRing(x, y, {kCentre, kCentre}, 0, 10); });
      // A plain rectangle without a black edge, centred on 11: it covers x 5 to 17 and y 10 to 12.
      demo::fillRect(picture, left + 5, top + 10, 13, 3, demo::kWhite);
      return true;
    case 8:
      drawOutlined(canvas, kActionYellow, [](int x, int y) { return inRing(x, y, {kCentre, kCentre}, 7, 10); });
      drawOutlined(canvas, demo::kWhite, [](int x, int y) {
        return nearSegment(x, y, {8, 8}, {14, 14}, 1.0) || nearSegment(x, y, {14, 8}, {8, 14}, 1.0);
      });
      return true;
    case 11:
      parachute(canvas, kGreen);
      return true;
    case 12:
      parachute(canvas, kGrey);
      strikeOut(canvas);
      return true;
    case 28:
      gunSight(canvas, kDarkGrey);
      strikeOut(canvas);
      return true;
    case 32:
      gunSight(canvas, kOrange);
      drawOutlined(canvas, kActionRed, [](int x, int y) { return x >= 3 && x <= 19 && std::abs(y - kCentre) <= 2; });
      return true;
    case 17:
      hexOutline(canvas);
      return true;
    case 18:
    case 19:
    case 20:
    case 22:
    case 23:
    case 24: {
      hexOutline(canvas);
      // Shape 21 is the filled hex, so the numbers after it are one further on: 20 gives side 2
      // and 22 gives side 3.
      const int side = markedHexside(shape);
      const demo::Point from = kHexCorners[static_cast<size_t>(side)];
      // Side k joins corners k and k + 1, clockwise from the top left; the remainder closes side 5
      // back to corner 0.
      const demo::Point to = kHexCorners[static_cast<size_t>((side + 1) % 6)];
      drawOutlined(canvas, kActionRed, [&](int x, int y) { return nearSegment(x, y, from, to, 1.5); });
      return true;
    }
    case 21:
      drawOutlined(canvas, kGreen, [](int x, int y) { return inHex(x, y, 0); });
      return true;
    case 38:
      drawOutlined(canvas, kActionYellow, [](int x, int y) {
        return x >= 1 && x <= 21 && y >= 1 && y <= 21 && (x <= 2 || x >= 20 || y <= 2 || y >= 20);
      });
      drawOutlined(canvas, demo::kWhite, [](int x, int y) {
        // All three strokes share (6, 6), the arrow's tip, so it points up and left.
        return nearSegment(x, y, {6, 6}, {16, 16}, 1.0) || nearSegment(x, y, {6, 6}, {6, 12}, 1.0) ||
               nearSegment(x, y, {6, 6}, {12, 6}, 1.0);
      });
      return true;
    case 39:
      drawOutlined(canvas, demo::kWhite, [](int x, int y) { return inRing(x, y, {9, 9}, 5, 7); });
      drawOutlined(canvas, kBrown, [](int x, int y) { return nearSegment(x, y, {15, 15}, {21, 21}, 1.5); });
      return true;
    case 40:
      hexOutline(canvas);
      // Drawn after the outline and kept to x 5 to 17, within its band on the middle row.
      drawOutlined(canvas, kActionRed, [](int x, int y) { return x >= 5 && x <= 17 && std::abs(y - kCentre) <= 1; });
      return true;
    default:
      return false;
  }
}

}  // namespace vostrel::kit::art
