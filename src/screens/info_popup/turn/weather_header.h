#pragma once

#include <cstdint>

#include "screens/info_popup/info_page.h"

namespace vostrel {

// Whether the turn pages show a turn's weather-bound rules for good weather:
// its weather is good, or the turn is kept from the player, whose pages then
// give away nothing of its weather.
bool isShownTurnWeatherGood(int16_t turn);

// The turn's weather banner at (x, weatherY) and its ground banner at
// (x, groundY), as the weather header draws them wherever a page wants them.
void addTurnWeatherBanners(InfoPage& page, int16_t turn, int32_t x, int32_t weatherY, int32_t groundY);

}  // namespace vostrel
