#pragma once

#include <cstdint>

namespace vostrel {

// Whether the turn pages show a turn's weather-bound rules for good weather:
// its weather is good, or the turn is kept from the player, whose pages then
// give away nothing of its weather.
bool isShownTurnWeatherGood(int16_t turn);

}  // namespace vostrel
