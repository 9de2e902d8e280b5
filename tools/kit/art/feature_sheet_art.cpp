/*
 * Builds a sheet that is colour key except for one row of six cliff cells, one for each hexside.
 */
#include "kit/art/feature_sheet_art.h"

#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

using demo::Point;

constexpr int kWidth = 1280;
// One 35-pixel row below the cliff row's top at 281.
constexpr int kHeight = 316;
constexpr int kCliffRowY = 281;
constexpr int kFirstCliffColumn = 12;
constexpr int kColumnPitch = 40;
constexpr uint32_t kRock = 0x4A3A2A;
constexpr uint32_t kRockLight = 0x8A7458;

// Ticks every few pixels along the side, a third of the way toward the centre.
void drawCliff(BmpImage& sheet, int x, int y, int direction) {
  demo::drawHexEdge(sheet, x, y, direction, 3, kRock);
  const Point a = demo::hexCorner(direction);
  const Point b = demo::hexCorner(direction + 1);
  // Steps 1 to 5 of 6 give five ticks and leave the corners free, where neighbouring sides meet.
  for (int step = 1; step < 6; ++step) {
    const Point on{a.x + (b.x - a.x) * step / 6, a.y + (b.y - a.y) * step / 6};
    const Point in{on.x + (demo::kHexCentre.x - on.x) / 3, on.y + (demo::kHexCentre.y - on.y) / 3};
    demo::drawLine(sheet, {x + on.x, y + on.y}, {x + in.x, y + in.y}, 1, kRockLight);
  }
}

}  // namespace

BmpImage drawFeatureSheet() {
  BmpImage sheet = demo::blankPicture(kWidth, kHeight, demo::kColourKey);
  for (int direction = 0; direction < 6; ++direction) {
    // Direction 0 lands at x 481 and direction 5 at x 681; the extra 1 is the cell's left margin.
    drawCliff(sheet, (kFirstCliffColumn + direction) * kColumnPitch + 1, kCliffRowY, direction);
  }
  return sheet;
}

}  // namespace vostrel::kit::art
