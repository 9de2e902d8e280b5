#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The buttons pictures of the hub and the map pages, on the faces every
// editor page picture holds (editor_page_layout_art.h):
// - "ButtonsEdMain.bmp" (the hub): the game information buttons, 47 x 45,
//   unit information (288) at (836, 1), data pages (287) at (884, 1) and game
//   results (296) at (932, 1).
// - "ButtonsEdMap.bmp" (the map editing, all map functions and build map
//   pages): a palette column of 16 wells (editor_page_layout_art.h), entry k
//   (ids 79 + k) at (20 + 41 k, 186), into which the pages build their
//   entries' faces at run time.
// The data pages' pictures are in data_page_buttons_art.h.
BmpImage drawButtonsEdMainPicture();
BmpImage drawButtonsEdMapPicture();

}  // namespace vostrel::kit::art
