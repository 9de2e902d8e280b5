#include "ai/assets/strikes/air_strike_cycle.h"

#include <cstddef>

#include "ai/ai_work_marks.h"
#include "ai/assets/strikes/artillery_fire.h"
#include "ai/assets/hex_road_class.h"
#include "ai/matrices/fire_matrix.h"
#include "data/game_database.h"
#include "rules/map/fog/fog_of_war.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/queries/map_queries.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/order_pipeline.h"
#include "rules/placements/placement_targets.h"
#include "rules/records/order_bodies.h"
#include "rules/records/order_body_codec.h"

namespace vostrel {

namespace {

constexpr int16_t kStrikeNoSlot = -1;
constexpr uint8_t kStrikeSeen = 0;

// How close the side's nearest unit stands: strikes help where it fights.
constexpr int kStrikeNearUnits = 5;
constexpr int kStrikeFarUnits = 10;
constexpr int kStrikeNearValue = 20;
constexpr int kStrikeFarValue = 10;

constexpr int kStrikeLoneStepValue = 10;
constexpr int kStrikeLocatedPointValue = 2;

// Road bonus of the target hex: major, minor, lesser road or railway.
constexpr int kStrikeMajorRoad = 10;
constexpr int kStrikeMinorRoad = 5;
constexpr int kStrikeLesserRoad = 2;

// What a strike that spreads one hex does to a neighbour, by whose it is and
// how much stands there: a strong point with a unit locator, one without,
// and units. The side's own lone step suffers most.
struct StrikeSpreadTerms {
  int locatedPoint = 0;
  int point = 0;
  int units = 0;
};
constexpr StrikeSpreadTerms kStrikeOwnSingle{-5, -20, -100};
constexpr StrikeSpreadTerms kStrikeOwnLarger{-1, -5, -5};
constexpr StrikeSpreadTerms kStrikeEnemySingle{2, 10, 10};
constexpr StrikeSpreadTerms kStrikeEnemyLarger{1, 5, 5};

int strikeSteps(uint8_t topStepIndex) { return topStepIndex + 1; }

bool isStrikeKind(int16_t kind) { return kind == kAssetAirStrike1 || kind == kAssetAirStrike2; }

int16_t otherStrikeKind(int16_t kind) { return kind == kAssetAirStrike1 ? kAssetAirStrike2 : kAssetAirStrike1; }

// Strikes of the kind the country may place this turn; none outside its turn table.
int16_t strikeAllowance(const CountryRecord& country, int16_t kind) {
  return countryTurnEntry(country, gameState().turn, kind == kAssetAirStrike1 ? kTurnEntryAirStrike1 : kTurnEntryAirStrike2);
}

// Not 0: a strike of the kind spreads to the six neighbours of its hex.
uint8_t strikeRadius(const CountryRecord& country, int16_t kind) {
  return kind == kAssetAirStrike1 ? country.airStrike1Radius : country.airStrike2Radius;
}

// A country whose first strike spreads, or whose second stays on its hex,
// places its first kind first.
int16_t preferredStrikeKind(const CountryRecord& country) {
  return strikeRadius(country, kAssetAirStrike1) != 0 || strikeRadius(country, kAssetAirStrike2) == 0
             ? kAssetAirStrike1
             : kAssetAirStrike2;
}

// The slot of the country's next strike: its preferred kind while that has
// one, else its other kind, which counts as a first failed search.
int16_t strikeSlotOfCountry(AirStrikeState& state, int16_t country, const CountryRecord& record) {
  const int16_t preferred = preferredStrikeKind(record);
  int16_t kind = preferred;
  int16_t slot = firstFreeAssetSlot(country, kind, strikeAllowance(record, kind));
  if (slot == kStrikeNoSlot) {
    kind = otherStrikeKind(preferred);
    slot = firstFreeAssetSlot(country, kind, strikeAllowance(record, kind));
    if (slot != kStrikeNoSlot) state.retryToggle = 1;
  }
  if (slot != kStrikeNoSlot) state.strikeKind = kind;
  return slot;
}

// From the cursor on, the first country of the side to move with a strike
// left to place; the cursor stops on it. -1 when no country has one.
int16_t nextStrikeSlot(AirStrikeState& state) {
  const int16_t side = gameState().sideToMove;
  for (int16_t country = state.strikeCountry < 0 ? 0 : state.strikeCountry; country < kCountryCount; ++country) {
    const CountryRecord* record = countryRecord(country);
    if (record == nullptr || record->side == 0 || record->side != side) continue;
    if (strikeAllowance(*record, kAssetAirStrike1) == 0 && strikeAllowance(*record, kAssetAirStrike2) == 0) continue;
    const int16_t slot = strikeSlotOfCountry(state, country, *record);
    if (slot != kStrikeNoSlot) {
      state.strikeCountry = country;
      return slot;
    }
  }
  return kStrikeNoSlot;
}

// 1 for a lone step, 0 for larger; a strong point in the hex counts alone.
int strikeTargetHoldingValue(const HexCell& cell) {
  const GameDatabase& database = gameDatabase();
  if (const StrongPointRecord* point = recordAt(database.strongPoints, strongPoint(cell))) {
    if (strikeSteps(point->topStepIndex) != 1) return 0;
    return point->releaseColumn != 0 ? kStrikeLocatedPointValue : kStrikeLoneStepValue;
  }
  int seenSteps = 0;
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const UnitRecord* unit = recordAt(database.units, unitSlot(cell, slot));
    if (unit != nullptr && unit->sighting == kStrikeSeen) seenSteps += strikeSteps(unit->topStepIndex);
  }
  return seenSteps == 1 ? kStrikeLoneStepValue : 0;
}

int strikeSpreadTerm(const StrikeSpreadTerms& terms, bool point, bool located) {
  if (!point) return terms.units;
  return located ? terms.locatedPoint : terms.point;
}

// The term of one neighbour of a spreading strike's hex; an enemy one also
// brings the road bonus of the strike's own hex.
int strikeNeighbourTerm(const HexCell& neighbour, int targetRoadBonus) {
  const GameDatabase& database = gameDatabase();
  const int side = gameState().sideToMove;
  bool own = false;
  int size = 0;
  const StrongPointRecord* point = recordAt(database.strongPoints, strongPoint(neighbour));
  if (point != nullptr) {
    own = point->side == side;
    size = strikeSteps(point->topStepIndex);
  } else {
    if (recordAt(database.units, topUnit(neighbour)) == nullptr) return 0;
    // The unit of the lowest slot tells whose the hex is; the other side's
    // steps count only where they are seen.
    for (int slot = kUnitSlotCount - 1; slot >= 0; --slot) {
      const UnitRecord* unit = recordAt(database.units, unitSlot(neighbour, slot));
      if (unit == nullptr) continue;
      own = unit->side == side;
      if (unit->side == side || unit->sighting == kStrikeSeen) size += strikeSteps(unit->topStepIndex);
    }
  }
  const bool single = size == 1;
  const bool located = point != nullptr && point->releaseColumn != 0;
  if (own) return strikeSpreadTerm(single ? kStrikeOwnSingle : kStrikeOwnLarger, point != nullptr, located);
  return strikeSpreadTerm(single ? kStrikeEnemySingle : kStrikeEnemyLarger, point != nullptr, located) +
         targetRoadBonus;
}

int strikeDistanceValue(int column, int row) {
  const int distance = distanceToNearestUnitOfSide(column, row, gameState().sideToMove, kNoIndex, false, true);
  if (distance < kStrikeNearUnits) return kStrikeNearValue;
  return distance < kStrikeFarUnits ? kStrikeFarValue : 0;
}

constexpr int16_t kNoFireCountry = -1;

// The first country of the side to move from `from` on, whose guns fire next.
int16_t nextFireCountry(int from) {
  for (int country = from; country < kCountryCount; ++country) {
    const uint8_t side = countrySide(country);
    if (side != 0 && side == gameState().sideToMove) return static_cast<int16_t>(country);
  }
  return kNoFireCountry;
}

// The side's guns fire country by country, each on a matrix built for its
// own guns: a matrix of the country the last strike left current would let
// that country's guns alone fire.
int16_t stepArtilleryFireByCountry(AirStrikeState& state) {
  if (state.fireCountry == kNoFireCountry) return 0;
  gameState().currentCountry = state.fireCountry;
  // Every fire is chosen on a matrix built afresh.
  updateAllSighting();
  restrictFireToAreaFireOperations();
  setFireFromOwnArea(1);
  buildFireMatrix(1);
  if (stepArtilleryFire() != 0) return 1;
  state.fireCountry = nextFireCountry(state.fireCountry + 1);
  return state.fireCountry == kNoFireCountry ? 0 : 1;
}

}  // namespace

