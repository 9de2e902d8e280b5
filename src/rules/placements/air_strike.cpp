/*
 * Resolves an air strike from the dice to the posted order. executeAirStrike picks the country's
 * strike set, works out one to-hit number from the weather and the strongest AA over the aimed
 * hex, then lets the strike scatter. The landing hex and, for a set with a radius, its neighbours
 * are rolled into the shared bombard record. The record has to be complete before it is encoded
 * and posted, and the undo snapshot is dropped just before that.
 */
#include "rules/placements/air_strike.h"

#include <algorithm>
#include <vector>

#include "data/game_database.h"
#include "rules/battles/bombardment/bombardment.h"
#include "rules/dice.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/order_pipeline.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/placements/objective_air_defence.h"
#include "rules/records/order_body_codec.h"
#include "rules/sound_services.h"

namespace vostrel {

namespace {

constexpr int16_t kScatterDieSides = 20;

// One of a country's two air strike sets.
struct StrikeSet {
  int16_t ratingGood = 0;
  int16_t ratingBad = 0;
  int16_t twoDice = 0;
  // Tested only for being nonzero; the splash covers the adjacent hexes whatever the value.
  int16_t radius = 0;
  // Added to the to-hit number for the neighbours of the landing hex.
  int16_t radiusEffect = 0;
  // Compared with a d20 roll: 5 scatters on 1 to 5, a 25 % chance, and 0 never scatters.
  int16_t scatterChance = 0;
};

StrikeSet strikeSet(const CountryRecord& country, int16_t kind) {
  if (kind == kAssetAirStrike1) {
    return {country.airStrike1RatingGood, country.airStrike1RatingBad,    country.airStrike1DoubleDie,
            country.airStrike1Radius,     country.airStrike1RadiusEffect, country.airStrike1ScatterChance};
  }
  return {country.airStrike2RatingGood, country.airStrike2RatingBad,    country.airStrike2DoubleDie,
          country.airStrike2Radius,     country.airStrike2RadiusEffect, country.airStrike2ScatterChance};
}

// The best AA over the target: the struck side's defended objectives in
// range, and its support units whose country's AA radius reaches the hex.
int16_t strongestAirDefence(int16_t struckSide, int16_t col, int16_t row) {
  GameDatabase& database = gameDatabase();
  int16_t best = 0;
  for (size_t index = 0; index < database.objectives.size(); ++index) {
    if (isObjectiveDefendingHex(static_cast<int16_t>(index), struckSide, col, row)) {
      // Defences don't add up: an objective with 3 and a unit with 2 give 3.
      best = std::max<int16_t>(best, database.objectives[index].aaFire);
    }
  }
  for (const UnitRecord& unit : database.units) {
    if (unit.side != struckSide || unit.unitType != kUnitTypeSupport || unit.onMap == 0) continue;
    if (unit.arrivalTurn != 0 || unit.aaFire == 0) continue;
    const CountryRecord* country = countryRecord(unit.country);
    if (country != nullptr && hexDistance(unit.column, unit.row, col, row) <= country->aaRadius) {
      best = std::max<int16_t>(best, unit.aaFire);
    }
  }
  return best;
}

struct Hex {
  int16_t col = 0;
  int16_t row = 0;
};

// The neighbours a strike can reach, in direction order: on the map, with
// terrain and held by a side.
std::vector<Hex> strikeableNeighbours(int16_t col, int16_t row) {
  NeighbourList neighbours;
  listNeighbourHexes(col, row, neighbours, playRect(activeScenario()));
  std::vector<Hex> result;
  for (const NeighbourHex& neighbour : neighbours) {
    const HexCell* cell = hexAt(gameDatabase().hexMap, neighbour.column, neighbour.row);
    if (cell != nullptr && hasTerrainAndSide(*cell)) {
      result.push_back({static_cast<int16_t>(neighbour.column), static_cast<int16_t>(neighbour.row)});
    }
  }
  return result;
}

Hex landingHex(int16_t col, int16_t row, int16_t scatterChance) {
  if (rollDice(1, kScatterDieSides, 0) > scatterChance) return {col, row};
  const std::vector<Hex> neighbours = strikeableNeighbours(col, row);
  // A scatter with nowhere to go falls on the aimed hex.
  if (neighbours.empty()) return {col, row};
  const int16_t pick = rollDice(1, static_cast<int16_t>(neighbours.size()), 0);
  // The die counts from 1, the list from 0.
  return neighbours[static_cast<size_t>(pick - 1)];
}

}  // namespace

void executeAirStrike(int16_t col, int16_t row, int16_t kind) {
  if (kind != kAssetAirStrike1 && kind != kAssetAirStrike2) return;
  const CountryRecord* country = countryRecord(gameState().currentCountry);
  // Up to here no die has been rolled and the shared record is untouched, so a refused strike
  // leaves no trace.
  if (country == nullptr || hexAt(gameDatabase().hexMap, col, row) == nullptr) return;
  const StrikeSet set = strikeSet(*country, kind);
  const int16_t firingSide = gameState().sideToMove;

  const bool goodAir = airCondition(gameState()) == kConditionGood;
  const int16_t rating = goodAir ? set.ratingGood : set.ratingBad;
  // AA is measured at the aimed hex, before the scatter, so a strike that drifts out of AA range
  // keeps the same to-hit number.
  const int16_t defence = strongestAirDefence(static_cast<int16_t>(opposingSide(firingSide)), col, row);
  const auto toHit = std::min<int16_t>(static_cast<int16_t>(rating + defence), kHighestToHit);
  const Hex landing = landingHex(col, row, set.scatterChance);

  BombardRecord& record = currentBombard();
  initBombardRecord(record, col, row);
  record.firingSide = firingSide;
  record.navalFire = 1;
  size_t entry = 0;
  // Each call fills the next target entry and adds its hits to the total, so the landing hex is
  // entry 0 and the neighbours follow in direction order.
  auto strike = [&](const Hex& hex, int16_t hexToHit) {
    record.hitCount = static_cast<int16_t>(
        record.hitCount + rollBombardment(record.targets[entry++], hex.col, hex.row, hexToHit, set.twoDice, firingSide));
  };
  strike(landing, toHit);
  if (set.radius != 0) {
    // Starts from the number already capped, adds the radius effect and caps again, so the splash
    // can't exceed the limit either.
    const auto splashToHit = std::min<int16_t>(static_cast<int16_t>(toHit + set.radiusEffect), kHighestToHit);
    for (const Hex& neighbour : strikeableNeighbours(landing.col, landing.row)) strike(neighbour, splashToHit);
  }

  dropUndoSnapshot();
  soundServices().playBombardSound(record.hitCount);
  postOrder(kOrderBombard, encodeOrderBody(record));
}

}  // namespace vostrel
