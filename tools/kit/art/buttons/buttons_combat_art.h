#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// "ButtonsCombat.bmp", the buttons picture of the battle set-up screen and of
// the computer-turn and replay panels, laid
// out like the main screen's: each face with its normal, hovered, pressed and
// disabled looks one below the other, the face's height plus 1 apart. It
// holds the exit (1, 1) and minimise (1, 61) faces; the 20 x 21 attacker-slot
// faces, add (531, 1) and withdraw (502, 1); and the 27 x 27 faces of the
// commit-all (245, 1), next-hex (273, 1), return (306, 1), conduct-combat
// (334, 1, its disabled look at (334, 85)) and special-attack buttons, off
// (362, 1) and chosen (390, 1). The computer-turn and replay panels take the
// exit face and the 27 x 27 run faces: run (77, 1), restart the replay
// (105, 1), single step (133, 1), to the next fire or combat (161, 1) and to
// the next combat (189, 1).
BmpImage drawButtonsCombatPicture();

}  // namespace vostrel::kit::art
