#pragma once

#include <cstdint>

#include "game/counters/counter_sheet_cells.h"

namespace vostrel {

// The die and number digits of the battle-parts sheet (picture 30): each
// colour has a column of 16 x 18 cells, value 1 at the top.
inline constexpr int32_t kDiceDigitWidth = 16;
inline constexpr int32_t kDiceDigitHeight = 18;

constexpr SheetPoint diceDigitCell(int32_t column, int32_t value) { return {column, (value - 1) * 19 + 330}; }

}  // namespace vostrel
