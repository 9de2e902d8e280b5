#pragma once

#include <cstdint>

#include "game/counters/counter_sheet_cells.h"

namespace vostrel {

// The placement pointer shows the chosen asset: its 40 x 34 symbol, taken
// from the country's picture at `symbol`, goes into each of the pointer's
// eight frames in picture 1, under the frames' own outline.
void buildPlacementCursorFrames(int16_t country, SheetPoint symbol);

}  // namespace vostrel
