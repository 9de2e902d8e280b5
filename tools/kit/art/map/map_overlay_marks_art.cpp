/*
 * Paints fire marks and single-colour hexes into fixed cells of the marker sheet. Both public
 * functions locate a cell through markerCellOrigin and draw into the sheet that drawMarkerSheet
 * has blanked to the colour key. Holes are made by painting the key back, so the order of calls
 * within a cell matters.
 */
#include "kit/art/map/map_overlay_marks_art.h"

#include <array>
#include <cmath>

#include "kit/art/art_colours.h"
#include "kit/art/map/map_marker_art.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

using demo::Point;

constexpr int kCombatHexCell = 9;
constexpr int kBombardCells = 16;

struct Wash {
  int cell;
  uint32_t colour;
};

// Cell 73 is also the base of the range outlines, but those begin at offset 7, in cell 80, so the
// wash keeps its cell to itself.
constexpr std::array<Wash, 6> kWashes = {{
    {40, 0x404040},
    {56, 0xE04040},
    {57, 0xC0C000},
    {58, 0xF0F000},
    {72, 0xF06020},
    {73, 0xA040C0},
}};

Point cellCentre(int cell) {
  const Point origin = markerCellOrigin(cell);
  return {origin.x + demo::kHexCentre.x, origin.y + demo::kHexCentre.y};
}

// The colour-key disc leaves a two-pixel ring and wipes the middle, so the hairs come after it.
// Radius 8 gives hairs of 21 pixels, two past the ring at either end.
void drawCrossHair(BmpImage& sheet, Point centre, int radius, uint32_t colour) {
  demo::fillDisc(sheet, centre, radius, colour);
  demo::fillDisc(sheet, centre, radius - 2, demo::kColourKey);
  demo::fillRect(sheet, centre.x - radius - 2, centre.y, 2 * radius + 5, 1, colour);
  demo::fillRect(sheet, centre.x, centre.y - radius - 2, 1, 2 * radius + 5, colour);
}

void drawBurst(BmpImage& sheet, Point centre, uint32_t outer, uint32_t inner) {
  for (int ray = 0; ray < 8; ++ray) {
    const double angle = ray * 3.14159265 / 4;
    const Point tip{centre.x + static_cast<int>(std::lround(9 * std::cos(angle))),
                    centre.y + static_cast<int>(std::lround(9 * std::sin(angle)))};
    demo::drawLine(sheet, centre, tip, 2, outer);
  }
  demo::fillDisc(sheet, centre, 4, inner);
}

}  // namespace

void drawFireMarks(BmpImage& sheet) {
  drawBurst(sheet, cellCentre(kCombatHexCell), kMarkRed, kMarkYellow);
  drawCrossHair(sheet, cellCentre(kBombardCells), 8, kMarkRed);
  drawCrossHair(sheet, cellCentre(kBombardCells + 1), 8, kMarkRed);
  // The dot must follow the cross hair, whose colour-key disc would wipe it out.
  demo::fillDisc(sheet, cellCentre(kBombardCells + 1), 3, kMarkRed);
  demo::fillDisc(sheet, cellCentre(kBombardCells + 2), 5, 0x909090);
  demo::fillDisc(sheet, cellCentre(kBombardCells + 2), 3, demo::kColourKey);
  drawBurst(sheet, cellCentre(kBombardCells + 3), kMarkRed, kMarkYellow);
  drawBurst(sheet, cellCentre(kBombardCells + 4), 0x2040D0, kMarkYellow);
}

void drawValueMarkCells(BmpImage& sheet) {
  for (const Wash& wash : kWashes) {
    const Point origin = markerCellOrigin(wash.cell);
    demo::fillHex(sheet, origin.x, origin.y, wash.colour);
  }
}

}  // namespace vostrel::kit::art
