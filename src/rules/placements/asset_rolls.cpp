/*
 * Turns the per-turn asset numbers of the countries into what they can place. rollAssetArrivals
 * comes first and runs once: it overwrites the counts in the turn tables with the rolled ones, so
 * a second run would roll the survivors again and could thin them further. computeCountryAssets
 * then reads the entry of the current turn and opens that many slots. Strong points are not in the
 * turn table; they are counted from their own records.
 */
#include "rules/placements/asset_rolls.h"

#include <algorithm>
#include <utility>

#include "data/game_database.h"
#include "rules/dice.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/placements/placement_targets.h"
#include "rules/turns/side_turn/computer_side_bonuses.h"

namespace vostrel {

namespace {

constexpr int kLastTurn = kTurnTableEntries - 1;
constexpr int16_t kMaxStrongPointsPerTurn = 4;
constexpr size_t kMechanizedSlot = 0;
constexpr size_t kInfantrySlot = 1;
constexpr size_t kShipsSlot = 0;
constexpr size_t kTrainsSlot = 1;
constexpr size_t kTrucksSlot = 2;

struct TurnWeather {
  bool goodAir = false;
  bool goodGround = false;
};

// The turn indexes the table directly, so it must lie within 0 to kLastTurn; the clamp in
// weatherTurnFor keeps turn + 1 inside that range.
TurnWeather weatherOfTurn(int turn) {
  const auto& entry = gameDatabase().sideRules.weather.turnWeather[static_cast<size_t>(turn)];
  return {entry[kTurnWeatherAir] == kConditionGood, entry[kTurnWeatherGround] == kConditionGood};
}

// The side that does not move first sees the next turn's weather; the last
// turn has no next one and keeps its own.
int weatherTurnFor(const CountryRecord& country, int turn) {
  const bool movesSecond = country.side != activeScenario().firstSide;
  return movesSecond ? std::min(turn + 1, kLastTurn) : turn;
}

// A chance level: 0 always, 10 never, n in between n x 10 %.
int chanceOfLevel(int level) {
  // Both ends are handled apart because the formula would give them the opposite meaning, 0 % for
  // level 0 and 100 % for level 10. Level 3 gives 30 %.
  if (level == 0) return 100;
  if (level == 10) return 0;
  return level * 10;
}

// Each of the `count` assets arrives on its own d100 roll (0..99) below the chance.
uint8_t rollArrivals(uint8_t count, int chance) {
  uint8_t arrived = 0;
  for (int roll = 0; roll < count; ++roll) {
    // The -1 shifts 1..100 to 0..99, so a chance of 30 wins on 0 to 29, 100 wins on every roll and
    // 0 on none.
    if (rollDice(1, 100, -1) < chance) ++arrived;
  }
  return arrived;
}

int airStrikeRating(const CountryRecord& country, int16_t kind, bool goodAir) {
  if (kind == kAssetAirStrike1) return goodAir ? country.airStrike1RatingGood : country.airStrike1RatingBad;
  return goodAir ? country.airStrike2RatingGood : country.airStrike2RatingBad;
}

bool hasStrongPointsToPlace(int country) {
  const auto& strongPoints = gameDatabase().strongPoints;
  return std::any_of(strongPoints.begin(), strongPoints.end(), [country](const StrongPointRecord& strongPoint) {
    return strongPoint.country == country && strongPoint.placedLater != 0;
  });
}

// Rolls one turn of one country in place. Two weathers are in play: the seen one sets the arrival
// chances, the turn's own decides the strike ratings. For the side moving second on turn 5, the
// chances come from turn 6 and the ratings from turn 5.
void rollCountryTurn(CountryRecord& country, int turn) {
  auto& entry = country.turnTable[static_cast<size_t>(turn)];
  const TurnWeather seen = weatherOfTurn(weatherTurnFor(country, turn));
  // The bound is included and turns count from 0: a value of 2 gives turns 0, 1 and 2 a chance of
  // 100.
  const bool fixedTurn = turn <= country.fixedInterdictionTurns;
  const int airChance =
      fixedTurn ? 100 : chanceOfLevel(seen.goodAir ? country.airInterdictChanceGood : country.airInterdictChanceBad);
  const int groundChance =
      fixedTurn ? 100 : chanceOfLevel(seen.goodGround ? country.partisanChanceGood : country.partisanChanceBad);

  entry[kTurnEntryAirInterdiction] = rollArrivals(entry[kTurnEntryAirInterdiction], airChance);
  // The caller starts this flag at 1 and a turn with a surviving count clears it; no turn sets it
  // back, so one such turn is enough.
  if (entry[kTurnEntryAirInterdiction] != 0) country.noAirInterdiction = 0;
  entry[kTurnEntryGroundInterdiction] = rollArrivals(entry[kTurnEntryGroundInterdiction], groundChance);
  if (entry[kTurnEntryGroundInterdiction] != 0) country.noGroundInterdiction = 0;

  // The planes fly in the turn's own weather: a rating of 0 grounds them.
  const bool goodAirNow = weatherOfTurn(turn).goodAir;
  constexpr std::pair<size_t, int16_t> kStrikes[] = {{kTurnEntryAirStrike1, kAssetAirStrike1},
                                                      {kTurnEntryAirStrike2, kAssetAirStrike2}};
  for (const auto& [byte, kind] : kStrikes) {
    entry[byte] = rollArrivals(entry[byte], airChance);
    if (airStrikeRating(country, kind, goodAirNow) == 0) entry[byte] = 0;
  }

  // Minefields and transports are not rolled; their counts only feed the flags.
  if (entry[kTurnEntryMinefields] != 0) country.noMinefields = 0;
  if (entry[kTurnEntryTrucks] != 0) country.hasTrucks = 1;
  if (entry[kTurnEntryTrains] != 0) country.hasTrains = 1;
  if (entry[kTurnEntryShips] != 0) country.hasShips = 1;
}

int16_t availableWhen(bool present) { return present ? kAssetSlotAvailable : kAssetSlotNone; }

// The first `count` slots of a placed kind are available, the rest none.
void setAvailableSlots(CountryRecord& country, int16_t kind, int16_t count) {
  // The count is stored in full, while the slots end at the array size; a larger count just leaves
  // every slot available.
  country.assetCounts[static_cast<size_t>(kind)] = count;
  auto& slots = country.assetSlots[static_cast<size_t>(kind)];
  for (size_t slot = 0; slot < slots.size(); ++slot) slots[slot] = availableWhen(static_cast<int16_t>(slot) < count);
}

}  // namespace

void rollAssetArrivals() {
  setComputerSideBonuses(kSideAxis);
  setComputerSideBonuses(kSideAllied);
  for (int index = 0; index < kCountryCount; ++index) {
    CountryRecord* country = countryRecord(index);
    if (country == nullptr || country->side == 0) continue;
    country->noAirInterdiction = 1;
    country->noGroundInterdiction = 1;
    country->noMinefields = 1;
    country->hasTrucks = 0;
    country->hasTrains = 0;
    country->hasShips = 0;
    for (int turn = kLastTurn; turn >= 0; --turn) rollCountryTurn(*country, turn);
    country->noStrongPoints = hasStrongPointsToPlace(index) ? 0 : 1;
  }
}

// Rewrites the state of every slot of the placed kinds, so a slot already marked placed loses that
// state. It therefore belongs before the turn's placements, not between them.
void computeCountryAssets(int16_t countryIndex) {
  CountryRecord* country = countryRecord(countryIndex);
  if (country == nullptr) return;
  const int16_t turn = gameState().turn;
  // A turn outside the table leaves the assets as they were.
  if (turn < 0 || turn > kLastTurn) return;
  const auto& entry = country->turnTable[static_cast<size_t>(turn)];
  setAvailableSlots(*country, kAssetGroundInterdiction, entry[kTurnEntryGroundInterdiction]);
  setAvailableSlots(*country, kAssetAirInterdiction, entry[kTurnEntryAirInterdiction]);
  setAvailableSlots(*country, kAssetMinefield, entry[kTurnEntryMinefields]);
  setAvailableSlots(*country, kAssetStrongPoint, countStrongPointsOfKind(countryIndex, turn));
  setAvailableSlots(*country, kAssetAirStrike1, country->airStrike1Active != 0 ? entry[kTurnEntryAirStrike1] : 0);
  setAvailableSlots(*country, kAssetAirStrike2, country->airStrike2Active != 0 ? entry[kTurnEntryAirStrike2] : 0);
  auto& replacements = country->assetSlots[kAssetReplacements];
  replacements[kMechanizedSlot] = availableWhen(country->mechanizedPool != 0);
  replacements[kInfantrySlot] = availableWhen(country->infantryPool != 0);
  auto& transport = country->assetSlots[kAssetTransport];
  transport[kShipsSlot] = availableWhen(entry[kTurnEntryShips] != 0);
  transport[kTrainsSlot] = availableWhen(entry[kTurnEntryTrains] != 0);
  transport[kTrucksSlot] = availableWhen(entry[kTurnEntryTrucks] != 0);
}

int16_t countStrongPointsOfKind(int16_t country, int16_t turn) {
  int16_t due = 0;
  for (StrongPointRecord& strongPoint : gameDatabase().strongPoints) {
    if (strongPoint.country != country) continue;
    // Marks left from another turn are wiped here, so the function changes the records as well as
    // counting them.
    strongPoint.placementCounted = 0;
    if (strongPoint.placedLater != 0 && strongPoint.placeOnTurn == turn) {
      strongPoint.placementCounted = 1;
      ++due;
    }
  }
  // Only the returned number is limited: with six due, all six are marked and 4 is returned.
  return std::min(due, kMaxStrongPointsPerTurn);
}

}  // namespace vostrel
