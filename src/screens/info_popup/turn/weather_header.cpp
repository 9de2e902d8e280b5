/*
 * Builds a turn's pair of weather banners, one for the air and one for the ground, from the two
 * condition bytes the weather table keeps for that turn. Whether the turn is disclosed is asked
 * before the table is read, so a hidden turn reaches the page as question marks.
 */
#include "screens/info_popup/turn/weather_header.h"

#include <cstddef>
#include <string>
#include <utility>

#include "data/game_database.h"
#include "game/markers/side_markers.h"
#include "screens/info_popup/info_pages.h"

namespace vostrel {

namespace {

constexpr int16_t kWeatherHeaderGoodBanner = 1;
constexpr int16_t kWeatherHeaderBadBanner = 2;

// A byte of the turn's weather entry; 0 for a turn outside the table.
uint8_t weatherHeaderByte(int16_t turn, int byte) {
  // The turn indexes a fixed table, so a negative or too large one has to stop here; byte must be
  // one of the entry's named positions.
  if (turn < 0 || turn >= kTurnTableEntries) return 0;
  return gameDatabase().sideRules.weather.turnWeather[static_cast<size_t>(turn)][static_cast<size_t>(byte)];
}

// Any condition other than good gets the bad banner.
int16_t weatherHeaderBanner(uint8_t condition) {
  return condition == kConditionGood ? kWeatherHeaderGoodBanner : kWeatherHeaderBadBanner;
}

void addWeatherHeaderBanner(InfoPage& page, int32_t x, int32_t y, int16_t banner, bool highlighted, std::string text) {
  InfoItem& item = addInfoFigure(page, InfoItemKind::sideBanner, x, y, banner, highlighted ? 1 : 0);
  item.text = std::move(text);
}

}  // namespace

bool isShownTurnWeatherGood(int16_t turn) {
  return isTurnUndisclosed(turn) || weatherHeaderByte(turn, kTurnWeatherAir) == kConditionGood;
}

void addTurnWeatherHeader(InfoPage& page, int16_t turn) { addTurnWeatherBanners(page, turn, 10, 9, 28); }

void addTurnWeatherBanners(InfoPage& page, int16_t turn, int32_t x, int32_t weatherY, int32_t groundY) {
  if (isTurnUndisclosed(turn)) {
    // Both banners take the good picture, so neither words nor picture give the real weather away.
    addWeatherHeaderBanner(page, x, weatherY, kWeatherHeaderGoodBanner, false, "?");
    addWeatherHeaderBanner(page, x, groundY, kWeatherHeaderGoodBanner, true, "?");
    return;
  }
  const uint8_t weather = weatherHeaderByte(turn, kTurnWeatherAir);
  const uint8_t ground = weatherHeaderByte(turn, kTurnWeatherGround);
  const SideRulesBlock& rules = gameDatabase().sideRules;
  addWeatherHeaderBanner(page, x, weatherY, weatherHeaderBanner(weather), false, weatherText(turn, weather));
  addWeatherHeaderBanner(page, x, groundY, weatherHeaderBanner(ground), true,
                         ground == kConditionGood ? rules.goodGroundName : rules.badGroundName);
}

}  // namespace vostrel