AirStrikeState& airStrikeState() {
  static AirStrikeState state;
  return state;
}

void resetAirStrikeCycle(int16_t secondCycle) {
  AirStrikeState& state = airStrikeState();
  state.strikeKind = 0;
  state.strikeCountry = 0;
  state.retryToggle = 0;
  state.targetPhase = 0;
  state.secondCycle = secondCycle;
  state.fireCountry = kNoFireCountry;
  state.unfiredTargets.clear();
}

int16_t firstFreeAssetSlot(int16_t country, int16_t kind, int16_t allowance) {
  const CountryRecord* record = countryRecord(country);
  if (record == nullptr || kind < 0 || kind >= kAssetKinds) return kStrikeNoSlot;
  const auto& slots = record->assetSlots[static_cast<size_t>(kind)];
  int placed = 0;
  int16_t free = kStrikeNoSlot;
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    if (slots[slot] == kAssetSlotPlaced) {
      ++placed;
    } else if (free == kStrikeNoSlot) {
      free = static_cast<int16_t>(slot);
    }
  }
  return placed >= allowance ? kStrikeNoSlot : free;
}

int airStrikeHexValue(int column, int row, bool spreads) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr) return 0;
  const int roadBonus = hexRoadBonus(*cell, kStrikeMajorRoad, kStrikeMinorRoad, kStrikeLesserRoad);
  int value = strikeDistanceValue(column, row) + strikeTargetHoldingValue(*cell) + roadBonus;
  if (!spreads) return value;
  NeighbourList neighbours;
  listNeighbourHexes(column, row, neighbours);
  for (const NeighbourHex& neighbour : neighbours) {
    const HexCell* around = hexAt(gameDatabase().hexMap, neighbour.column, neighbour.row);
    if (around == nullptr || !hasTerrainAndSide(*around)) continue;
    value += strikeNeighbourTerm(*around, roadBonus);
  }
  return value;
}

