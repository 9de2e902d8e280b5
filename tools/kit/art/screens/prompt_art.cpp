#include "kit/art/screens/prompt_art.h"

#include "kit/art/map/landscape_art.h"
#include "kit/art/pixel_text.h"
#include "kit/art/screens/screen_size.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

constexpr int kPromptWidth = 619;
constexpr int kPromptHeight = 298;
constexpr uint32_t kPromptFace = 0x6A7458;
constexpr uint32_t kRivet = 0xB89A58;
// The lines are black letters edged in olive, or in grey for a heading; the
// edge is most of a letter's pixels and is what the eye reads, so the field
// is dark enough for both edges to stand out at 3 to 1 or better.
constexpr int kFieldDarkPercent = 55;

// The lines are drawn from 20 to 170 below the top edge.
struct Field {
  int x = 14;
  int y = 12;
  int width = kPromptWidth - 28;
  int height = 196;
};

void drawSunkenField(BmpImage& picture, const Field& field) {
  const uint32_t shade = demo::mixColours(kPromptFace, demo::kBlack, 75);
  const uint32_t light = demo::mixColours(kPromptFace, demo::kWhite, 30);
  demo::fillRect(picture, field.x, field.y, field.width, field.height,
                 demo::mixColours(kPromptFace, demo::kBlack, kFieldDarkPercent));
  demo::fillRect(picture, field.x, field.y, field.width, 2, shade);
  demo::fillRect(picture, field.x, field.y, 2, field.height, shade);
  demo::fillRect(picture, field.x, field.y + field.height - 1, field.width, 1, light);
  demo::fillRect(picture, field.x + field.width - 1, field.y, 1, field.height, light);
}

constexpr int kBandTop = 250;
constexpr int kBandHeight = 260;

}  // namespace

BmpImage drawPromptBackground() {
  BmpImage picture = demo::blankPicture(kPromptWidth, kPromptHeight, kPromptFace);
  drawPlainPanel(picture, 0, 0, kPromptWidth, kPromptHeight, kPromptFace);
  drawSunkenField(picture, Field{});
  for (const demo::Point rivet : {demo::Point{8, 8}, demo::Point{kPromptWidth - 9, 8},
                                  demo::Point{8, kPromptHeight - 9}, demo::Point{kPromptWidth - 9, kPromptHeight - 9}}) {
    demo::fillDisc(picture, rivet, 2, kRivet);
  }
  return picture;
}

BmpImage drawExitPicture() {
  BmpImage picture = demo::blankPicture(kScreenWidth, kScreenHeight, demo::kBlack);
  drawHexLandscape(picture);
  shadeRect(picture, 0, 0, kScreenWidth, kScreenHeight, 0x1A1030, 55);
  shadeRect(picture, 0, kBandTop, kScreenWidth, kBandHeight, demo::kBlack, 45);
  const GlyphStyle name{.scaleX = 14, .scaleY = 14, .edge = 3, .ink = 0xE8C870, .edgeColour = 0x201808};
  stampCentredText(picture, kScreenWidth / 2, kBandTop + 40, "VOSTREL", name, 7);
  const GlyphStyle farewell{.scaleX = 3, .scaleY = 3, .ink = 0xF0E6C8, .edgeColour = 0x201808};
  stampCentredText(picture, kScreenWidth / 2, kBandTop + 180, "UNTIL THE NEXT CAMPAIGN", farewell, 3);
  return picture;
}

}  // namespace vostrel::kit::art
