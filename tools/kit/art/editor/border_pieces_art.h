#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// Picture 28, the scenario border pieces: 18 hex cells of 38 x 32, six a row,
// piece k at ((k mod 6) x 38, (k div 6) x 32). A piece is drawn on a hex
// outside the scenario whose neighbours inside it lie in the directions of
// the piece's mask (borderCellForMask), so it lines exactly those hexsides:
// a bright edge on the hexside with a dark rim toward the hex's centre, on
// the colour key. Pieces 13 to 16 have no mask and stay colour key.
BmpImage drawBorderPieces();

}  // namespace vostrel::kit::art
