/*
 * Paints the unit panel's backgrounds at fixed positions in a picture the caller supplies. Two
 * tables place the plain panels and value rows, while three small helpers draw the trench,
 * hedgehog and range cells from a top-left corner and state flags. Neighbouring cells stand one
 * pixel apart, so a cell's size and the positions next to it have to change together.
 */
#include "kit/art/panels/unit_panel_art.h"

#include <array>

#include "kit/art/map/landscape_art.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

using demo::Point;

constexpr int kPanelWidth = 203;
constexpr int kPanelHeight = 109;
constexpr int kRowWidth = 193;
constexpr int kRowHeight = 28;

struct Row {
  int x;
  int y;
  uint32_t colour;
};

// Normal, grade 3, grade 1, out of supply.
constexpr std::array<Row, 4> kPanels = {
    {{1, 1, 0x5C6448}, {1, 111, 0x6A5A30}, {1, 221, 0x4A4A58}, {1, 331, 0x7A3A30}}};

// The jumps in y leave space for the picture cells: at x 238 the row at y 1 ends at 28 and the
// next starts at 59, so the trenches fit at y 30 to 57.
constexpr std::array<Row, 13> kValueRows = {{
    {238, 1, 0x7C8458},   {238, 59, 0x50543C},  {238, 146, 0x8A6A48}, {238, 175, 0x5A7A8A}, {238, 204, 0x6A5A8A},
    {238, 233, 0x505048}, {238, 262, 0x4A7A5A}, {238, 291, 0x3A4A3E}, {432, 1, 0x6C7450},  {432, 59, 0x4A4C40},
    {432, 117, 0x5A6A7A}, {432, 146, 0x6A8A9A}, {432, 175, 0x4A4A50},
}};

// A trench: sandbags along a dug line, paler when the unit could not dig in now.
void drawTrench(BmpImage& picture, Point at, int width, bool lit, bool ready) {
  // The flags act on separate colours, lit on the ground and ready on the bags, so the four
  // combinations stay distinct.
  const uint32_t ground = lit ? 0x8A7A50 : 0x5A5040;
  const uint32_t bags = ready ? 0xD8C890 : 0x9A9070;
  demo::fillRect(picture, at.x, at.y, width, kRowHeight, ground);
  demo::frameRect(picture, at.x, at.y, width, kRowHeight, 1, 0x2A2418);
  demo::fillRect(picture, at.x + 3, at.y + 17, width - 6, 4, 0x3A3020);
  // Bags are 5 wide on a pitch of 6. Width 32 gives (32 - 6) / 6 = 4 bags at offsets 4, 10, 16 and
  // 22; width 30 also gives 4, the last ending at offset 26, inside the border.
  for (int bag = 0; bag < (width - 6) / 6; ++bag) demo::fillRect(picture, at.x + 4 + 6 * bag, at.y + 11, 5, 5, bags);
}

// A hedgehog: three crossed beams.
void drawHedgehog(BmpImage& picture, Point at, bool ready) {
  const uint32_t steel = ready ? 0x202020 : 0x606060;
  demo::fillRect(picture, at.x, at.y, 30, kRowHeight, ready ? 0x8A7A50 : 0x5A5040);
  demo::frameRect(picture, at.x, at.y, 30, kRowHeight, 1, 0x2A2418);
  demo::drawLine(picture, {at.x + 6, at.y + 22}, {at.x + 23, at.y + 6}, 2, steel);
  demo::drawLine(picture, {at.x + 6, at.y + 6}, {at.x + 23, at.y + 22}, 2, steel);
  demo::drawLine(picture, {at.x + 15, at.y + 4}, {at.x + 15, at.y + 24}, 2, steel);
}

// A pale disc under the range figure, ringed in red when the gun can fire.
void drawRangeCell(BmpImage& picture, Point at, bool lit) {
  demo::fillRect(picture, at.x, at.y, 32, kRowHeight, lit ? 0x8A6A48 : 0x505048);
  // The larger disc goes first: the smaller one covers its middle and leaves a rim about two
  // pixels wide.
  demo::fillDisc(picture, {at.x + 14, at.y + 13}, 11, lit ? 0xD04030 : 0x707068);
  demo::fillDisc(picture, {at.x + 14, at.y + 13}, 9, lit ? 0xF0E8D0 : 0xB0B0A8);
}

}  // namespace

void drawUnitPanelBackgrounds(BmpImage& picture) {
  for (const Row& panel : kPanels) {
    drawPlainPanel(picture, panel.x, panel.y, kPanelWidth, kPanelHeight, panel.colour);
    // The panel fills x 1 to 203, so x 205 leaves one free column.
    demo::frameRect(picture, 205, panel.y, 32, 32, 2, 0xF0E020);
  }
  for (const Row& row : kValueRows) drawPlainPanel(picture, row.x, row.y, kRowWidth, kRowHeight, row.colour);
  drawTrench(picture, {238, 30}, 32, true, true);
  drawTrench(picture, {271, 30}, 32, true, false);
  drawTrench(picture, {304, 30}, 32, false, true);
  drawTrench(picture, {337, 30}, 32, false, false);
  drawRangeCell(picture, {205, 146}, true);
  drawRangeCell(picture, {205, 257}, false);
  for (const bool ready : {true, false}) {
    const int y = ready ? 204 : 233;
    drawTrench(picture, {432, y}, 30, true, ready);
    drawHedgehog(picture, {463, y}, ready);
  }
  drawPlainPanel(picture, 205, 441, kPanelWidth, 35, 0x5C6448);
}

}  // namespace vostrel::kit::art
