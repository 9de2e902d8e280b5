/*
 * Builds the whole terrain-feature sheet in one call, starting from a blank picture in the colour
 * key. Line patterns for sets of hexsides fill the upper rows, followed by one row of river and
 * cliff edges. The finished sheet then passes through helpers from other files, which add their
 * own cells at fixed positions.
 */
#include "kit/art/map/feature_sheet_art.h"

#include <array>

#include "kit/art/editor/tool_sheet_cells_art.h"
#include "kit/art/screens/battle/close_up_parts_art.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

using demo::Point;

constexpr int kFeatureSheetWidth = 1280;
// Taken from the tool cells, which reach lowest, so that their last row fits.
constexpr int kFeatureSheetHeight = kToolSheetCellsBottom;
constexpr int kEdgeRowY = 281;
constexpr int kFirstMajorRiverColumn = 6;
constexpr int kFirstCliffColumn = 12;
constexpr int kColumnPitch = 40;
constexpr int kPatternRowPitch = 35;
constexpr int kPatternsPerRow = 8;
// One cell for each set of the six hexsides, 2 to the power 6.
constexpr int kPatternCount = 64;
constexpr uint32_t kRock = 0x4A3A2A;
constexpr uint32_t kRockLight = 0x8A7458;

// One kind of line, whose cells start at x `base`. The bases lie 320 apart, which is 8 columns of
// 40, so the blocks stand side by side.
struct PatternLayer {
  int base;
  int width;
  uint32_t colour;
};

// Minor road, main road, railway, lesser road.
constexpr std::array<PatternLayer, 4> kPatternLayers = {
    {{1, 3, 0xC8A060}, {321, 4, 0x8A5A20}, {641, 3, 0x202020}, {961, 3, 0x8020A0}}};

// Relative to the hex's own top left, so callers add the cell's origin. Direction 5 asks for
// corner 6, which has to be the same point as corner 0.
Point sideMiddle(int direction) {
  const Point a = demo::hexCorner(direction);
  const Point b = demo::hexCorner(direction + 1);
  return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// Ticks every few pixels along the side, a third of the way toward the centre.
void drawCliff(BmpImage& sheet, int x, int y, int direction) {
  demo::drawHexEdge(sheet, x, y, direction, 3, kRock);
  const Point a = demo::hexCorner(direction);
  const Point b = demo::hexCorner(direction + 1);
  for (int step = 1; step < 6; ++step) {
    // Multiplies before dividing, since step / 6 alone would be 0 in whole numbers.
    const Point on{a.x + (b.x - a.x) * step / 6, a.y + (b.y - a.y) * step / 6};
    const Point in{on.x + (demo::kHexCentre.x - on.x) / 3, on.y + (demo::kHexCentre.y - on.y) / 3};
    demo::drawLine(sheet, {x + on.x, y + on.y}, {x + in.x, y + in.y}, 1, kRockLight);
  }
}

void drawPattern(BmpImage& sheet, const PatternLayer& layer, int mask) {
  // Mask 37 (bits 0, 2 and 5) goes to column 5 of row 4: x 200 + base, y 141, with three lines
  // from the centre.
  const Point origin{mask % kPatternsPerRow * kColumnPitch + layer.base, mask / kPatternsPerRow * kPatternRowPitch + 1};
  const Point centre{origin.x + demo::kHexCentre.x, origin.y + demo::kHexCentre.y};
  for (int direction = 0; direction < 6; ++direction) {
    if ((mask >> direction & 1) == 0) continue;
    const Point middle = sideMiddle(direction);
    demo::drawLine(sheet, centre, {origin.x + middle.x, origin.y + middle.y}, layer.width, layer.colour);
  }
}

}  // namespace

BmpImage drawFeatureSheet() {
  BmpImage sheet = demo::blankPicture(kFeatureSheetWidth, kFeatureSheetHeight, demo::kColourKey);
  for (const PatternLayer& layer : kPatternLayers) {
    // Starts at 1 because the empty set has no line to draw; its cell stays colour key.
    for (int mask = 1; mask < kPatternCount; ++mask) drawPattern(sheet, layer, mask);
  }
  // The three kinds share the row: minor river in columns 0 to 5, major river in 6 to 11, cliff in
  // 12 to 17.
  for (int direction = 0; direction < 6; ++direction) {
    demo::drawHexEdge(sheet, direction * kColumnPitch + 1, kEdgeRowY, direction, 2, 0x60A0E0);
    demo::drawHexEdge(sheet, (kFirstMajorRiverColumn + direction) * kColumnPitch + 1, kEdgeRowY, direction, 4,
                      0x2050B0);
    drawCliff(sheet, (kFirstCliffColumn + direction) * kColumnPitch + 1, kEdgeRowY, direction);
  }
  drawCloseUpCliffStrips(sheet);
  drawSeaLaneOverlays(sheet);
  drawBlankListHex(sheet);
  drawTerrainPickerHexes(sheet);
  drawOperationAreaMarks(sheet);
  return sheet;
}

}  // namespace vostrel::kit::art
