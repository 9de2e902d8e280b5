#pragma once

#include <cstdint>

#include "loading/scenario_window.h"

namespace vostrel {

// The picture whose 38 x 32 cells draw the border along the scenario's edge.
inline constexpr int32_t kScenarioBorderPicture = 28;

// The border cell (0 to 17) for an outside hex whose inside neighbours are the
// directions set in `mask`; -1 when the mask has no cell.
int borderCellForMask(int mask);

// Darkens the hexes of `picture` (the big map or its overlay) that lie outside
// the scenario's play area and draws a border along its edge. With
// `useSavedBounds` the bounds are those the scenario had before it was
// windowed. Nothing when the scenario covers the whole map.
void shadeOutsideScenario(bool useSavedBounds, int32_t picture);

}  // namespace vostrel
