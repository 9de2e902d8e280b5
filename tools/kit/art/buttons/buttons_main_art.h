#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// "ButtonsMain.bmp", the main game screen's buttons picture. A button face
// lies at its cell with its looks one below the other, each the face's height
// plus 1 apart: normal, hovered, pressed, disabled (the unit commands' faces
// and their undo marks: command_face_art.h). The unit finder's type faces
// (933, 1), (933, 109), (933, 217) and (933, 433) stand alone in their
// column, with room around them for the 38 x 32 hexes in which the finder
// tints a counter onto their hovered and pressed looks. Besides the faces it
// holds the hexside buttons' hex faces of blowing (657, 1), repairing (696, 1)
// and laying a pontoon (735, 1), (774, 1), (813, 1), 38 x 32 four times 33
// apart, which the map also lays over marked hexes; the master strip of the
// turn faces (534, 158); the backgrounds of the side bar (1, 147), keyed at
// its foot where the e-mail icon and the hot-seat words show through, the
// bottom strip (1, 528) and the hex view panel (255, 385), with the 113 x 113
// frame (302, 271) of its close-up, keyed in the 97 x 97 window at (8, 9)
// inside it; the tabs (445, 603), (481 + 34 f, 603 and 637), (687, 603 and
// 637); and the e-mail icons.
BmpImage drawButtonsMainPicture();

}  // namespace vostrel::kit::art
