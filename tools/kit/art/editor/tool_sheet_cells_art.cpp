/*
 * Paints small hex cells and marks at fixed pixel positions into a sheet that the caller has
 * already made and sized. The four public functions take that sheet by reference, share no state
 * but the constants below, and cover separate cells, so they may run in any order. The numbered
 * water hexes of the overlay row and of the picker row come from one helper, which keeps the two
 * alike.
 */
#include "kit/art/editor/tool_sheet_cells_art.h"

#include <array>
#include <string>

#include "kit/art/pixel_text.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

// One pitch left of the first cell, because lanes count from 1: lane 1 lands at x 641 and lane 6
// at x 841.
constexpr int kLaneCellsLeft = 601;
constexpr int kLaneCellPitch = 40;
constexpr int kLaneCellsTop = 386;
// Indexed by lane - 1. Its size also sets how many lanes both lane loops draw, so another colour
// here adds a cell to both rows.
constexpr std::array<uint32_t, 6> kLaneWater = {0x1E5AD2, 0x1E9AD2, 0x1EB48C, 0x5A3CD2, 0x9A3CB4, 0x1E3C8C};
constexpr int kBlankHexX = 921;
constexpr int kBlankHexY = 351;
constexpr int kPickerHexRowY = 316;
constexpr int kPickerLaneRowY = 351;
constexpr int kPickerLanePitch = 80;
constexpr uint32_t kPickerGround = 0x7C9448;
constexpr int kAreaMarksY = 421;
constexpr int kAreaSymbolPitch = 40;
// Where an eighth area symbol would start (1 + 40 x 7), so the symbol row cannot grow without
// running into the marks.
constexpr int kAreaMarkLeft = 281;
constexpr int kAreaMarkPitch = 12;
constexpr int kAreaMarkWidth = 11;
constexpr int kAreaMarkHeight = 8;

// A symbol's letter in a ring of its colour: the classes by number, the
// no-go hex crossed out, the defensive hexes and the main line by letter.
struct AreaSymbolArt {
  // Left empty for a crossed symbol, which is finished before the letter would be stamped.
  const char* letter;
  uint32_t colour;
  bool crossed;
};
// The order fixes the cells: entry i is drawn at x 1 + 40 i.
constexpr std::array<AreaSymbolArt, 7> kAreaSymbols = {{{"1", 0x20C020, false},
                                                        {"2", 0xE0D020, false},
                                                        {"3", 0xF08020, false},
                                                        {"", 0xD02020, true},
                                                        {"K", 0x2060E0, false},
                                                        {"V", 0xA020E0, false},
                                                        {"M", 0xE02080, false}}};
// The parks' and deployments' marks, each a small flag of its own colour.
constexpr std::array<uint32_t, 8> kAreaMarkColours = {0xF0F0F0, 0x909090, 0xE03030, 0x30C0E0,
                                                      0x8A5A20, 0x2050B0, 0x40A040, 0xF0C000};

// Lighter ripples every few rows across the water.
void drawRipples(BmpImage& sheet, int x, int y, uint32_t water) {
  const uint32_t ripple = demo::mixColours(water, demo::kWhite, 45);
  for (int row = 4; row < 32; row += 6) {
    // Shifts the start by 3 pixels from one ripple row to the next, so rows 4, 10, 16, 22 and 28
    // begin at columns 0, 3, 6, 0 and 3.
    for (int column = (row / 6) % 3 * 3; column < 38; column += 9) {
      for (int run = 0; run < 4; ++run) {
        // A run can start outside the slanted sides or pass the hex's right edge (columns 36 to 39
        // in row 4); the test keeps those pixels colour key.
        if (demo::insideHex(column + run, row)) demo::setPixel(sheet, x + column + run, y + row, ripple);
      }
    }
  }
}

// Water of the lane's own hue with its number.
void drawSeaLaneHex(BmpImage& sheet, int x, int y, int lane) {
  const GlyphStyle style{.ink = demo::kWhite, .edgeColour = 0x0A1430};
  // The lane must be 1 to 6; 0 would wrap to a huge index.
  const uint32_t water = kLaneWater[static_cast<size_t>(lane - 1)];
  demo::fillHex(sheet, x, y, water);
  drawRipples(sheet, x, y, water);
  // Stamped last, so that the ripples do not cut through the number. The y is the text's top,
  // hence the 4 rows up from the centre.
  stampCentredText(sheet, x + demo::kHexCentre.x, y + demo::kHexCentre.y - 4, std::to_string(lane), style, 0);
}

