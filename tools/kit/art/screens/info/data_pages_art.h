#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The data pages' cells (screens/data_pages/data_page_cells.h).

// "ButtonsUtil.bmp" grown to hold the data pages' cells beside the unit
// information screen's: the rows' hex frames, plain and lit, the highlight
// strip, the weather-table and paradrop step buttons with their four looks,
// and a clear scratch area. The picture's own cells stay as they are.
BmpImage withDataPagesButtons(const BmpImage& utilButtons);

// The movement range icon in the counter work picture (17) and, in the
// battle parts picture (30), the penalty icon, the normal and halved combat
// icons and the sides of the small attack hexagon; each only where the
// picture has left its cell clear, so that no cell drawn before changes.
BmpImage withDataPagesIcons(BmpImage counterWork);
BmpImage withDataPagesBattleParts(BmpImage battleParts);

}  // namespace vostrel::kit::art
