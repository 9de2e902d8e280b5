/*
 * Paints pointer shapes from text rows, rectangles, lines and discs, adds the frames of an
 * animated hex outline, and fills cursor records that refer to the picture. The drawing and the
 * records are tied together only by layout: both put shape frame k at x = 25 k, so the shape table
 * and the drawing calls must keep the same order. Painters write only the points of their shape
 * and rely on the blank picture for the colour key around it. The hex outline's frames get no
 * record here.
 */
#include "kit/art/cursor_art.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "gfx/drawing/hex_mask.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

constexpr int kFrameSide = 24;
// One spare column separates the frames, which therefore start at x 0, 25, 50 and 75.
constexpr int kFrameStep = kFrameSide + 1;

// 'X' black, 'o' white, anything else the colour key.
constexpr std::array<std::string_view, 19> kArrow = {
    "X",          "XX",          "XoX",         "XooX",        "XoooX",    "XooooX",   "XoooooX",
    "XooooooX",   "XoooooooX",   "XooooooooX",  "XoooooooooX", "XooooooXXXX", "XoooXooX", "XooXXooX",
    "XoX..XooX",  "XX...XooX",   "X.....XooX",  "......XooX",  ".......XX",
};

constexpr std::array<std::string_view, 18> kHand = {
    ".....XX",          "....XooX",         "....XooX",         "....XooX",         "....XooXXX",
    "....XooXooXXX",    "....XooXooXooXX",  ".XX.XooXooXooXoX", "XooXXooooooooXoX", "XoooXooooooooooX",
    ".XooXooooooooooX", "..XoooooooooooX",  "..XoooooooooooX",  "...XoooooooooX",   "...XoooooooooX",
    "....XoooooooX",    "....XoooooooX",    "....XXXXXXXXX",
};

// The number counts from 1 and fixes the record's index; the hot spot is measured from the frame's
// top-left corner and has to match the drawn shape, as the hand's (5, 0) matches its fingertip.
struct Shape {
  std::string_view name;
  int32_t number = 0;
  int32_t hotX = 0;
  int32_t hotY = 0;
};

// In frame order: frame k lies at (k x kFrameStep, 0).
constexpr std::array<Shape, 4> kShapes = {{{"Arrow", 1, 0, 0}, {"Hand", 2, 5, 0}, {"Cross", 13, 11, 11}, {"Magnifier", 25, 9, 9}}};

void drawRows(BmpImage& picture, int left, const auto& rows) {
  for (size_t y = 0; y < rows.size(); ++y) {
    // Rows may differ in length; points past a row's end are not touched and stay colour key.
    for (size_t x = 0; x < rows[y].size(); ++x) {
      const char mark = rows[y][x];
      if (mark == 'X' || mark == 'o') {
        demo::setPixel(picture, left + static_cast<int>(x), static_cast<int>(y),
                       mark == 'X' ? demo::kBlack : demo::kWhite);
      }
    }
  }
}

// White bars edged in black with a gap round the centre, which is marked by a dot.
void drawCrossHair(BmpImage& picture, int left) {
  constexpr int kCentre = 11;
  // The two passes start at 0 and 15, so the black bars cover 0 to 7 and 15 to 22, mirrored about
  // 11. The white cores are one pixel shorter at each end, 1 to 6 and 16 to 21, which leaves the
  // black edge all round.
  for (const int from : {0, kCentre + 4}) {
    demo::fillRect(picture, left + kCentre - 1, from, 3, kCentre - 3, demo::kBlack);
    demo::fillRect(picture, left + kCentre, from + 1, 1, kCentre - 5, demo::kWhite);
    demo::fillRect(picture, left + from, kCentre - 1, kCentre - 3, 3, demo::kBlack);
    demo::fillRect(picture, left + from + 1, kCentre, kCentre - 5, 1, demo::kWhite);
  }
  demo::fillRect(picture, left + kCentre - 1, kCentre - 1, 3, 3, demo::kBlack);
  demo::setPixel(picture, left + kCentre, kCentre, demo::kWhite);
}

