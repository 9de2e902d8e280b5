/*
 * Reads a headquarters' stored values and raises them on the fly by its side's computer level,
 * leaving the unit record unchanged. Both public functions return 0 for a missing unit.
 */
#include "rules/formations/hq_advantage.h"

#include <algorithm>

#include "data/game_database.h"
#include "data/records/game_state.h"

namespace vostrel {

namespace {

constexpr int kMaxMobilePower = 10;
constexpr int kMaxRating = 4;

// 0 for a person's side, for a unit that is no headquarters and for no unit.
int computerLevelOfHq(const UnitRecord* unit) {
  if (unit == nullptr || unit->unitType != kUnitTypeHeadquarters) return 0;
  // Guards the index into `sideOptions` below.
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

}  // namespace

int hqRangeWithAdvantage(int hqUnit, int which) {
  const UnitRecord* hq = recordAt(gameDatabase().units, hqUnit);
  if (hq == nullptr) return 0;
  const RangeRaise raise = rangeRaiseForLevel(computerLevelOfHq(hq));
  // Integer division drops the fraction: power 7 at level 3 gives 945 / 100 = 9.
  if (which == 0) return hq->hqPower * raise.percent / 100;
  // A mobile value of 0 stays 0 at any level; 8 at level 4 becomes 11 and is cut to 10.
  const int mobile = hq->hqMobilePower != 0 ? hq->hqMobilePower + raise.mobileBonus : 0;
  return std::min(mobile, kMaxMobilePower);
}

int hqRatingWithAdvantage(int hqUnit, int which) {
  const UnitRecord* hq = recordAt(gameDatabase().units, hqUnit);
  if (hq == nullptr) return 0;
  const int value = which != 0 ? hq->hqArtilleryResupply : hq->hqCombatResupply;
  // Zero ratings get no bonus; 3 at level 4 becomes 5 and is capped at 4.
  const int bonus = value != 0 ? ratingBonusForLevel(computerLevelOfHq(hq)) : 0;
  return std::min(value + bonus, kMaxRating);
}

}  // namespace vostrel
