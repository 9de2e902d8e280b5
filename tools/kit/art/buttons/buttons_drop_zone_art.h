#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// "ButtonsDropZone.bmp", the buttons picture of the panels that open over the
// foot of the map at the start of a phase (drop zones and captures), laid out
// like the other buttons pictures: each face with its normal, hovered,
// pressed and disabled looks one below the other, the face's height plus 1
// apart. It holds the exit (1, 1) and minimise (1, 61) faces and the 43 x 43
// faces of done (58, 1), next (58, 177) and previous (102, 1).
BmpImage drawButtonsDropZonePicture();

}  // namespace vostrel::kit::art
