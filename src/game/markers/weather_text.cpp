/*
 * Words the weather for one side: a nonzero table value for the turn means "Storm" for both sides,
 * otherwise the side's own ground name is given.
 */
#include "data/game_database.h"
#include "game/markers/side_markers.h"

namespace vostrel {

std::string weatherText(int16_t turn, int16_t side) {
  const SideRulesBlock& rules = gameDatabase().sideRules;
  const bool turnInTable = turn >= 0 && turn < kTurnTableEntries;
  // The range test must come first, as a turn outside the table has no entry to read; it falls
  // through to the ground name.
  if (turnInTable && rules.weather.turnWeather[static_cast<size_t>(turn)][kTurnWeatherValue] != 0) return "Storm";
  return side == kSideAxis ? rules.goodGroundName : rules.badGroundName;
}

}  // namespace vostrel
