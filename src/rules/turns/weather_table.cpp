#include "rules/turns/weather_table.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/dice.h"

namespace vostrel {

namespace {

constexpr uint8_t kNotFixed = 0;
constexpr uint8_t kGood = 1;
constexpr uint8_t kBad = 2;
constexpr int16_t kPercentDie = 100;
constexpr int kFirstPlayedTurn = 1;
constexpr int kLastTableTurn = kTurnTableEntries - 1;

using WeatherEntry = std::array<uint8_t, kTurnWeatherBytes>;

int16_t rollPercent() { return rollDice(1, kPercentDie, 0); }

// One byte (weather or ground) of a turn: a random byte whose roll comes in
// under the chance turns to the opposite of the turn before; a value the
// turn before does not define as good or bad gives nothing to turn against,
// so the byte keeps its own. Every other byte keeps its value, and an
// unfixed one follows the turn before.
uint8_t nextConditionByte(uint8_t own, uint8_t previous, bool changes) {
  if (changes) {
    if (previous == kGood) return kBad;
    if (previous == kBad) return kGood;
    return own;
  }
  return own == kNotFixed ? previous : own;
}

}  // namespace

bool isRandomWeatherGame() { return gameState().sideOptions[kGameWideOptions][kOptionRandomWeather] != 0; }

void weatherChangeChances(int16_t turn, int16_t& airChance, int16_t& groundChance) {
  airChance = 0;
  groundChance = 0;
  if (turn < 0 || turn > kLastTableTurn) return;
  const WeatherRecord& rules = gameDatabase().sideRules.weather;
  const WeatherEntry& entry = rules.turnWeather[static_cast<size_t>(turn)];
  const uint8_t air = entry[kTurnWeatherAir];
  const uint8_t ground = entry[kTurnWeatherGround];
  // Only good and bad conditions have chances; anything else never changes.
  if (air == kGood) airChance = rules.goodAirChance;
  if (air == kBad) airChance = rules.badAirChance;
  if (air == kGood && ground == kGood) groundChance = rules.goodGroundGoodAirChance;
  if (air == kGood && ground == kBad) groundChance = rules.badGroundGoodAirChance;
  if (air == kBad && ground == kGood) groundChance = rules.goodGroundBadAirChance;
  if (air == kBad && ground == kBad) groundChance = rules.badGroundBadAirChance;
}

void generateWeatherTable() { generateWeatherTable(gameState().lastTurn); }

void generateWeatherTable(int16_t lastTurn) {
  WeatherRecord& rules = gameDatabase().sideRules.weather;
  const int randomStart = std::max<int>(rules.randomWeatherStartTurn, kFirstPlayedTurn);
  const bool randomGame = isRandomWeatherGame();
  int16_t airChance = 0;
  int16_t groundChance = 0;
  weatherChangeChances(static_cast<int16_t>(randomStart - 1), airChance, groundChance);

  for (int turn = kFirstPlayedTurn; turn <= kLastTableTurn; ++turn) {
    const int16_t airRoll = rollPercent();
    const int16_t groundRoll = rollPercent();
    WeatherEntry& entry = rules.turnWeather[static_cast<size_t>(turn)];
    const WeatherEntry& previous = rules.turnWeather[static_cast<size_t>(turn - 1)];
    const bool allRandom = randomGame && turn >= randomStart;
    const bool airRandom = allRandom || entry[kTurnWeatherAir] == kNotFixed;
    const bool groundRandom = allRandom || entry[kTurnWeatherGround] == kNotFixed;
    entry[kTurnWeatherAir] =
        nextConditionByte(entry[kTurnWeatherAir], previous[kTurnWeatherAir], airRandom && airRoll < airChance);
    entry[kTurnWeatherGround] = nextConditionByte(entry[kTurnWeatherGround], previous[kTurnWeatherGround],
                                                  groundRandom && groundRoll < groundChance);
    weatherChangeChances(static_cast<int16_t>(turn), airChance, groundChance);
  }

  const int lastEventTurn = std::min<int>(lastTurn, kLastTableTurn);
  for (int turn = kFirstPlayedTurn; turn <= lastEventTurn; ++turn) {
    WeatherEntry& entry = rules.turnWeather[static_cast<size_t>(turn)];
    entry[kTurnWeatherValue] = 0;
    if (entry[kTurnWeatherAir] == kBad && rollPercent() <= rules.badAirStormPercent) entry[kTurnWeatherValue] = 1;
  }
}

}  // namespace vostrel
