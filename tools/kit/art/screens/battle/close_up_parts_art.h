#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The hex close-up's cells, by hexside direction d (0 north, clockwise).
//
// In the battle parts picture (picture 30): the hexside strips, 56 x 17 for
// north (161, 1) and south (161, 19), 23 x 51 for north-east (218, 1),
// south-east (242, 1), south-west (266, 1) and north-west (290, 1) - a major
// river in those rows, a minor river 52 rows lower (both painted edge to edge,
// as they are copied opaque) and a hexside toward an uncontrolled hex 263
// rows lower (hatched on the colour key); the 14 x 16 marks of minefields
// (L, 110) and delay detachments (L, 127) by level, L = 268, 283, 298, and
// those of the attack views, delay detachment (133, 139), minefield
// (128, 51) and stack outweighed (145, 51); the arrows that point from each
// neighbour into the hex, x 155, 177, 193, 209, 231, 247 (21 x 12 north and
// south, else 15 x 16), in rows 110, 144 and 178 for a clear, a hindered and
// a hard attack - each row as drawn for a committed attacker, 17 rows lower
// for the others; the 15-row road, railway and bridge pieces from the hex to
// its hexside, 9 wide north and south and 25 wide else: a minor road in row
// 214 and a main road in row 230 at x 155, 165, 191, 217, 227, 253, the
// railway in row 306 at x 316, 326, 352, 378, 388, 414, an intact bridge in
// row 246 at the road's x; and the 20 x 19 blown bridges in row 89 at x 155
// (north and south), 176 (north-east, south-west) and 197 (the others).
void drawCloseUpParts(BmpImage& picture);

// The cliff strips of the terrain-feature sheet (picture 31), sized as the
// strips above: north (1000, 300), north-east (1057, 300), south-east
// (1081, 300), south (1000, 318), south-west (1105, 300), north-west
// (1129, 300).
void drawCloseUpCliffStrips(BmpImage& sheet);

}  // namespace vostrel::kit::art
