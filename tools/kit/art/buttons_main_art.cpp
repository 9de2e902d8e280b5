#include "kit/art/buttons_main_art.h"

#include <array>
#include <string>
#include <string_view>

#include "kit/art/landscape_art.h"
#include "kit/art/pixel_text.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

using demo::Point;

constexpr int kWidth = 964;
constexpr int kHeight = 672;
constexpr int kLooks = 4;

struct Face {
  int x;
  int y;
  int width;
  int height;
  std::string_view label;
};

// The faces of the screen's buttons and of the unit commands, with the short
// word each carries.
constexpr std::array<Face, 50> kFaces = {{
    {1, 1, 16, 14, "X"},       {1, 61, 16, 14, "_"},      {18, 1, 35, 35, "END"},    {148, 142, 33, 33, "BRF"},
    {815, 247, 27, 27, "ART"}, {843, 135, 27, 27, "HQ"},  {787, 247, 27, 27, "ARM"}, {871, 135, 27, 27, "INF"},
    {843, 247, 27, 27, "SUP"}, {731, 135, 27, 27, "ENG"}, {787, 135, 27, 27, "REC"}, {759, 135, 27, 27, "AIR"},
    {815, 135, 27, 27, "NAV"}, {899, 135, 27, 27, "MOT"}, {675, 135, 27, 27, "ALL"}, {933, 1, 26, 26, ">I"},
    {933, 109, 26, 26, ">A"},  {933, 217, 26, 26, ">H"},  {933, 433, 26, 26, ">S"},  {703, 252, 27, 27, "CLR"},
    {675, 252, 27, 27, "OK"},  {619, 252, 27, 27, "NXT"}, {845, 484, 27, 27, "FIR"}, {1, 416, 27, 27, "ATK"},
    {731, 252, 27, 27, "UND"}, {412, 141, 27, 27, ""},    {733, 484, 27, 27, "HID"}, {619, 370, 27, 27, ">>"},
    {876, 484, 27, 27, "PL2"}, {761, 484, 27, 27, "ELM"}, {29, 416, 27, 27, "INF"},  {57, 416, 27, 27, "DAT"},
    {169, 416, 27, 27, "RPL"}, {85, 416, 27, 27, "S/L"},  {113, 416, 27, 27, "VIC"}, {141, 416, 27, 27, "RES"},
    {197, 416, 27, 27, "SW8"}, {225, 416, 27, 27, "FND"}, {56, 1, 27, 27, "TRK"},    {84, 1, 27, 27, "TRN"},
    {112, 1, 27, 27, "SHP"},   {244, 1, 27, 27, "ARM"},   {272, 1, 27, 27, "INF"},   {300, 1, 27, 27, "DET"},
    {356, 1, 27, 27, "DIG"},   {328, 1, 27, 27, "HDG"},   {140, 1, 27, 27, "LND"},   {384, 1, 27, 27, "REL"},
    {496, 141, 27, 27, "PON"}, {591, 135, 27, 27, "EX"},
}};

// The rest of the unit commands.
constexpr std::array<Face, 7> kCommandFaces = {{
    {412, 1, 27, 27, "FRE"}, {647, 484, 27, 27, "WTH"}, {899, 247, 27, 27, ""},       {871, 247, 27, 27, ""},
    {600, 20, 27, 27, "UEX"}, {468, 29, 27, 27, ""},    {440, 141, 27, 27, "RFT"},
}};

struct Bevel {
  uint32_t face;
  uint32_t light;
  uint32_t shade;
  uint32_t ink;
};

// Normal, hovered, pressed, disabled.
constexpr std::array<Bevel, kLooks> kBevels = {{{0x5C6448, 0x9CA47C, 0x2A2E20, 0xF0E8C8},
                                                {0x747C58, 0xC4CC9C, 0x343828, 0xFFF8D8},
                                                {0x3C4230, 0x1C2016, 0x8C9470, 0xE8D890},
                                                {0x5A5A56, 0x7A7A76, 0x3A3A38, 0x8A8A86}}};

void drawFaceLook(BmpImage& picture, int x, int y, int width, int height, const Bevel& bevel,
                  std::string_view label) {
  demo::fillRect(picture, x, y, width, height, bevel.face);
  demo::fillRect(picture, x, y, width, 1, bevel.light);
  demo::fillRect(picture, x, y, 1, height, bevel.light);
  demo::fillRect(picture, x, y + height - 1, width, 1, bevel.shade);
  demo::fillRect(picture, x + width - 1, y, 1, height, bevel.shade);
  if (label.empty()) return;
  const GlyphStyle style{.edge = 0, .ink = bevel.ink};
  stampCentredText(picture, x + width / 2, y + (height - 7) / 2, label, style, 1);
}

void drawFace(BmpImage& picture, const Face& face, int looks) {
  for (int look = 0; look < looks; ++look) {
    drawFaceLook(picture, face.x, face.y + look * (face.height + 1), face.width, face.height,
                 kBevels[static_cast<size_t>(look % kLooks)], face.label);
  }
}