int16_t chooseAirStrikeTarget(int16_t kind, int16_t& column, int16_t& row) {
  column = -1;
  row = -1;
  const CountryRecord* country = countryRecord(gameState().currentCountry);
  if (country == nullptr || !isStrikeKind(kind)) return 0;
  markPlacementTargets(kind, true);
  const bool spreads = strikeRadius(*country, kind) != 0;
  int best = 0;
  forEachPlayAreaHex([&](int hexColumn, int hexRow, const HexCell& cell) {
    if (!hasTerrainAndSide(cell) || hexField(cell, kTargetHighlight) != 0) return;
    const int value = airStrikeHexValue(hexColumn, hexRow, spreads);
    if (value <= best) return;
    best = value;
    column = static_cast<int16_t>(hexColumn);
    row = static_cast<int16_t>(hexRow);
  });
  markTargetHex(-1, -1);
  return column != -1 ? 1 : 0;
}

int16_t stepAirStrikeCycle() {
  AirStrikeState& state = airStrikeState();
  if (state.targetPhase != 0) {
    if (state.secondCycle != 0) return 0;
    return stepArtilleryFireByCountry(state);
  }

  const int16_t slot = nextStrikeSlot(state);
  if (slot == kStrikeNoSlot) {
    for (size_t unit = 0; unit < gameDatabase().units.size(); ++unit) aiUnitMarks(static_cast<int>(unit)).fAiLeave = 0;
    state.targetPhase = 1;
    state.pendingFireUnit = -1;
    state.fireCountry = nextFireCountry(0);
    return 1;
  }

  gameState().currentCountry = state.strikeCountry;
  int16_t column = -1;
  int16_t row = -1;
  if (chooseAirStrikeTarget(state.strikeKind, column, row) != 0) {
    // The order road records the strike for the other side's replay and
    // carries it out at once.
    const PlacementOrderBody body{column, row, slot, state.strikeKind, state.strikeCountry};
    postOrder(kOrderPlacement, encodeOrderBody(body));
    return 1;
  }
  // The same search is made once more before the country is given up.
  if (state.retryToggle != 0) {
    ++state.strikeCountry;
    state.retryToggle = 0;
  } else {
    state.retryToggle = 1;
  }
  return 1;
}

}  // namespace vostrel
