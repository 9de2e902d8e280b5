#pragma once

#include <cstdint>

#include "screens/info_popup/info_page.h"

namespace vostrel {

// A value of the turn pages that `addInfoValue` reads as nothing.
inline constexpr int32_t kInfoValueNone = -100;
// A value that `addInfoValue` shows as a red "*": the country has no such
// thing.
inline constexpr int32_t kInfoValueRefused = -99;

// A "?" in light red centred at (x, y): an amount of a turn kept from the
// player.
void addUndisclosedAmount(InfoPage& page, int32_t x, int32_t y);

}  // namespace vostrel
