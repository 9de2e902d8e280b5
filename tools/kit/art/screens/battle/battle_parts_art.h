#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The battle parts picture (picture 30), on the colour key, which stays
// clear at (1, 1) where the program reads the key back. It holds:
// - the battle panel's 592 x 142 background at (1, 477), and the hex view
//   panel's 227 x 142 battle background at (1, 332), whose window onto the
//   map close-up (8, 9) 97 x 97 inside it is the colour key (the program
//   reads that key at (57, 386));
// - the 104 x 104 work area at (231, 330) that the hex close-up is drawn
//   into, left as the colour key;
// - the combat table box's frame strips, 205 x 6 at (445, 245) (top) and
//   (445, 252) (bottom), 6 x 216 at (355, 74) (left) and (362, 74) (right);
//   the frame of the six rows a die can reach, 141 x 116 at (513, 300), and
//   that of the retreat column, 53 x 116 at (601, 418), both keyed inside;
//   and the 33 x 17 overrun marks at (621, 535), for a special table or a
//   surrender (621, 553), and their dimmed looks 36 rows lower;
// - the 19 x 19 strong point (268, 166) and special defender (47, 255)
//   marks, the 27 x 27 special attack icon (47, 275), and the 16 x 26
//   defensive-fire tiles, missed (330, 39) and hit (347, 39), and the 16 x 26
//   step marker at (114, 139);
// - the losses strip's shade for a lost step's tile, 16 x 26 at (335, 254),
//   and its 18 x 28 frame at (372, 253), keyed inside;
// - the dice and digits (battle_dice_art.h), the close-up's cells
//   (close_up_parts_art.h) and the rules tables' cells (rules_table_art.h).
BmpImage drawBattlePartsPicture();

}  // namespace vostrel::kit::art
