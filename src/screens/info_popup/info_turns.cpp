/*
 * Hides turns past the next one in random-weather games: on turn 5, turn 7 is undisclosed.
 */
#include "data/game_database.h"
#include "rules/turns/weather_table.h"
#include "screens/info_popup/info_pages.h"

namespace vostrel {

bool isTurnUndisclosed(int16_t turn) { return isRandomWeatherGame() && turn > gameState().turn + 1; }

}  // namespace vostrel
