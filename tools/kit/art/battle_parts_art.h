#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The battle panel's parts: its 591 x 142 background at (1, 477) and the
// 16 x 18 dice and target digits 1 to 7, value v in the row at y = (v - 1) x 19 + 330:
// column 389 the plain die (the number needed, a die face shown alone),
// 372 a die that made its number, 423 a die that fell short, 355 and 406 the
// digits of a known and of an unknown target. Dice show pips for 1 to 6 and
// a digit for 7.
BmpImage drawBattlePartsPicture();

}  // namespace vostrel::kit::art
