#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// Cells of the counter work picture (picture 17) for the top bar and the
// combat-stacks overlay:
// - the title strip (203, 292) 155 x 18, copied opaque under the scenario's name;
// - the editor's page strip (110, 1) 155 x 18, keyed round its rounded ends;
// - the strong point symbol (567, 157) 15 x 12, a walled square.
// The overlays' 40 x 34 work cell at (162, 156) is left keyed.
void drawTopBarCells(BmpImage& picture);

}  // namespace vostrel::kit::art
