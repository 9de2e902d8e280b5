#pragma once

#include <cstdint>

#include "game/counters/counter_sheet_cells.h"

namespace vostrel {

// The placement pointer shows the chosen asset: its 40 x 34 symbol, taken
// from the country's picture at `symbol`, goes into each of the pointer's
// eight frames in picture 1, under the frames' own outline.
void buildPlacementCursorFrames(int16_t country, SheetPoint symbol);

// The pointer's frames in picture 1, 41 pixels apart, in a middle and a lower
// row; each row lies under the outline of a whole row, which the picture
// keeps at (0, 294).
inline constexpr int32_t kPlacementCursorPicture = 1;
inline constexpr int32_t kPlacementCursorFrameCount = 8;
inline constexpr int32_t kPlacementCursorFrameStep = 41;
inline constexpr int32_t kPlacementCursorMiddleRowY = 80;
inline constexpr int32_t kPlacementCursorLowerRowY = 117;
inline constexpr SheetPoint kPlacementCursorRowOutline{0, 294};
inline constexpr int32_t kPlacementCursorRowOutlineWidth = 329;

}  // namespace vostrel
