#pragma once

#include <cstdint>

namespace vostrel {

// The acting country's minefields of this turn, then its strong points due
// this turn, each put on the best hex it may take, by how near the enemy it
// lies, the roads it closes and what of its operation areas it covers; strong
// points only inside the areas marked for the country. A country with neither
// is left alone, the current country unchanged. The placements take effect
// with the side's turn end, as a player's do.
void allocateMineAndSPs();

// What the hex is worth to a minefield or a strong point of the side to move,
// wherever it lies: the placement takes the best hex it may place on.
int32_t minefieldHexValue(int column, int row);
int32_t strongPointHexValue(int column, int row);

// 0 when an enemy naval artillery unit in play has the hex within its range,
// else 1.
int16_t isClearOfNavalGuns(int16_t column, int16_t row);

}  // namespace vostrel