// The hexside buttons: hex faces with a red charge (blow), a spanner-like
// deck (repair) or boats (pontoon), hex-shaped on the colour key.
void drawHexFaces(BmpImage& picture) {
  constexpr int kHexPitch = 33;
  for (const int x : {657, 696, 735, 774, 813}) {
    for (int look = 0; look < kLooks; ++look) {
      const int y = 1 + kHexPitch * look;
      const Bevel& bevel = kBevels[static_cast<size_t>(look)];
      demo::fillHex(picture, x, y, bevel.face);
      demo::outlineHex(picture, x, y, bevel.shade);
      const Point centre{x + demo::kHexCentre.x, y + demo::kHexCentre.y};
      if (x == 657) {
        demo::fillDisc(picture, centre, 7, 0xD02818);
        demo::fillDisc(picture, centre, 3, 0xF8E020);
      } else if (x == 696) {
        demo::fillRect(picture, centre.x - 10, centre.y - 3, 21, 6, 0x8A8A86);
        demo::frameRect(picture, centre.x - 10, centre.y - 3, 21, 6, 1, 0x202020);
        demo::fillRect(picture, centre.x - 1, centre.y - 8, 3, 16, 0xF8E020);
      } else {
        for (const int boat : {-8, 0, 8}) demo::fillRect(picture, centre.x + boat - 3, centre.y - 2, 6, 5, 0x8C949A);
        demo::fillRect(picture, centre.x - 12, centre.y - 1, 24, 2, 0x303030);
      }
    }
  }
}

// The five turn rows of the turn faces in white, yellow, green, grey and red,
// from which the screen restores those faces before writing the turns on.
void drawTurnStrip(BmpImage& picture) {
  constexpr std::array<uint32_t, 5> kRowColours = {0xF0F0F0, 0xF0E040, 0x40B040, 0x909090, 0xD04030};
  for (int row = 0; row < 5; ++row) {
    const int y = 158 + 28 * row;
    drawFaceLook(picture, 534, y, 26, 27, kBevels[0], "");
    demo::fillRect(picture, 538, y + 4, 18, 4, kRowColours[static_cast<size_t>(row)]);
  }
}

void drawBackgrounds(BmpImage& picture) {
  drawPlainPanel(picture, 1, 147, 145, 139, 0x4A5038);
  // The side bar is laid over the e-mail game's icon and the hot-seat words
  // written before it, and lets them show through here.
  demo::fillRect(picture, 3, 258, 26, 9, demo::kColourKey);
  demo::fillRect(picture, 1, 267, 145, 19, demo::kColourKey);
  demo::fillRect(picture, 5, 161, 135, 16, 0xE8E0C0);  // the country's label
  drawPlainPanel(picture, 1, 528, 440, 142, 0x4A5038);
  drawPlainPanel(picture, 255, 385, 227, 142, 0x4A5038);
}

void drawTabs(BmpImage& picture) {
  drawFaceLook(picture, 445, 603, 33, 33, kBevels[0], "REI");
  drawFaceLook(picture, 445, 637, 33, 33, kBevels[1], "REI");
  drawFaceLook(picture, 687, 603, 33, 33, kBevels[0], "TRN");
  drawFaceLook(picture, 687, 637, 33, 33, kBevels[1], "TRN");
  for (int frame = 0; frame < 6; ++frame) {
    const int x = 481 + 34 * frame;
    for (const int y : {603, 637}) {
      drawFaceLook(picture, x, y, 33, 33, kBevels[static_cast<size_t>(y == 603 ? 0 : 1)], "REI");
      demo::fillDisc(picture, {x + 16, y + 26}, 1 + frame % 3, 0xF8E020);
    }
  }
}

// The e-mail game marks (secure and open), the action indicator's icons and
// the icon the screen copies into the first of them.
void drawIcons(BmpImage& picture) {
  drawFaceLook(picture, 1, 307, 26, 28, kBevels[0], "SEC");
  drawFaceLook(picture, 28, 307, 26, 28, kBevels[0], "@");
  for (int action = 0; action < 14; ++action) {
    drawFaceLook(picture, 214, 28 * action + 1, 27, 27, kBevels[2], action == 0 ? "" : std::to_string(action));
  }
  drawFaceLook(picture, 424, 454, 27, 27, kBevels[2], "-");
}

}  // namespace

BmpImage drawButtonsMainPicture() {
  BmpImage picture = demo::blankPicture(kWidth, kHeight, demo::kColourKey);
  drawBackgrounds(picture);
  for (const Face& face : kFaces) drawFace(picture, face, kLooks);
  for (const Face& face : kCommandFaces) drawFace(picture, face, kLooks);
  drawFace(picture, {440, 1, 26, 27, ""}, 5);
  drawTurnStrip(picture);
  // The next-country button: its three looks, and a clean copy below from
  // which the screen restores them before drawing the country's flag in.
  drawFace(picture, {170, 1, 30, 18, ""}, 3);
  drawFace(picture, {170, 79, 30, 18, ""}, 3);
  drawHexFaces(picture);
  drawTabs(picture);
  drawIcons(picture);
  return picture;
}

}  // namespace vostrel::kit::art
