#include "kit/demo_battle/demo_country_panel_cells.h"

#include <string_view>

#include "kit/art/art_colours.h"
#include "kit/art/pixel_text.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::demo {

namespace {

constexpr uint32_t kInk = 0x202020;
constexpr uint32_t kPlate = art::kLabelTan;
constexpr int kSymbolWidth = 40;
constexpr int kSymbolHeight = 34;

// A plate with the country's edge and a short word in the middle.
void drawWordCell(BmpImage& picture, int x, int y, int width, int height, uint32_t edge, std::string_view word) {
  fillRect(picture, x, y, width, height, kPlate);
  frameRect(picture, x, y, width, height, 2, edge);
  const art::GlyphStyle style{.edge = 0, .ink = kInk};
  art::stampCentredText(picture, x + width / 2, y + (height - 7) / 2, word, style, 1);
}

void drawPlacementSymbols(BmpImage& picture, uint32_t countryColour) {
  const struct {
    int x;
    int y;
    const char* word;
  } symbols[] = {{1, 156, "AIR"}, {42, 156, "GND"}, {124, 156, "MIN"},
                 {165, 156, "SP"}, {147, 84, "ST1"}, {147, 119, "ST2"}};
  for (const auto& symbol : symbols) {
    drawWordCell(picture, symbol.x, symbol.y, kSymbolWidth, kSymbolHeight, countryColour, symbol.word);
  }
}

void drawTransportSymbols(BmpImage& picture, uint32_t countryColour) {
  const struct {
    int y;
    const char* word;
  } symbols[] = {{57, "TRK"}, {85, "TRN"}, {113, "SHP"}};
  for (const auto& symbol : symbols) drawWordCell(picture, 1, symbol.y, 41, 27, countryColour, symbol.word);
}

// Level 4 full green down to level 0 empty: the bar's length and colour
// tell the level apart under its text. The text's cells run down to row 14 of
// the label, so the bar lies on the two rows below them, above the frame.
void drawConditionLabels(BmpImage& picture, uint32_t countryColour) {
  constexpr int kX = 43;
  constexpr int kBarRow = 15;
  constexpr uint32_t kLevelColours[] = {0xC03020, 0xD08020, 0xD8C030, 0x90B030, 0x40A040};
  for (int level = 0; level <= 4; ++level) {
    const int y = (4 - level) * 19 + 1;
    fillRect(picture, kX, y, 77, 18, kPlate);
    fillRect(picture, kX + 2, y + kBarRow, 73 * level / 4, 2, kLevelColours[level]);
    frameRect(picture, kX, y, 77, 18, 1, countryColour);
  }
}

void drawCountryLabel(BmpImage& picture, uint32_t countryColour) {
  fillRect(picture, 43, 96, 77, 18, kPlate);
  frameRect(picture, 43, 96, 77, 18, 1, countryColour);
  fillRect(picture, 48, 98, 14, 5, countryColour);  // the emblem: the flag's three bands
  fillRect(picture, 48, 103, 14, 5, 0xFFFFFF);
  fillRect(picture, 48, 108, 14, 5, mixColours(countryColour, 0x000000, 45));
}

}  // namespace

void drawCountryPanelCells(BmpImage& picture, uint32_t countryColour) {
  drawPlacementSymbols(picture, countryColour);
  drawTransportSymbols(picture, countryColour);
  drawConditionLabels(picture, countryColour);
  drawCountryLabel(picture, countryColour);
}

}  // namespace vostrel::kit::demo
