#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The cells of the strength overlays and of the bar over the stack panel in
// the panel parts picture (picture 48):
// - 36 x 16 label backgrounds in column 472: the work label at 632 (left
//   keyed, the overlay composes its label there), attack armoured (649) and
//   not (666), defence armoured (683) and not (700), and the defence labels
//   of entrenched stacks 34 lower (717, 734), with earth at their foot;
// - the shells of a ship's fire, 23 x 26 at (531, 441 + 27 k) with k + 1
//   dots for the hit number k + 1 (k 0 to 5);
// - the fire range icon (361, 566) 26 x 23.
void drawOverlayLabelCells(BmpImage& picture);

}  // namespace vostrel::kit::art
