#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The dice and digit cells of the battle parts picture (picture 30).
//
// 34 x 35 dice, value v (1 to 6) at (x, 36 v + 1): column 1 the combat die,
// 36 a retreat roll that succeeded, 372 one that failed, 407 the combat die
// of an overrun; and at (337, 1) the face shown when the defenders retreat
// without a roll.
//
// 16 x 18 cells, value v (1 to 7) at (x, (v - 1) x 19 + 330): column 389 the
// number needed, 372 a die that made its number, 423 a die that fell short,
// 440 a die that missed, 338 a hexside without defender, 355 and 406 the
// digits of a known and of an unknown target. Dice show pips for 1 to 6 and
// a digit for 7.
void drawBattleDice(BmpImage& picture);

}  // namespace vostrel::kit::art
