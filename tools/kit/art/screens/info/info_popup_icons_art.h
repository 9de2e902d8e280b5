#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The information pop-up's cells in the counter work picture (picture 17):
// - the 44 x 38 tab frames at x 490: y 0 the current tab (bright rim),
//   y 39 any other tab (dim rim), y 78 a greyed tab (a turn not yet known);
//   each a rim round a dark face that the tab's picture or text covers;
// - the 42 x 36 out-of-supply frame at (270, 255): a red rim laid round a
//   unit's counter, keyed inside;
// - the 17 x 15 sea-lane box at (559, 240), the lane's number written in it;
// - the 36 x 36 supply icons at x 611: y 1 no supply (a struck-out crate),
//   y 38 supplied or an active dump (a crate), y 112 an active source (a
//   pile of crates);
// - the 26 x 26 supply marks: (579, 240) a dump that supplies no
//   headquarters, (579, 267) one that does; (606, 240) supply without
//   replacements, (606, 267) supply with replacements;
// - the 47 x 27 anti-aircraft cells, (529, 258) the defence range and
//   (529, 198) the fire value, each a picture at the left and a pale box at
//   the right where the number is written;
// - the 24 x 9 movement penalty icon at (176, 447);
// - the 26 x 16 road icon at (173, 312), below the movement icons;
// - the 16 x 26 step-state icons (152, 127) damaged steps and (169, 127)
//   lost steps.
// The 42 x 36 area at (313, 255), where the combat table's odds adjustment
// is composed, stays the colour key.
void drawInfoPopupIconCells(BmpImage& picture);

}  // namespace vostrel::kit::art
