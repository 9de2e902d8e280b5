/*
 * Paints the sheet of button frames by walking a table of columns and a table of row looks, and
 * drawing one frame where each pair meets. The column gives the width and the marker, the row
 * gives the look. Plates take their depth from a bevel and then get their marker on top; the
 * overlay row takes a path of its own, with a rim and an empty socket. What no frame paints stays
 * colour key.
 */
#include "kit/art/buttons/button_frame_art.h"

#include <array>
#include <cstdlib>

#include "kit/art/art_colours.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

constexpr int kFramePictureWidth = 1018;
constexpr int kFramePictureHeight = 270;
constexpr int kFirstRowY = 1;
// The frame height plus one line of colour key. The sixth row starts at 1 + 5 x 45 = 226 and ends
// at 270, the height of the picture.
constexpr int kRowPitch = 45;
constexpr int kFrameHeight = 44;

// The lamp or diamond sits left of the caption, which starts 36 pixels in.
constexpr demo::Point kMarkerCentre{18, 22};
constexpr int kMarkerRadius = 7;
constexpr int kSocketWidth = 2;

constexpr uint32_t kGold = 0xE8C870;

enum class Marker { diamond, lampOff, lampOn };

struct FrameColumn {
  int x = 0;
  int width = 0;
  Marker marker = Marker::diamond;
};

// Each column starts one pixel past the end of the one before: 1 + 226 + 1 = 228, 228 + 311 + 1 =
// 540, 540 + 311 + 1 = 852. The last ends at 852 + 166 = 1018, the picture's width, so a changed
// width moves all that follows.
constexpr std::array<FrameColumn, 4> kColumns{{
    {1, 226, Marker::diamond},
    {228, 311, Marker::lampOff},
    {540, 311, Marker::lampOn},
    {852, 166, Marker::diamond},
}};

// In the order of the rows.
enum class Look { composition, hover, pressed, disabled, overlay, normal };
constexpr std::array<Look, 6> kRowLooks{Look::composition, Look::hover,   Look::pressed,
                                        Look::disabled,    Look::overlay, Look::normal};

// Holds no height, since all frames share kFrameHeight.
struct Frame {
  int x = 0;
  int y = 0;
  int width = 0;
};

struct Bevel {
  uint32_t face = 0;
  uint32_t upperLeft = 0;
  uint32_t lowerRight = 0;
};

constexpr Bevel kRaised{0x24303A, 0x5C6A76, 0x10161C};
constexpr Bevel kRaisedLit{0x2E4052, 0x8AA0B4, 0x141C24};
// The darker edge is at the upper left here, the reverse of the raised bevels.
constexpr Bevel kSunken{0x141A20, 0x080A0C, 0x4A5660};
// With one colour for face and edges, no edge shows and the plate lies flat.
constexpr Bevel kFlat{0x3A3A3A, 0x3A3A3A, 0x3A3A3A};

// A black outline around a face with two-pixel edges: light from the upper
// left makes a plate stand out, light from the lower right sinks it in.
void drawPlate(BmpImage& picture, const Frame& frame, const Bevel& bevel) {
  const int inner = frame.width - 2;
  const int innerHeight = kFrameHeight - 2;
  demo::frameRect(picture, frame.x, frame.y, frame.width, kFrameHeight, 1, demo::kBlack);
  demo::fillRect(picture, frame.x + 1, frame.y + 1, inner, innerHeight, bevel.face);
  demo::fillRect(picture, frame.x + 1, frame.y + 1, inner, 2, bevel.upperLeft);
  demo::fillRect(picture, frame.x + 1, frame.y + 1, 2, innerHeight, bevel.upperLeft);
  // Rows 41 and 42 of the frame, just inside the outline in row 43. The lower right edges are laid
  // last and take the corners they share with the upper left ones.
  demo::fillRect(picture, frame.x + 1, frame.y + kFrameHeight - 3, inner, 2, bevel.lowerRight);
  demo::fillRect(picture, frame.x + frame.width - 3, frame.y + 1, 2, innerHeight, bevel.lowerRight);
}

