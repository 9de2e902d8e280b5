#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The build map page's "Clear Map" fills the map surface with the colour of
// pixel (320, 15) of the marker sheet (picture 19): cell 8 of the sheet, free
// of marks, is a hex of that plain ground colour.
void drawClearMapSample(BmpImage& markerSheet);

}  // namespace vostrel::kit::art
