#include "kit/art/screens/background_art.h"

#include "kit/art/map/landscape_art.h"
#include "kit/art/pixel_text.h"
#include "kit/art/screens/screen_size.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

constexpr uint32_t kPanelColour = 0x34402E;
// The screens that stand on the veiled landscape lay their fields and tables
// over the whole of it, so it carries no panel whose edges would cut across
// them, only a veil deep enough for their texts to read.
constexpr int kDeepVeilPercent = 70;
constexpr uint32_t kSteel = 0x2F363B;
// The head box of the column right of the map ends above the editor's list,
// which starts at y 208.
constexpr int kSideHeadBoxHeight = 196;
constexpr uint32_t kTitleGold = 0xE8C870;
constexpr uint32_t kTitleEdge = 0x201808;
constexpr std::string_view kName = "VOSTREL";

BmpImage landscape(int width, int height) {
  BmpImage picture = demo::blankPicture(width, height, demo::kBlack);
  drawHexLandscape(picture);
  return picture;
}

// The name with a drop shadow, centred on x.
void drawName(BmpImage& picture, int centreX, int y, int scale) {
  const int edge = scale / 4;
  const int gap = scale / 2;
  GlyphStyle shadow{.scaleX = scale, .scaleY = scale, .edge = edge, .ink = demo::kBlack, .edgeColour = demo::kBlack};
  stampCentredText(picture, centreX + edge * 2, y + edge * 2, kName, shadow, gap);
  const GlyphStyle face{.scaleX = scale, .scaleY = scale, .edge = edge, .ink = kTitleGold, .edgeColour = kTitleEdge};
  stampCentredText(picture, centreX, y, kName, face, gap);
}

void drawSubtitle(BmpImage& picture, int centreX, int y) {
  const GlyphStyle style{.scaleX = 2, .scaleY = 2, .ink = 0xF0E6C8, .edgeColour = kTitleEdge};
  stampCentredText(picture, centreX, y, "A WARGAME OF HEXES AND TURNS", style, 2);
}

// A raised box: lit top and left edges, shaded bottom and right edges.
void drawBevelBox(BmpImage& picture, int x, int y, int width, int height) {
  // A face a shade darker than the steel, for the grey of the pages' captions
  // and unused rows to read on it.
  demo::fillRect(picture, x, y, width, height, demo::mixColours(kSteel, demo::kBlack, 15));
  demo::fillRect(picture, x, y, width, 1, demo::mixColours(kSteel, demo::kWhite, 30));
  demo::fillRect(picture, x, y, 1, height, demo::mixColours(kSteel, demo::kWhite, 30));
  demo::fillRect(picture, x, y + height - 1, width, 1, demo::mixColours(kSteel, demo::kBlack, 50));
  demo::fillRect(picture, x + width - 1, y, 1, height, demo::mixColours(kSteel, demo::kBlack, 50));
}

}  // namespace

BmpImage drawWelcomeBackground() {
  BmpImage picture = landscape(kScreenWidth, kScreenHeight);
  // The start menu draws a game's description at (61, 30), 486 x 163, so the
  // name stands to the right of it, below the window buttons.
  constexpr int kLogoLeft = kWelcomeLogoBox.x;
  constexpr int kLogoCentre = kLogoLeft + kWelcomeLogoBox.width / 2;
  constexpr int kLogoTop = kWelcomeLogoBox.y;
  shadeRect(picture, kLogoLeft, kLogoTop, kWelcomeLogoBox.width, kWelcomeLogoBox.height, demo::kBlack, 50);
  drawName(picture, kLogoCentre, 40, 10);
  drawSubtitle(picture, kLogoCentre, 142);
  // The left panel reaches to the name's left edge so that it holds the
  // title's buttons and the start menu's list of battles (to x 546) whole:
  // a panel edge running through a line of the list would cut it. It rises to
  // the name's box, so that the start menu's description, whose box lets a
  // part of the picture under it show through, stands on the plain panel and
  // not on the bright hexes, which showed through it between its lines.
  drawPlainPanel(picture, 16, kLogoTop, kLogoLeft - 16, 744 - kLogoTop, kPanelColour);
  drawPlainPanel(picture, 782, 196, 226, 548, kPanelColour);
  return picture;
}

BmpImage drawPlainGround() {
  BmpImage picture = demo::blankPicture(kScreenWidth, kScreenHeight, kPlainGroundColour);
  drawPlainPanel(picture, 0, 0, kScreenWidth, kScreenHeight, kPlainGroundColour);
  return picture;
}

BmpImage drawGameBackground(int width, int height, int mapWidth, int mapHeight) {
  BmpImage picture = demo::blankPicture(width, height, kSteel);
  const int right = 1 + mapWidth;
  const int bottom = 1 + mapHeight;
  demo::frameRect(picture, 0, 0, right + 1, bottom + 1, 1, 0x7A8690);
  demo::fillRect(picture, 1, 1, mapWidth, mapHeight, 0x0E1216);
  // Right of the map: one box for the heading, the overview map and the
  // buttons beside it, and one for the editor's list and the game's panels
  // below, whose rows an edge between two boxes would cut. Below the map: one
  // box, as the editor's button bar writes its captions across the whole of it.
  const int sideWidth = width - right - 12;
  drawBevelBox(picture, right + 6, 6, sideWidth, kSideHeadBoxHeight);
  const int lowerSideTop = 6 + kSideHeadBoxHeight + 6;
  drawBevelBox(picture, right + 6, lowerSideTop, sideWidth, height - lowerSideTop - 6);
  drawBevelBox(picture, 6, bottom + 6, right - 12, height - bottom - 12);
  return picture;
}

BmpImage drawEmailBackground() {
  BmpImage picture = landscape(kScreenWidth, kScreenHeight);
  shadeRect(picture, 0, 0, kScreenWidth, kScreenHeight, 0x203050, 60);
  demo::frameRect(picture, 0, 0, kScreenWidth, kScreenHeight, 4, 0x101828);
  return picture;
}

BmpImage drawVeiledBackground(int width, int height) {
  BmpImage picture = landscape(width, height);
  shadeRect(picture, 0, 0, width, height, demo::kBlack, kDeepVeilPercent);
  return picture;
}

BmpImage drawCentredBackdrop(int width, int height) {
  BmpImage backdrop = demo::blankPicture(width, height, demo::kBlack);
  const BmpImage screen = drawVeiledBackground(kScreenWidth, kScreenHeight);
  const int left = (width - kScreenWidth) / 2;
  const int top = (height - kScreenHeight) / 2;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      demo::setPixel(backdrop, left + x, top + y,
                     screen.pixels[static_cast<size_t>(y) * static_cast<size_t>(kScreenWidth) + static_cast<size_t>(x)]);
    }
  }
  return backdrop;
}

BmpImage drawSplashPicture() {
  constexpr int kWidth = 407;
  constexpr int kHeight = 600;
  BmpImage picture = landscape(kWidth, kHeight);
  shadeRect(picture, 0, 0, kWidth, 150, demo::kBlack, 55);
  drawName(picture, kWidth / 2, 30, 8);
  const GlyphStyle style{.scaleX = 2, .scaleY = 2, .ink = 0xF0E6C8, .edgeColour = kTitleEdge};
  stampCentredText(picture, kWidth / 2, 112, "A WARGAME", style, 2);
  demo::frameRect(picture, 0, 0, kWidth, kHeight, 3, kTitleEdge);
  return picture;
}

}  // namespace vostrel::kit::art