void drawDiamond(BmpImage& picture, demo::Point centre, uint32_t colour) {
  for (int dy = -kMarkerRadius; dy <= kMarkerRadius; ++dy) {
    // The rows narrow away from the centre: 15 pixels wide at dy 0, 13 at dy 1 and a single pixel
    // at dy 7.
    const int half = kMarkerRadius - std::abs(dy);
    demo::fillRect(picture, centre.x - half, centre.y + dy, 2 * half + 1, 1, colour);
  }
}

uint32_t markerColour(Marker marker, Look look) {
  // Tested before the marker, so that a disabled button shows the same grey whether its lamp is on
  // or off.
  if (look == Look::disabled) return 0x5A5A5A;
  uint32_t colour = kGold;
  if (marker == Marker::lampOff) colour = 0x6A2020;
  if (marker == Marker::lampOn) colour = 0x40E040;
  return look == Look::pressed ? demo::mixColours(colour, demo::kBlack, 30) : colour;
}

void drawMarker(BmpImage& picture, const Frame& frame, Marker marker, Look look) {
  const demo::Point centre{frame.x + kMarkerCentre.x, frame.y + kMarkerCentre.y};
  const uint32_t colour = markerColour(marker, look);
  if (marker == Marker::diamond) {
    drawDiamond(picture, centre, colour);
    return;
  }
  demo::fillDisc(picture, centre, kMarkerRadius, colour);
  // A glint so that the lamp reads as glass.
  demo::fillRect(picture, centre.x - 3, centre.y - 3, 2, 2, demo::mixColours(colour, demo::kWhite, 60));
}

// The rim the program lays crisp over the blended normal frame; the lamp's
// socket leaves the lamp itself to show through.
void drawOverlay(BmpImage& picture, const Frame& frame, Marker marker) {
  // Two single lines, black outside and brass inside; the area within them is not painted.
  demo::frameRect(picture, frame.x, frame.y, frame.width, kFrameHeight, 1, demo::kBlack);
  demo::frameRect(picture, frame.x + 1, frame.y + 1, frame.width - 2, kFrameHeight - 2, 1, kBrass);
  if (marker == Marker::diamond) return;
  const demo::Point centre{frame.x + kMarkerCentre.x, frame.y + kMarkerCentre.y};
  demo::fillDisc(picture, centre, kMarkerRadius + kSocketWidth, kBrass);
  // The brass disc has radius 9 and this one 7, which leaves a ring 2 pixels wide. The order
  // matters, as the brass would otherwise fill the hole.
  demo::fillDisc(picture, centre, kMarkerRadius, demo::kColourKey);
}

void drawFrame(BmpImage& picture, const Frame& frame, Marker marker, Look look) {
  switch (look) {
    // Returns at once, because the marker drawn below the switch would fill the socket that has to
    // stay open.
    case Look::overlay: drawOverlay(picture, frame, marker); return;
    case Look::hover:
      drawPlate(picture, frame, kRaisedLit);
      // The outline takes pixel 0 and the edge pixels 1 and 2, so the gold line at 4 leaves one
      // pixel of face between.
      demo::frameRect(picture, frame.x + 4, frame.y + 4, frame.width - 8, kFrameHeight - 8, 1, kGold);
      break;
    case Look::pressed: drawPlate(picture, frame, kSunken); break;
    case Look::disabled: drawPlate(picture, frame, kFlat); break;
    // The composition area gets the same plate and marker as the normal frame.
    case Look::composition:
    case Look::normal: drawPlate(picture, frame, kRaised); break;
  }
  drawMarker(picture, frame, marker, look);
}

}  // namespace

BmpImage drawButtonFramePicture() {
  // Starting from colour key gives the lines between the frames and the inside of the overlay
  // without painting them.
  BmpImage picture = demo::blankPicture(kFramePictureWidth, kFramePictureHeight, demo::kColourKey);
  for (const FrameColumn& column : kColumns) {
    for (size_t row = 0; row < kRowLooks.size(); ++row) {
      const Frame frame{column.x, kFirstRowY + static_cast<int>(row) * kRowPitch, column.width};
      drawFrame(picture, frame, column.marker, kRowLooks[row]);
    }
  }
  return picture;
}

}  // namespace vostrel::kit::art
