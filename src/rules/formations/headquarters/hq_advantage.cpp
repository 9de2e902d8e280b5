/*
 * Works out headquarters values by reading the plain field and applying a raise that depends on
 * the computer level of the unit's side. Each public function checks the unit, looks up the level,
 * takes a percentage or bonus from a small table and clamps where there is a limit. Nothing is
 * stored, so the records keep their plain values.
 */
#include "rules/formations/headquarters/hq_advantage.h"

#include <algorithm>

#include "data/game_database.h"
#include "data/records/game_state.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

namespace {

constexpr int kMaxMobilePower = 10;
constexpr int kMaxRating = 4;

// 0 for a person's side, for a unit that is no headquarters and for no unit.
int computerLevelOfHq(const UnitRecord* unit) {
  if (unit == nullptr || unit->unitType != kUnitTypeHeadquarters) return 0;
  // `side` indexes the option table, so values past it count as level 0.
  if (unit->side >= kSideSlots) return 0;
  return gameState().sideOptions[unit->side][kOptionComputerLevel];
}

struct RangeRaise {
  int percent;
  int mobileBonus;
};

RangeRaise rangeRaiseForLevel(int level) {
  switch (level) {
    case 2: return {120, 1};
    case 3: return {135, 2};
    case 4: return {150, 3};
    default: return {100, 0};
  }
}

int ratingBonusForLevel(int level) {
  if (level == 2 || level == 3) return 1;
  return level == 4 ? 2 : 0;
}

int supplyPercentForLevel(int level) {
  switch (level) {
    case 1: return 150;
    case 2: return 250;
    case 3: return 270;
    case 4: return 300;
    default: return 100;
  }
}

// 0 for a country or turn outside its table.
int countrySupplyLevel(const UnitRecord& unit) {
  const CountryRecord* country = countryRecord(unit.country);
  const int turn = gameState().turn;
  if (country == nullptr || turn < 0 || turn >= kTurnTableEntries) return 0;
  return country->turnTable[static_cast<size_t>(turn)][kTurnEntrySupplyLevel];
}

}  // namespace

int hqRangeWithAdvantage(int hqUnit, int which) {
  const UnitRecord* hq = recordAt(gameDatabase().units, hqUnit);
  if (hq == nullptr) return 0;
  const RangeRaise raise = rangeRaiseForLevel(computerLevelOfHq(hq));
  // Rounds down: a power of 15 at level 3 gives 15 * 135 / 100 = 20.
  if (which == 0) return hq->hqPower * raise.percent / 100;
  // A headquarters with no mobile power gets no bonus; 8 at level 4 gives 11, cut to 10.
  const int mobile = hq->hqMobilePower != 0 ? hq->hqMobilePower + raise.mobileBonus : 0;
  return std::min(mobile, kMaxMobilePower);
}

int hqRatingWithAdvantage(int hqUnit, int which) {
  const UnitRecord* hq = recordAt(gameDatabase().units, hqUnit);
  if (hq == nullptr) return 0;
  const int value = which != 0 ? hq->hqArtilleryResupply : hq->hqCombatResupply;
  const int bonus = value != 0 ? ratingBonusForLevel(computerLevelOfHq(hq)) : 0;
  return std::min(value + bonus, kMaxRating);
}

int turnScaledHqValue(int unit, int value) {
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  if (record == nullptr) return 0;
  // A value of 50 at supply level 3 gives 37, and computer level 2 then makes that 92; multiplying
  // first and dividing once would give 93.
  const int scaled = value * countrySupplyLevel(*record) * 25 / 100;
  return scaled * supplyPercentForLevel(computerLevelOfHq(record)) / 100;
}

}  // namespace vostrel
