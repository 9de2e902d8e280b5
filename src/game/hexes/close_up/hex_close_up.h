#pragma once

#include <cstdint>

namespace vostrel {

struct BattleRecord;

// How much the close-up of a hex tells: only the hex and its hexsides; also
// whether the side to move may attack it from each neighbour; or the current
// battle's attackers with their direct-attack numbers and dice.
enum class CloseUpView : int16_t { kPlain = 0, kAttack = 1, kBattle = 2 };

// Draws the 104 x 104 close-up of the hex in the work area and copies it to
// (x, y) of `picture`, invalidating that rectangle. `battle` is read in the
// battle view only.
void drawHexCloseUp(int16_t column, int16_t row, int32_t picture, int32_t x, int32_t y, CloseUpView view,
                    const BattleRecord* battle);

}  // namespace vostrel
