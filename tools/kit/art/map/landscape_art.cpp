/*
 * Covers a picture with a made-up hex map and offers two rectangle painters, one that tints what
 * is already there and one that draws a framed panel. The ground of a hex follows from its column
 * and row alone, so no map is stored. Hexes are painted column by column straight into the
 * caller's picture, over whatever it held.
 */
#include "kit/art/map/landscape_art.h"

#include <algorithm>
#include <array>

#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

// The values index kGroundColours, so both must keep the same order.
enum class Ground { Open, Fields, Woods, Hills, Town, River };

constexpr std::array<uint32_t, 6> kGroundColours = {0x7C9448, 0x98A456, 0x4C7434, 0x9E8C5E, 0xA89A86, 0x4A7CB0};
// Less than the 38-pixel width of a hex, so that neighbouring columns interlock.
constexpr int kHexStepX = 30;
constexpr int kHexStepY = 32;
constexpr int kEvenColumnDrop = 16;

// Swings 0, 1, 2, 3, 2, 1 columns to the right over six rows while drifting one column left every
// eight: row 9 gives 21 + 3 - 1 = 23.
int riverColumn(int row) { return 21 + (row % 6 < 3 ? row % 6 : 6 - row % 6) - row / 8; }

Ground groundAt(int column, int row) {
  // Tested before the roll, so that no other ground can break the river.
  if (column == riverColumn(row)) return Ground::River;
  const uint32_t roll = demo::scramble(column, row, 0) % 100;
  // The limits are running totals out of 100: 46 open, 20 fields, 18 woods, 11 hills and the last
  // 5 town.
  if (roll < 46) return Ground::Open;
  if (roll < 66) return Ground::Fields;
  if (roll < 84) return Ground::Woods;
  if (roll < 95) return Ground::Hills;
  return Ground::Town;
}

void drawGroundMarks(BmpImage& picture, int x, int y, Ground ground, uint32_t colour) {
  const uint32_t dark = demo::mixColours(colour, demo::kBlack, 35);
  switch (ground) {
    case Ground::Woods:
      for (const demo::Point tree : {demo::Point{13, 11}, demo::Point{24, 12}, demo::Point{18, 21}}) {
        demo::fillDisc(picture, {x + tree.x, y + tree.y}, 4, dark);
      }
      break;
    case Ground::Hills:
      demo::drawLine(picture, {x + 9, y + 20}, {x + 19, y + 10}, 2, dark);
      demo::drawLine(picture, {x + 19, y + 10}, {x + 29, y + 20}, 2, dark);
      break;
    case Ground::Town:
      demo::fillRect(picture, x + 11, y + 10, 7, 6, 0x804838);
      demo::fillRect(picture, x + 20, y + 15, 8, 7, 0x804838);
      break;
    // Open ground, fields and river show their colour alone.
    default:
      break;
  }
}

}  // namespace

void drawHexLandscape(BmpImage& picture) {
  // With the start at -1, the hexes overlap all the borders: a picture 300 wide gets columns -1 to
  // 11, at x -30 to 330.
  const int columns = picture.width / kHexStepX + 2;
  const int rows = picture.height / kHexStepY + 2;
  for (int column = -1; column < columns; ++column) {
    for (int row = -1; row < rows; ++row) {
      const int x = column * kHexStepX;
      // Comparing with 0 also works for column -1, whose remainder is -1, so it counts as odd and
      // is not dropped.
      const int y = row * kHexStepY + (column % 2 == 0 ? kEvenColumnDrop : 0);
      const Ground ground = groundAt(column, row);
      const uint32_t colour = kGroundColours[static_cast<size_t>(ground)];
      demo::fillHex(picture, x, y, colour);
      drawGroundMarks(picture, x, y, ground, colour);
      demo::outlineHex(picture, x, y, demo::mixColours(colour, demo::kBlack, 25));
    }
  }
}

// Clipped to the picture, so a rectangle partly outside is cut and one wholly outside, or empty,
// changes nothing. It mixes in place, so tinting the same area twice tints it further.
void shadeRect(BmpImage& picture, int x, int y, int width, int height, uint32_t colour, int percent) {
  for (int row = std::max(y, 0); row < std::min(y + height, picture.height); ++row) {
    for (int column = std::max(x, 0); column < std::min(x + width, picture.width); ++column) {
      uint32_t& pixel =
          picture.pixels[static_cast<size_t>(row) * static_cast<size_t>(picture.width) + static_cast<size_t>(column)];
      pixel = demo::mixColours(pixel, colour, percent);
    }
  }
}

void drawPlainPanel(BmpImage& picture, int x, int y, int width, int height, uint32_t colour) {
  constexpr int kFrame = 3;
  demo::frameRect(picture, x, y, width, height, kFrame, demo::mixColours(colour, demo::kBlack, 50));
  // The light lines lie inside the 3-pixel frame, along the top and left, and must follow it or be
  // painted over.
  demo::fillRect(picture, x + 1, y + 1, width - 2, 1, demo::mixColours(colour, demo::kWhite, 35));
  demo::fillRect(picture, x + 1, y + 1, 1, height - 2, demo::mixColours(colour, demo::kWhite, 35));
  // Needs more than 6 pixels in both directions to leave room for the panel's own colour.
  demo::fillRect(picture, x + kFrame, y + kFrame, width - 2 * kFrame, height - 2 * kFrame, colour);
}

}  // namespace vostrel::kit::art
