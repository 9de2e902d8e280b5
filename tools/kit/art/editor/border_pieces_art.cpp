/*
 * Draws the sheet of scenario border pieces by trying each possible set of hexsides and asking
 * borderCellForMask which cell it belongs to. Cells that no mask leads to keep the colour key of
 * the blank sheet.
 */
#include "kit/art/editor/border_pieces_art.h"

#include "kit/demo_battle/demo_canvas.h"
#include "loading/outside_shading.h"

namespace vostrel::kit::art {

namespace {

constexpr int kBorderPieceWidth = 38;
constexpr int kBorderPieceHeight = 32;
constexpr int kBorderPiecesPerRow = 6;
constexpr int kBorderPieceCount = 18;
constexpr int kDirectionMasks = 64;
constexpr uint32_t kBorderEdge = 0xF0D040;
constexpr uint32_t kBorderRim = 0x382C10;

void drawBorderPiece(BmpImage& sheet, int piece, int mask) {
  // Piece 7, for example, is the second in the second row: x = 7 % 6 * 38 = 38, y = 7 / 6 * 32 =
  // 32.
  const int x = piece % kBorderPiecesPerRow * kBorderPieceWidth;
  const int y = piece / kBorderPiecesPerRow * kBorderPieceHeight;
  // The rims of all the piece's sides go down before any bright edge; in a single pass, the rim of
  // a later side could cover the edge of an earlier one where they meet.
  for (int direction = 0; direction < 6; ++direction) {
    if ((mask >> direction & 1) != 0) demo::drawHexEdge(sheet, x, y, direction, 4, kBorderRim);
  }
  for (int direction = 0; direction < 6; ++direction) {
    if ((mask >> direction & 1) != 0) demo::drawHexEdge(sheet, x, y, direction, 2, kBorderEdge);
  }
}

}  // namespace

BmpImage drawBorderPieces() {
  // Rounded up so that a part-filled last row still gets its space; 18 pieces give 23 / 6 = 3
  // rows.
  constexpr int kRows = (kBorderPieceCount + kBorderPiecesPerRow - 1) / kBorderPiecesPerRow;
  BmpImage sheet =
      demo::blankPicture(kBorderPiecesPerRow * kBorderPieceWidth, kRows * kBorderPieceHeight, demo::kColourKey);
  // The program's own lookup names each piece's mask, so the two cannot part.
  for (int mask = 1; mask < kDirectionMasks; ++mask) {
    // Bit d of the mask stands for direction d, so 1 to 63 are the non-empty sets; a negative
    // result means the set has no piece.
    const int piece = borderCellForMask(mask);
    if (piece >= 0) drawBorderPiece(sheet, piece, mask);
  }
  return sheet;
}

}  // namespace vostrel::kit::art
