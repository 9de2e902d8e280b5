#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// "ButtonsStart.bmp", the buttons picture of the editor's start menu and of
// the front-end screens. Each face has its normal, hovered, pressed and
// disabled looks one below the other, the face's height plus 1 apart: exit
// (1, 1) and minimise (1, 61), 16 x 14; the file list's scroll arrows, 24 x
// 31, up (45, 1) and down (20, 1). Below the down arrow the list's 24 x 24
// scroll thumb (20, 129), one look, and the colour-key square 25 pixels
// below it (20, 154) where the list keeps what the thumb covers; the at-sign
// key of the e-mail turn's address, 58 x 50 at (1, 179). The e-mail game
// list's buttons, 47 x 28: selection up (70, 1), down (118, 1) and delete
// (70, 117); its marks of a secure and an open game, 26 x 28 and one look
// each, at (194, 1) and (221, 1).
BmpImage drawButtonsStartPicture();

}  // namespace vostrel::kit::art
