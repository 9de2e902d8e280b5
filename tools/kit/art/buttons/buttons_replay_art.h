#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// "ButtonsReplay.bmp", the buttons picture of the turn status screen, laid
// out like the other buttons pictures: each face with its normal, hovered,
// pressed and disabled looks one below the other, the face's height plus 1
// apart. It holds the exit (1, 1) and minimise (1, 61) faces and the 27 x 27
// faces of previous turn (20, 1), status page (48, 1), map (76, 1), turn
// picture (104, 1) and next turn (132, 1). Below them, one look each: the
// 44 x 38 turn boxes of another turn (1, 121) and of the selected turn
// (46, 121), the 7 x 36 mark of a turn with a briefing picture (91, 121), the
// 21 x 20 combat markers of the Axis (101, 121) and of the Allies
// (123, 121), and the 34 x 35 die faces, value v at (1 + 35 (v - 1), 161).
BmpImage drawButtonsReplayPicture();

}  // namespace vostrel::kit::art
