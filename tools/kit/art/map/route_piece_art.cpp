/*
 * Builds a sheet of the 30 route-arrow pieces, repeated side by side in four colours. A group's
 * six columns stand for the entry sides and its five rows for the exits, matching how
 * drawRoutePiece splits the piece number.
 */
#include "kit/art/map/route_piece_art.h"

#include <array>

#include "kit/art/map/map_marker_art.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

constexpr int kCellWidth = 30;
constexpr int kCellHeight = 32;
constexpr int kGroupWidth = 180;
constexpr int kPiecesPerColumn = 5;
constexpr int kPieceCount = 30;
// The cell starts 4 pixels into the hex's box.
constexpr int kHexInset = 4;
constexpr std::array<uint32_t, 4> kGroupColours = {0xB03828, 0x30A030, 0xE0C020, 0x2850D0};

}  // namespace

BmpImage drawRoutePieceSheet() {
  BmpImage sheet = demo::blankPicture(kGroupWidth * static_cast<int>(kGroupColours.size()),
                                      kPiecesPerColumn * kCellHeight, demo::kColourKey);
  for (size_t group = 0; group < kGroupColours.size(); ++group) {
    for (int piece = 1; piece <= kPieceCount; ++piece) {
      // Piece 8 of group 1 lands at x = 7 / 5 x 30 + 180 = 210 and y = 7 % 5 x 32 = 64.
      const int x = (piece - 1) / kPiecesPerColumn * kCellWidth + static_cast<int>(group) * kGroupWidth;
      const int y = (piece - 1) % kPiecesPerColumn * kCellHeight;
      drawRoutePiece(sheet, x - kHexInset, y, piece, kGroupColours[group]);
    }
  }
  return sheet;
}

}  // namespace vostrel::kit::art
