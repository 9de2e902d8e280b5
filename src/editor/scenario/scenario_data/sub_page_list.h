#pragma once

#include <cstdint>

namespace vostrel {

// The list of the battle and scenario data page's sub-pages in the record
// list column, and the stepping from one sub-page to its neighbours.

bool isSubPageUsed(int16_t index);
// The first used sub-page after `current` and the last one before it; -1
// when there is none.
void findNeighbourSubPages(int16_t& next, int16_t& previous, int16_t current);
// Draws the list from `offset` (a multiple of 16; -1 keeps the list's
// offset): each row's number and name, the current sub-page's in the
// highlight colour, and a blank face on the rows without a sub-page.
void drawSubPageList(int16_t offset);
// The sub-page a list row shows; -1 for none.
int16_t subPageOfListRow(int16_t slot);

}  // namespace vostrel
