#include "kit/art/buttons/buttons_main_art.h"

#include <array>
#include <string>

#include "kit/art/art_colours.h"
#include "kit/art/buttons/button_face_art.h"
#include "kit/art/buttons/command_face_art.h"
#include "kit/art/map/landscape_art.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

using demo::Point;

// Wide enough for the hexes in which the unit finder tints its counters
// (927 + 38).
constexpr int kMainButtonsWidth = 965;
constexpr int kMainButtonsHeight = 672;

// The faces of the screen's buttons, with the short word each carries.
constexpr std::array<ButtonFace, 38> kMainButtonFaces = {{
    {1, 1, 16, 14, "X"},       {1, 61, 16, 14, "_"},      {18, 1, 35, 35, "END"},    {148, 142, 33, 33, "BRF"},
    {815, 247, 27, 27, "ART"}, {843, 135, 27, 27, "HQ"},  {787, 247, 27, 27, "ARM"}, {871, 135, 27, 27, "INF"},
    {843, 247, 27, 27, "SUP"}, {731, 135, 27, 27, "ENG"}, {787, 135, 27, 27, "REC"}, {759, 135, 27, 27, "AIR"},
    {815, 135, 27, 27, "NAV"}, {899, 135, 27, 27, "MOT"}, {675, 135, 27, 27, "ALL"}, {933, 1, 26, 26, ">C"},
    {933, 109, 26, 26, ">S"},  {933, 217, 26, 26, ">A"},  {933, 433, 26, 26, ">H"},  {703, 252, 27, 27, "CLR"},
    {675, 252, 27, 27, "OK"},  {619, 252, 27, 27, "NXT"}, {845, 484, 27, 27, "FIR"}, {1, 416, 27, 27, "ATK"},
    {731, 252, 27, 27, "UND"}, {412, 141, 27, 27, ""},    {733, 484, 27, 27, "HID"}, {619, 370, 27, 27, ">>"},
    {876, 484, 27, 27, "PL2"}, {761, 484, 27, 27, "ELM"}, {29, 416, 27, 27, "INF"},  {57, 416, 27, 27, "DAT"},
    {169, 416, 27, 27, "RPL"}, {85, 416, 27, 27, "S/L"},  {113, 416, 27, 27, "VIC"}, {141, 416, 27, 27, "RES"},
    {197, 416, 27, 27, "SW8"}, {225, 416, 27, 27, "FND"},
}};

// The hexside buttons: hex faces with a red charge (blow), a spanner-like
// deck (repair) or boats (pontoon), hex-shaped on the colour key.
void drawHexFaces(BmpImage& picture) {
  constexpr int kHexPitch = 33;
  for (const int x : {657, 696, 735, 774, 813}) {
    for (int look = 0; look < kButtonLooks; ++look) {
      const int y = 1 + kHexPitch * look;
      const ButtonBevel& bevel = kButtonBevels[static_cast<size_t>(look)];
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
    drawButtonFaceLook(picture, 534, y, 26, 27, kButtonBevels[0], "");
    demo::fillRect(picture, 538, y + 4, 18, 4, kRowColours[static_cast<size_t>(row)]);
  }
}

void drawBackgrounds(BmpImage& picture) {
  drawPlainPanel(picture, 1, 147, 145, 139, 0x4A5038);
  // The side bar is laid over the e-mail game's icon and the hot-seat words
  // written before it, and lets them show through here.
  demo::fillRect(picture, 3, 258, 26, 9, demo::kColourKey);
  demo::fillRect(picture, 1, 267, 145, 19, demo::kColourKey);
  demo::fillRect(picture, 5, 161, 135, 16, kLabelTan);  // the country's label
  drawPlainPanel(picture, 1, 528, 440, 142, 0x4A5038);
  drawPlainPanel(picture, 255, 385, 227, 142, 0x4A5038);
  // The hex view's frame, laid over the close-up with its window keyed.
  drawPlainPanel(picture, 302, 271, 113, 113, 0x4A5038);
  demo::frameRect(picture, 302 + 6, 271 + 7, 101, 101, 2, 0x202020);
  demo::fillRect(picture, 302 + 8, 271 + 9, 97, 97, demo::kColourKey);
}

void drawTabs(BmpImage& picture) {
  drawButtonFaceLook(picture, 445, 603, 33, 33, kButtonBevels[0], "REI");
  drawButtonFaceLook(picture, 445, 637, 33, 33, kButtonBevels[1], "REI");
  drawButtonFaceLook(picture, 687, 603, 33, 33, kButtonBevels[0], "TRN");
  drawButtonFaceLook(picture, 687, 637, 33, 33, kButtonBevels[1], "TRN");
  for (int frame = 0; frame < 6; ++frame) {
    const int x = 481 + 34 * frame;
    for (const int y : {603, 637}) {
      drawButtonFaceLook(picture, x, y, 33, 33, kButtonBevels[static_cast<size_t>(y == 603 ? 0 : 1)], "REI");
      demo::fillDisc(picture, {x + 16, y + 26}, 1 + frame % 3, 0xF8E020);
    }
  }
}

// The e-mail game marks (secure and open), the action indicator's icons and
// the icon the screen copies into the first of them.
void drawIcons(BmpImage& picture) {
  drawButtonFaceLook(picture, 1, 307, 26, 28, kButtonBevels[0], "SEC");
  drawButtonFaceLook(picture, 28, 307, 26, 28, kButtonBevels[0], "@");
  for (int action = 0; action < 14; ++action) {
    drawButtonFaceLook(picture, 214, 28 * action + 1, 27, 27, kButtonBevels[2], action == 0 ? "" : std::to_string(action));
  }
  // Outside the hex view panel's face, which the screen lays down whole.
  drawButtonFaceLook(picture, 560, 1, 27, 27, kButtonBevels[2], "-");
}

}  // namespace

BmpImage drawButtonsMainPicture() {
  BmpImage picture = demo::blankPicture(kMainButtonsWidth, kMainButtonsHeight, demo::kColourKey);
  drawBackgrounds(picture);
  for (const ButtonFace& face : kMainButtonFaces) drawButtonFace(picture, face);
  drawCommandFaces(picture);
  drawButtonFace(picture, {440, 1, 26, 27, ""}, 5);
  drawTurnStrip(picture);
  // The next-country button: its three looks, and a clean copy below from
  // which the screen restores them before drawing the country's flag in.
  drawButtonFace(picture, {170, 1, 30, 18, ""}, 3);
  drawButtonFace(picture, {170, 79, 30, 18, ""}, 3);
  drawHexFaces(picture);
  drawTabs(picture);
  drawIcons(picture);
  return picture;
}

}  // namespace vostrel::kit::art
