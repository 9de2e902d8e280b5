#include "kit/art/map/plan_overlay_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "kit/art/art_colours.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

constexpr int kHexWidth = 38;
constexpr int kHexHeight = 32;
constexpr int kRimWidth = 2;

struct PlanRim {
  int x = 0;
  int y = 0;
  uint32_t colour = 0;
};

// The class rims share the colours the map tints those classes with.
constexpr std::array<PlanRim, 3> kClassRims = {{
    {572, 207, 0x00C000},
    {572, 242, 0xF0E000},
    {572, 277, 0xE02020},
}};
constexpr demo::Point kNoGoCell{572, 347};
constexpr uint32_t kNoGoColour = 0x101010;
constexpr demo::Point kKeyDefensiveCell{572, 382};
constexpr uint32_t kKeyDefensiveColour = 0xFF9020;
constexpr demo::Point kVitalDefensiveCell{531, 241};
constexpr demo::Point kMainLineCell{532, 207};
constexpr uint32_t kMainLineColour = 0x3060F0;

constexpr int kPlateX = 613;
constexpr int kFirstPlateY = 206;
constexpr int kPlatePitch = 9;
constexpr int kPlateWidth = 11;
constexpr int kPlateHeight = 8;
constexpr uint32_t kPlateFace = 0xF4F0DC;

// How far the pixel's centre lies inside the hex shape, in pixels.
double depthInHex(int column, int row) {
  double depth = 1e9;
  for (int side = 0; side < 6; ++side) {
    const demo::Point from = demo::hexCorner(side);
    const demo::Point to = demo::hexCorner(side + 1);
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double px = column + 0.5 - from.x;
    const double py = row + 0.5 - from.y;
    depth = std::min(depth, std::abs(px * dy - py * dx) / std::hypot(dx, dy));
  }
  return depth;
}

// A ring following the hex shape `inset` pixels in from its edge.
void drawInnerRing(BmpImage& picture, demo::Point cell, double inset, double thickness, uint32_t colour) {
  for (int row = 0; row < kHexHeight; ++row) {
    for (int column = 0; column < kHexWidth; ++column) {
      if (!demo::insideHex(column, row)) continue;
      const double depth = depthInHex(column, row);
      if (depth >= inset && depth < inset + thickness) demo::setPixel(picture, cell.x + column, cell.y + row, colour);
    }
  }
}

void drawRim(BmpImage& picture, demo::Point cell, uint32_t colour) {
  for (int side = 0; side < 6; ++side) demo::drawHexEdge(picture, cell.x, cell.y, side, kRimWidth, colour);
}

// The plates' letters, 3 pixels wide (the "l" 1) and 5 high.
using PlateGlyph = std::array<std::string_view, 5>;

PlateGlyph plateGlyph(char letter) {
  switch (letter) {
    case 'A': return {".#.", "#.#", "###", "#.#", "#.#"};
    case 'B': return {"##.", "#.#", "##.", "#.#", "##."};
    case 'H': return {"#.#", "#.#", "###", "#.#", "#.#"};
    case 'P': return {"##.", "#.#", "##.", "#..", "#.."};
    case 'S': return {".##", "#..", ".#.", "..#", "##."};
    case 'X': return {"#.#", "#.#", ".#.", "#.#", "#.#"};
    case 'o': return {"...", ".#.", "#.#", "#.#", ".#."};
    case 'l': return {"#", "#", "#", "#", "#"};
    default: return {};
  }
}

int plateTextWidth(std::string_view text) {
  int width = 0;
  for (const char letter : text) width += static_cast<int>(plateGlyph(letter)[0].size()) + 1;
  return std::max(width - 1, 0);
}

// The map sets plates side by side and one below the other: a dark right
// edge and foot keep them apart and leave the rest for the letters.
void drawPlate(BmpImage& picture, int y, std::string_view text) {
  demo::fillRect(picture, kPlateX, y, kPlateWidth, kPlateHeight, kPlateFace);
  demo::fillRect(picture, kPlateX + kPlateWidth - 1, y, 1, kPlateHeight, kFrame);
  demo::fillRect(picture, kPlateX, y + kPlateHeight - 1, kPlateWidth, 1, kFrame);
  int x = kPlateX + (kPlateWidth - 1 - plateTextWidth(text)) / 2;
  for (const char letter : text) {
    const PlateGlyph glyph = plateGlyph(letter);
    for (size_t row = 0; row < glyph.size(); ++row) {
      for (size_t column = 0; column < glyph[row].size(); ++column) {
        if (glyph[row][column] == '#') {
          demo::setPixel(picture, x + static_cast<int>(column), y + 1 + static_cast<int>(row), kFrame);
        }
      }
    }
    x += static_cast<int>(glyph[0].size()) + 1;
  }
}

}  // namespace

void drawPlanOverlayCells(BmpImage& picture) {
  for (const PlanRim& rim : kClassRims) drawRim(picture, {rim.x, rim.y}, rim.colour);
  // A no-go hex: a dark rim struck through from corner to corner.
  drawRim(picture, kNoGoCell, kNoGoColour);
  demo::drawLine(picture, {kNoGoCell.x + 9, kNoGoCell.y + 2}, {kNoGoCell.x + 28, kNoGoCell.y + 29}, 1, kNoGoColour);
  drawInnerRing(picture, kKeyDefensiveCell, 3, 1.5, kKeyDefensiveColour);
  // Vital hexes are key ones too: the vital ring lies over the key one.
  drawInnerRing(picture, kVitalDefensiveCell, 3, 2.5, kMarkRed);
  drawInnerRing(picture, kMainLineCell, 6, 2, kMainLineColour);
  constexpr std::array<std::string_view, 8> kPlateTexts = {"H", "S", "A", "AA", "B", "P", "Pol", "X"};
  for (size_t k = 0; k < kPlateTexts.size(); ++k) {
    drawPlate(picture, kFirstPlateY + kPlatePitch * static_cast<int>(k), kPlateTexts[k]);
  }
}

}  // namespace vostrel::kit::art