// A glass ring with a handle to the lower right; the hot spot is the glass's centre.
void drawMagnifier(BmpImage& picture, int left) {
  const demo::Point centre{left + 9, 9};
  // The handle comes first so that the glass covers its upper end. The discs then go from large to
  // small, each leaving a ring of the one before it: black rim, white band, black line, pale
  // glass.
  demo::drawLine(picture, {left + 15, 15}, {left + 21, 21}, 4, demo::kBlack);
  demo::drawLine(picture, {left + 15, 15}, {left + 20, 20}, 2, 0x8A5A2A);
  demo::fillDisc(picture, centre, 9, demo::kBlack);
  demo::fillDisc(picture, centre, 8, demo::kWhite);
  demo::fillDisc(picture, centre, 6, demo::kBlack);
  demo::fillDisc(picture, centre, 5, 0xB8D8F0);
}

constexpr int kHexCursorFrames = 8;
constexpr int kHexCursorStep = 41;
constexpr int kHexCursorX = 2;
constexpr int kHexCursorY = 296;
// The last hex frame sets the width, 2 + 41 x 7 + 38 = 327, which also leaves ample room for the
// row of pointer shapes above.
constexpr int kPictureWidth = kHexCursorX + kHexCursorStep * (kHexCursorFrames - 1) + kHexBoxWidth;
constexpr int kPictureHeight = kHexCursorY + kHexBoxHeight;

// The outer two pixels of the hex, in dashes of black and yellow that march
// along the outline as the frames follow each other.
void drawHexCursorFrame(BmpImage& picture, int frame) {
  const int left = kHexCursorX + kHexCursorStep * frame;
  for (int y = 0; y < kHexBoxHeight; ++y) {
    for (int x = 0; x < kHexBoxWidth; ++x) {
      if (!demo::insideHex(x, y)) continue;
      bool nearEdge = false;
      for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
          // A point is near the edge when some point at most two steps away, counted across plus
          // down, is outside the hex. The test also asks about points beyond the box, from -2 on.
          if (std::abs(dx) + std::abs(dy) <= 2 && !demo::insideHex(x + dx, y + dy)) nearEdge = true;
        }
      }
      if (!nearEdge) continue;
      // Dashes are 8 long and repeat every 16, and each frame shifts them by 2, so eight frames
      // make 16 and the last leads back into the first without a jump.
      const bool dash = (x + y + 2 * frame) / 8 % 2 == 0;
      demo::setPixel(picture, left + x, kHexCursorY + y, dash ? 0xF8E020 : demo::kBlack);
    }
  }
}

}  // namespace

BmpImage drawCursorPicture() {
  BmpImage picture = demo::blankPicture(kPictureWidth, kPictureHeight, demo::kColourKey);
  for (int frame = 0; frame < kHexCursorFrames; ++frame) drawHexCursorFrame(picture, frame);
  drawRows(picture, 0, kArrow);
  drawRows(picture, kFrameStep, kHand);
  drawCrossHair(picture, 2 * kFrameStep);
  drawMagnifier(picture, 3 * kFrameStep);
  return picture;
}

std::vector<CursorDefinition> cursorDefinitions(int32_t picture) {
  // The table's last entry must hold the highest number, as it sets the vector's size; 25 gives
  // indices 0 to 24. A larger number earlier in the table would index past the end.
  std::vector<CursorDefinition> cursors(static_cast<size_t>(kShapes.back().number));
  for (size_t frame = 0; frame < kShapes.size(); ++frame) {
    const Shape& shape = kShapes[frame];
    CursorDefinition& cursor = cursors[static_cast<size_t>(shape.number - 1)];
    cursor.name = shape.name;
    cursor.picture = picture;
    cursor.frameWidth = kFrameSide;
    cursor.frameHeight = kFrameSide;
    cursor.frameCount = 1;
    cursor.hotSpotX = shape.hotX;
    cursor.hotSpotY = shape.hotY;
    cursor.frames[0] = {static_cast<int32_t>(frame) * kFrameStep, 0, 0};
  }
  return cursors;
}

}  // namespace vostrel::kit::art
