/*
 * Builds a screen-size briefing picture whose pixels are indexes into a small colour table instead
 * of colours. The canvas step fills the picture with the field index and derives the table from
 * the side's colour; after that, the drawing calls pass only indexes. Grid, heading band, panel
 * and text are painted from back to front, so their order decides what covers what.
 */
#include "kit/art/screens/briefing_picture_art.h"

#include "kit/art/pixel_text.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

// The picture is drawn at 8 bits straight away, in the indexes of its few
// colours: a screen-size picture is the larger part of the kit's work
// otherwise, drawn at 24 bits and then searched for its colours.
enum BriefingColour : uint32_t {
  // These values are both pixel values and positions in the colour table, so a new colour also
  // needs its entry in briefingCanvas.
  kBriefingField,
  kBriefingGrid,
  kBriefingBand,
  kBriefingSide,
  kBriefingPanel,
  kBriefingGold,
  kBriefingInk,
  kBriefingEdge,
};

// The map's hex box tiled as on the map: columns 30 apart, rows 32, even
// columns half a hex lower.
constexpr int kBriefingHexPitchX = 30;
constexpr int kBriefingHexPitchY = 32;
constexpr int kBriefingMargin = 40;
constexpr int kBriefingBandHeight = 180;
constexpr int kBriefingPanelTop = 236;
constexpr int kBriefingPanelWidth = 720;
constexpr int kBriefingPanelHeight = 300;
constexpr int kBriefingLinePitch = 34;

BmpImage briefingCanvas(uint32_t sideColour) {
  BmpImage picture = demo::blankPicture(kBriefingPictureWidth, kBriefingPictureHeight, kBriefingField);
  picture.bitCount = 8;
  // Five of the eight entries follow the side's colour; gold, ink and edge are the same for both
  // sides' pictures and any other colour.
  picture.colourTable[kBriefingField] = demo::mixColours(sideColour, demo::kBlack, 70);
  picture.colourTable[kBriefingGrid] = demo::mixColours(sideColour, demo::kBlack, 55);
  picture.colourTable[kBriefingBand] = demo::mixColours(sideColour, demo::kBlack, 82);
  picture.colourTable[kBriefingSide] = sideColour;
  picture.colourTable[kBriefingPanel] = demo::mixColours(sideColour, demo::kBlack, 85);
  picture.colourTable[kBriefingGold] = 0xE8C870;
  picture.colourTable[kBriefingInk] = 0xF0E6C8;
  picture.colourTable[kBriefingEdge] = 0x101010;
  return picture;
}

void drawBriefingGrid(BmpImage& picture) {
  // Starting one column and one row outside the picture draws the hexes cut by its left and top
  // edges. Column -1 gives a remainder of -1, not 0, and so rightly counts as odd.
  for (int column = -1; column * kBriefingHexPitchX < picture.width; ++column) {
    const int x = column * kBriefingHexPitchX;
    const int dy = column % 2 == 0 ? kBriefingHexPitchY / 2 : 0;
    for (int y = dy - kBriefingHexPitchY; y < picture.height; y += kBriefingHexPitchY) {
      demo::outlineHex(picture, x, y, kBriefingGrid);
    }
  }
}

}  // namespace

BmpImage drawBriefingPicture(const BriefingPictureText& text) {
  BmpImage picture = briefingCanvas(text.sideColour);
  drawBriefingGrid(picture);
  // Covers the grid in the top 180 rows; the side-coloured rule takes the next four.
  demo::fillRect(picture, 0, 0, kBriefingPictureWidth, kBriefingBandHeight, kBriefingBand);
  demo::fillRect(picture, 0, kBriefingBandHeight, kBriefingPictureWidth, 4, kBriefingSide);

  const GlyphStyle heading{.scaleX = 6, .scaleY = 6, .edge = 2, .ink = kBriefingGold, .edgeColour = kBriefingEdge};
  stampText(picture, kBriefingMargin, 30, text.side, heading, 3);
  const GlyphStyle turn{.scaleX = 4, .scaleY = 4, .edge = 1, .ink = kBriefingInk, .edgeColour = kBriefingEdge};
  stampText(picture, kBriefingMargin, 112, text.turn.empty() ? "Turn Briefing" : text.turn, turn, 2);

  demo::fillRect(picture, kBriefingMargin, kBriefingPanelTop, kBriefingPanelWidth, kBriefingPanelHeight,
                 kBriefingPanel);
  demo::frameRect(picture, kBriefingMargin, kBriefingPanelTop, kBriefingPanelWidth, kBriefingPanelHeight, 3,
                  kBriefingSide);
  const GlyphStyle body{.scaleX = 3, .scaleY = 3, .edge = 1, .ink = kBriefingInk, .edgeColour = kBriefingEdge};
  int y = kBriefingPanelTop + 24;
  for (const std::string& line : text.lines) {
    stampText(picture, kBriefingMargin + 24, y, line, body, 2);
    // An empty line still moves down by the pitch and so leaves a gap. Nothing wraps or limits the
    // text: lines start at 260, 294 and so on, and a ninth would start at 532, with the panel
    // ending at row 535.
    y += kBriefingLinePitch;
  }
  return picture;
}

}  // namespace vostrel::kit::art
