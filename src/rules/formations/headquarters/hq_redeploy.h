#pragma once

namespace vostrel {

// Moves a headquarters standing outside its formation's area to the best hex
// inside it: near the area's centre, on roads and in towns, held and supplied
// by its side and away from the enemy. The move counts as the headquarters'
// move for its range next turn. Without a hex that qualifies it stays.
void redeployHqIntoArea(int hqUnit);

}  // namespace vostrel
