/*
 * Paints a turn briefing's picture from the side's colour, darkened in several shares, and the
 * texts handed in. It is built from back to front: field, hex grid, heading band with its strip,
 * the two headings, the panel and last the panel's lines. Each layer covers what lies under it, so
 * the order of the calls matters.
 */
#include "kit/art/briefing_picture_art.h"

#include "kit/art/pixel_text.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

// The map's hex box tiled as on the map: columns 30 apart, rows 32, even
// columns half a hex lower.
constexpr int kBriefingHexPitchX = 30;
constexpr int kBriefingHexPitchY = 32;
constexpr int kBriefingMargin = 40;
constexpr int kBriefingPanelTop = 236;
constexpr int kBriefingPanelWidth = 720;
constexpr int kBriefingPanelHeight = 300;
constexpr int kBriefingLinePitch = 34;
constexpr uint32_t kBriefingInk = 0xF0E6C8;
constexpr uint32_t kBriefingEdge = 0x101010;
constexpr uint32_t kBriefingGold = 0xE8C870;

// Begins one column left of the picture and one hex above it, so that hexes cut by those edges are
// drawn too. Column -1 starts at x -30, y -32, and column 0 at x 0, y -16.
void drawBriefingGrid(BmpImage& picture, uint32_t lines) {
  for (int column = -1; column * kBriefingHexPitchX < picture.width; ++column) {
    const int x = column * kBriefingHexPitchX;
    // In C++ -1 % 2 is -1 and not 0, so column -1 is rightly treated as odd.
    const int dy = column % 2 == 0 ? kBriefingHexPitchY / 2 : 0;
    for (int y = dy - kBriefingHexPitchY; y < picture.height; y += kBriefingHexPitchY) {
      demo::outlineHex(picture, x, y, lines);
    }
  }
}

void drawBriefingPanel(BmpImage& picture, uint32_t face, uint32_t rim) {
  demo::fillRect(picture, kBriefingMargin, kBriefingPanelTop, kBriefingPanelWidth, kBriefingPanelHeight, face);
  demo::frameRect(picture, kBriefingMargin, kBriefingPanelTop, kBriefingPanelWidth, kBriefingPanelHeight, 3, rim);
}

}  // namespace

BmpImage drawBriefingPicture(const BriefingPictureText& text) {
  const uint32_t field = demo::mixColours(text.sideColour, demo::kBlack, 70);
  BmpImage picture = demo::blankPicture(kBriefingPictureWidth, kBriefingPictureHeight, field);
  drawBriefingGrid(picture, demo::mixColours(text.sideColour, demo::kBlack, 55));
  // The band hides the grid behind the headings, which start at y 30 and 112; the strip under it
  // ends at 184, well above the panel at 236.
  demo::fillRect(picture, 0, 0, kBriefingPictureWidth, 180, demo::mixColours(text.sideColour, demo::kBlack, 82));
  demo::fillRect(picture, 0, 180, kBriefingPictureWidth, 4, text.sideColour);

  const GlyphStyle heading{.scaleX = 6, .scaleY = 6, .edge = 2, .ink = kBriefingGold, .edgeColour = kBriefingEdge};
  stampText(picture, kBriefingMargin, 30, text.side, heading, 3);
  const GlyphStyle turn{.scaleX = 4, .scaleY = 4, .edge = 1, .ink = kBriefingInk, .edgeColour = kBriefingEdge};
  stampText(picture, kBriefingMargin, 112, text.turn.empty() ? "Turn Briefing" : text.turn, turn, 2);

  drawBriefingPanel(picture, demo::mixColours(text.sideColour, demo::kBlack, 85), text.sideColour);
  const GlyphStyle body{.scaleX = 3, .scaleY = 3, .edge = 1, .ink = kBriefingInk, .edgeColour = kBriefingEdge};
  // The first line starts at 260 and the eighth at 498. A ninth would start at 532, where the
  // panel's lower rim begins at 533, so eight lines is the most that fit.
  int y = kBriefingPanelTop + 24;
  for (const std::string& line : text.lines) {
    stampText(picture, kBriefingMargin + 24, y, line, body, 2);
    y += kBriefingLinePitch;
  }
  return picture;
}

}  // namespace vostrel::kit::art
