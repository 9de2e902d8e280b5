#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// "ButtonsUtil.bmp", the buttons picture of the unit information screen,
// laid out like the other buttons pictures: the exit (1, 1) and minimise
// (1, 61) faces, 16 x 14, each with its normal, hovered, pressed and disabled
// looks one below the other. Its captioned buttons take their frames from the
// button frames picture (button_frame_art.h).
BmpImage drawButtonsUtilPicture();

}  // namespace vostrel::kit::art
