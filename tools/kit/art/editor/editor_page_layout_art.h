#pragma once

#include <span>

#include "kit/art/buttons/button_face_art.h"
#include "kit/picture_files.h"

namespace vostrel::kit::art {

// What every editor page's buttons picture holds, and the cells its pages
// build at run time. Looks lie one below the other, a face's height plus 1
// apart: normal, hovered, pressed, disabled.
// - Exit (1, 1) and minimise (1, 61), 16 x 14.
// - The 15 command buttons of the grid under the map, plain 47 x 45 faces
//   (the pages write the captions beside them): button k of the grid at
//   (20 + 48 k, 1); save at (740, 1) and abandon at (788, 1), with words.
inline constexpr int kEditorPageWidth = 980;
inline constexpr int kCommandFacesBottom = 1 + kButtonLooks * 46 - 1;

// A picture `width` wide and `bottom` rows tall holding those faces.
BmpImage editorPagePicture(int width, int bottom);

void drawFaces(BmpImage& picture, std::span<const ButtonFace> faces);

// A 40 x 34 plate with an empty hex well in each of its looks, 35 apart, at
// (x, y): the face of a list entry whose page builds the entry's picture
// into the well at run time.
void drawWellPlate(BmpImage& picture, int x, int y);

// The data pages' record list: the wells of list entries 0..count-1 at the
// cells the pages paint them in (listSlotCell).
void drawRecordListWells(BmpImage& picture, int count);
// The first row below every well, which a picture holding them reaches.
int recordListWellsBottom();

}  // namespace vostrel::kit::art
