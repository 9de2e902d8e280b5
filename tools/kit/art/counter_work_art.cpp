/*
 * Builds one sheet by running four independent painters over a blank colour-key picture. Each
 * writes only to its own fixed region, so their order does not matter and whatever they leave
 * alone stays colour key. The places are constants, so a reader of the sheet has to use the same
 * numbers; the mask cell's corner and the pip colours come from the header, the others are private
 * here.
 */
#include "kit/art/counter_work_art.h"

#include "gfx/drawing/hex_mask.h"
#include "kit/art/movement_icon_art.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

constexpr uint32_t kNorthWestOwner = 0x00FF00;
constexpr uint32_t kSouthWestOwner = 0xFF0000;
constexpr uint32_t kOwnHex = 0xFFFFFF;

constexpr int kPipX = 397;
constexpr int kPipStep = 7;
constexpr int kPipWidth = 6;
constexpr int kPipHeight = 4;

constexpr int kBoxWidth = 19;
constexpr int kBoxHeight = 18;
constexpr int kBoxRow = 422;
constexpr int kReachableBoxX = 494;
constexpr int kBeyondReachBoxX = 514;
constexpr int kAnimationBoxX = 534;
constexpr int kEndMarkX = 513;
constexpr int kEndMarkY = 402;

constexpr int kIconX = 173;
constexpr int kIconY = 193;
constexpr int kIconStep = 17;
constexpr uint32_t kIconColour = 0x208020;

// Left of the hex outline a point belongs to the upper or lower left neighbour.
void drawHexMaskCell(BmpImage& picture) {
  for (int y = 0; y < kHexBoxHeight; ++y) {
    // The mask row's skip is the number of points left of the hex outline. In a box 32 high, rows
    // 0 to 15 give those points to the upper neighbour and rows 16 to 31 to the lower one.
    const int inset = hexMask[static_cast<size_t>(y)].skip;
    for (int x = 0; x < 30; ++x) {
      const uint32_t owner = x >= inset ? kOwnHex : y < kHexBoxHeight / 2 ? kNorthWestOwner : kSouthWestOwner;
      demo::setPixel(picture, kHexMaskCellX + x, kHexMaskCellY + y, owner);
    }
  }
}

void drawStatusPips(BmpImage& picture) {
  for (size_t pip = 0; pip < kStatusPipColours.size(); ++pip) {
    // The step is one more than the width, which leaves a colour-key column between pips: pip 0
    // covers x 397 to 402 and pip 6 starts at 397 + 7 x 6 = 439.
    const int x = kPipX + kPipStep * static_cast<int>(pip);
    demo::fillRect(picture, x, 1, kPipWidth, kPipHeight, kStatusPipColours[pip]);
  }
}

// The boxes under the points left at a route's end: olive when the hex is
// reached, red when it is not, grey while the move is shown; and the end mark,
// a chequered flag.
void drawRouteBoxes(BmpImage& picture) {
  const struct {
    int x;
    uint32_t colour;
  } boxes[] = {{kReachableBoxX, 0xE8E4B0}, {kBeyondReachBoxX, 0xE07060}, {kAnimationBoxX, 0xB0B0B0}};
  for (const auto& box : boxes) {
    demo::fillRect(picture, box.x, kBoxRow, kBoxWidth, kBoxHeight, box.colour);
    demo::frameRect(picture, box.x, kBoxRow, kBoxWidth, kBoxHeight, 1, demo::kBlack);
  }
  // The pole stands at x 516 and 517, directly left of the cloth, which starts at x 518.
  demo::fillRect(picture, kEndMarkX + 3, kEndMarkY + 1, 2, 16, demo::kBlack);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) {
      const uint32_t colour = (row + column) % 2 == 0 ? demo::kBlack : demo::kWhite;
      demo::fillRect(picture, kEndMarkX + 5 + 3 * column, kEndMarkY + 1 + 3 * row, 3, 3, colour);
    }
  }
  // The frame lies on the outer pixels of the 4 x 3 squares of 3 pixels, so it has to follow them;
  // it closes the white squares at the rim.
  demo::frameRect(picture, kEndMarkX + 5, kEndMarkY + 1, 12, 9, 1, demo::kBlack);
}

void drawFallbackIcons(BmpImage& picture) {
  for (int row = 0; row <= 8; ++row) {
    // Row 7 gets no icon but keeps its place, so row 8 still lies at 193 + 17 x 8 = 329 and a row
    // number gives its position directly.
    if (row == 7) continue;
    drawMovementIcon(picture, kIconX, kIconY + kIconStep * row, row, kIconColour);
  }
}

}  // namespace

BmpImage drawCounterWorkPicture() {
  BmpImage picture = demo::blankPicture(kCounterWorkWidth, kCounterWorkHeight, demo::kColourKey);
  drawHexMaskCell(picture);
  drawStatusPips(picture);
  drawRouteBoxes(picture);
  drawFallbackIcons(picture);
  return picture;
}

}  // namespace vostrel::kit::art
