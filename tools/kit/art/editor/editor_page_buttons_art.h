#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The buttons pictures of the editor's pages, all laid out alike. A face has
// its normal, hovered, pressed and disabled looks one below the other, the
// face's height plus 1 apart.
// - Exit (1, 1) and minimise (1, 61), 16 x 14.
// - The 15 command buttons of the grid under the map, plain 47 x 45 faces
//   (the pages write the captions beside them): button k of the grid (ids
//   49 + k on the hub, 64 + k on the other pages) at (20 + 48 k, 1).
// - Save (96) at (740, 1) and abandon (97) at (788, 1), 47 x 45, with words.
// Each picture adds the faces its pages need:
// - "ButtonsEdMain.bmp" (the hub): the game information buttons, 47 x 45,
//   unit information (288) at (836, 1), data pages (287) at (884, 1) and game
//   results (296) at (932, 1).
// - "ButtonsEdObjective.bmp" (the map location picker and the objectives
//   page): the record buttons, 47 x 28, previous (37), next (36), new (38),
//   copy (39), paste (40) and delete (41) at (20 + 48 j, 326) for j 0 to 5 in
//   that order; and the list column below.
// - "ButtonsEdMap.bmp" (the map editing, all map functions and build map
//   pages): the list column, which the map editing page uses as its palette.
// The list column: 16 cells of 40 x 34 whose looks lie 35 apart, entry k
// (ids 79 + k) at (20 + 41 k, 186), each a plate with an empty hex well,
// into which the pages build their entries' faces at run time.
BmpImage drawButtonsEdMainPicture();
BmpImage drawButtonsEdObjectivePicture();
BmpImage drawButtonsEdMapPicture();

}  // namespace vostrel::kit::art
