#pragma once

#include <cstdint>

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The map pointers that tell what a click on the hex under them does, each
// drawn in a 24 x 24 frame whose centre is the hot spot, except the move
// pointers (below):
//  3 a green move arrow, 10 the same in yellow (the move may fail), 14 grey
//  and struck out (refused); they are held at a small mark near the frame's
//  top-left corner with the arrow down and right of it, so that a pointer on
//  the middle of a route's last hex leaves the box of points left in sight;
//  26 a red arrow against a wall (an enemy hex the
//  stack cannot enter);
//  4 crossed swords (attack), 15 the same grey and struck out;
//  7 a no-entry sign; 8 a yellow ring round a cross (deselect);
//  11 a parachute (drop zone), 12 the same grey and struck out;
//  28 a gun sight struck out (no fire here), 32 a gun sight barred (the
//  hex's bombardments for the turn are used up);
//  17 a hex (a hexside tool), 18 to 20 and 22 to 24 a hex with its north,
//  north-east, south-east, south, south-west or north-west side in red, and
//  21 a filled hex (a painting tool);
//  38 an arrow into a yellow box (a click on the panel or tab under it acts
//  on that panel), 39 a magnifier (look at a placed asset), 40 a hex with a
//  red bar (take a placed asset back).
inline constexpr int kActionShapeSide = 24;
inline constexpr int kActionShapeHotSpot = 11;
inline constexpr int kMoveShapeHotSpot = 1;

// The hot spot of a shape, the same across and down.
int actionShapeHotSpot(int32_t shape);

// False, drawing nothing, for a shape number that is not one of these.
bool drawActionShape(BmpImage& picture, int left, int top, int32_t shape);

}  // namespace vostrel::kit::art
