/*
 * Picks one of a country's two air-interdiction radii from the air condition of the turn its side
 * plays in.
 */
#include "rules/units/values/country_weather_value.h"

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

namespace {

constexpr size_t kAirByte = 0;

bool isGoodAirOnTurn(int turn) {
  if (turn < 0 || turn >= kTurnTableEntries) return false;
  return gameDatabase().sideRules.weather.turnWeather[static_cast<size_t>(turn)][kAirByte] == kConditionGood;
}

}  // namespace

int countryValueForWeather(int countryIndex) {
  const CountryRecord* country = countryRecord(countryIndex);
  if (country == nullptr) return 0;
  // On turn 5, the side that moves first reads entry 5 and the other side reads entry 6.
  const int turn = gameState().turn + (activeScenario().firstSide != country->side ? 1 : 0);
  return isGoodAirOnTurn(turn) ? country->airInterdictRadiusGood : country->airInterdictRadiusBad;
}

}  // namespace vostrel
