#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// "ButtonsAreas.bmp", the reinforcements screen's buttons picture: its
// buttons with their four looks, the OMA box in its five states, the map
// frame, the entry markers and their small markers and class icons, the
// selection frame, the pointer's markers, the entry close-up's background
// and frame, and the formation panel's parts, each at the cell the screen
// copies it from (src/screens/reinforcements/reinforcement_cells.h).
BmpImage drawButtonsAreasPicture();

}  // namespace vostrel::kit::art
