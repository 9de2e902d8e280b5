#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The unit/formation panel's cells in the panel parts picture (picture 48):
// - the panel's background (1, 441) 203 x 73, with the member row's band;
// - the area-slot faces, 25 x 24 in column 496: active (206), the current
//   slot (231), over (256), not begun (281), and each again 100 lower with
//   the ring of the selected slot;
// - the 25 x 24 hover frame of a slot (468, 264), keyed inside;
// - the sub-group radius icon (389, 559) 13 x 13;
// - the 13 x 11 member icons: leads its group (207, 583), within the group's
//   range (221, 583).
void drawFormationPanelCells(BmpImage& picture);

}  // namespace vostrel::kit::art