// Ground with the edge of the feature along its lower sides.
void drawPickerEdgeHex(BmpImage& sheet, int x, int width, uint32_t colour) {
  demo::fillHex(sheet, x, kPickerHexRowY, kPickerGround);
  // Directions run clockwise from north, so these are the lower right and bottom sides. They go
  // over the ground, which would otherwise hide them.
  for (const int direction : {2, 3}) demo::drawHexEdge(sheet, x, kPickerHexRowY, direction, width, colour);
}

void drawAreaSymbol(BmpImage& sheet, int x, const AreaSymbolArt& symbol) {
  const demo::Point centre{x + demo::kHexCentre.x, kAreaMarksY + demo::kHexCentre.y};
  demo::fillDisc(sheet, centre, 12, symbol.colour);
  // The smaller pale disc leaves a ring 3 pixels wide of the full colour.
  demo::fillDisc(sheet, centre, 9, demo::mixColours(symbol.colour, demo::kWhite, 70));
  if (symbol.crossed) {
    // The strokes' ends lie about 9.9 pixels from the centre, just past the inner disc's 9, so the
    // cross joins the ring.
    demo::drawLine(sheet, {centre.x - 7, centre.y - 7}, {centre.x + 7, centre.y + 7}, 3, symbol.colour);
    demo::drawLine(sheet, {centre.x - 7, centre.y + 7}, {centre.x + 7, centre.y - 7}, 3, symbol.colour);
    return;
  }
  const GlyphStyle style{.ink = symbol.colour, .edgeColour = 0x101010};
  stampCentredText(sheet, centre.x, centre.y - 4, symbol.letter, style, 0);
}

}  // namespace

void drawSeaLaneOverlays(BmpImage& sheet) {
  for (int lane = 1; lane <= static_cast<int>(kLaneWater.size()); ++lane) {
    drawSeaLaneHex(sheet, kLaneCellsLeft + kLaneCellPitch * lane, kLaneCellsTop, lane);
  }
}

void drawTerrainPickerHexes(BmpImage& sheet) {
  demo::fillHex(sheet, 40, kPickerHexRowY, kPickerGround);
  // Widths and colours match the river and cliff edges of the map's feature sheet; change them
  // together to keep the picker true to the map.
  drawPickerEdgeHex(sheet, 241, 2, 0x60A0E0);
  drawPickerEdgeHex(sheet, 281, 4, 0x2050B0);
  drawPickerEdgeHex(sheet, 161, 3, 0x4A3A2A);
  for (int lane = 1; lane <= static_cast<int>(kLaneWater.size()); ++lane) {
    drawSeaLaneHex(sheet, kPickerLanePitch * (lane - 1) + 1, kPickerLaneRowY, lane);
  }
}

void drawBlankListHex(BmpImage& sheet) {
  demo::fillHex(sheet, kBlankHexX, kBlankHexY, 0x7C7C74);
  demo::outlineHex(sheet, kBlankHexX, kBlankHexY, 0x4C4C46);
}

void drawOperationAreaMarks(BmpImage& sheet) {
  for (size_t symbol = 0; symbol < kAreaSymbols.size(); ++symbol) {
    drawAreaSymbol(sheet, 1 + kAreaSymbolPitch * static_cast<int>(symbol), kAreaSymbols[symbol]);
  }
  for (size_t mark = 0; mark < kAreaMarkColours.size(); ++mark) {
    const int x = kAreaMarkLeft + kAreaMarkPitch * static_cast<int>(mark);
    demo::fillRect(sheet, x, kAreaMarksY, kAreaMarkWidth, kAreaMarkHeight, 0x101010);
    // Inset by one pixel all round, which leaves the dark rectangle showing as a border around 9 x
    // 6 pixels of colour.
    demo::fillRect(sheet, x + 1, kAreaMarksY + 1, kAreaMarkWidth - 2, kAreaMarkHeight - 2, kAreaMarkColours[mark]);
  }
}

}  // namespace vostrel::kit::art
