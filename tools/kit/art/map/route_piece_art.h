#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The planned route's pieces: piece p (1 to 30, see drawRoutePiece) of
// colour group g (0 beyond reach, 1 reachable, 2 reachable but no place to
// stop, 3 the route's last hex) is a 30 x 32 cell at
// (((p - 1) div 5) x 30 + 180 g, ((p - 1) mod 5) x 32), drawn 4 pixels right
// of a hex's left corner. The rest is the colour key.
BmpImage drawRoutePieceSheet();

}  // namespace vostrel::kit::art
