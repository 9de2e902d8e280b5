/*
 * Writes into the play area's hexes which countries of a side get supply there, and at what level.
 * Marks are only ever added, so clearSideSupply must run first, or old supply would remain. Strong
 * points, sources and then headquarters add theirs; headquarters come last because a hex is noted
 * as supplied by one only if nothing supplied it before. For sources and headquarters a movement
 * search runs first, and markSuppliedHexes must read its costs before the next search.
 */
#include "rules/supply/supply_marks.h"

#include "data/game_database.h"
#include "rules/formations/headquarters/hq_advantage.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/queries/map_queries.h"
#include "rules/map/movement/move_search.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/supply/supply_sources.h"

namespace vostrel {

namespace {

// The values of a strong point's supplySource that give supply; with any other value it supplies
// nothing.
constexpr uint8_t kStrongPointLimitedSupply = 1;
constexpr uint8_t kStrongPointFullSupply = 2;

// Full supply sets the higher bit of the country's two, so OR-ing limited
// supply into full leaves it full.
void addSupply(HexCell& cell, int country, bool full) {
  const HexField field = supplyLevelField(country);
  setHexField(cell, field, static_cast<uint16_t>(hexField(cell, field) | (full ? kSupplyFull : kSupplyLimited)));
}

template <typename Visit>
void forEachCountryOfSide(int side, Visit&& visit) {
  for (int country = 0; country < kCountryCount; ++country) {
    if (countrySide(country) == side) visit(country);
  }
}

// An empty hex has no top unit record and passes.
bool isTopUnitOfSideOrNone(const HexCell& cell, int side) {
  const UnitRecord* top = recordAt(gameDatabase().units, topUnit(cell));
  return top == nullptr || top->side == side;
}

// A captured source that operates for the enemy drops out for its owner and counts for the other
// side, so it never supplies both.
bool worksForSide(const SupplySourceRecord& source, int side) {
  if (source.operating == 0) return false;
  if (source.side == side) return source.operatesForEnemy == 0;
  return source.operatesForEnemy != 0;
}

}  // namespace

void clearSideSupply(int side) {
  forEachPlayAreaHex([side](int, int, HexCell& cell) {
    forEachCountryOfSide(side, [&cell](int country) {
      setHexField(cell, supplyLevelField(country), kSupplyNone);
      setHexField(cell, hqSupplyField(country), 0);
    });
  });
}

void markSuppliedHexes(int country, int maxCost, bool full, bool viaHq) {
  const int side = countrySide(country);
  forEachPlayAreaHex([&](int column, int row, HexCell& cell) {
    if (!hasTerrainAndSide(cell)) return;
    const int cost = pathCostAt(column, row) - kStartReachCost;
    // A negative cost means the search did not reach the hex.
    if (cost < 0 || cost > maxCost || !isTopUnitOfSideOrNone(cell, side)) return;
    // Must come before addSupply, which would make the level differ from kSupplyNone. A hex with
    // limited supply from a source that a full headquarters reaches becomes full, but gets no
    // headquarters mark.
    if (viaHq && hexField(cell, supplyLevelField(country)) == kSupplyNone) setHexField(cell, hqSupplyField(country), 1);
    addSupply(cell, country, full);
  });
}

void markStrongPointSupply(int side) {
  for (const StrongPointRecord& strongPoint : gameDatabase().strongPoints) {
    if (strongPoint.side != side || strongPoint.destroyed != 0) continue;
    if (strongPoint.supplySource != kStrongPointLimitedSupply && strongPoint.supplySource != kStrongPointFullSupply) {
      continue;
    }
    if (strongPoint.column == 0 || strongPoint.row == 0) continue;
    HexCell* cell = hexAt(gameDatabase().hexMap, strongPoint.column, strongPoint.row);
    if (cell == nullptr) continue;
    const bool full = strongPoint.supplySource == kStrongPointFullSupply;
    forEachCountryOfSide(side, [cell, full](int country) { addSupply(*cell, country, full); });
  }
}

void markSourceSupplyAreas(int side) {
  for (const SupplySourceRecord& source : gameDatabase().supplySources) {
    // dumpOnly is not tested here: such a source supplies its burst area although no headquarters
    // can trace to it.
    if (!worksForSide(source, side)) continue;
    const SourceHex hex = supplySourceHex(source);
    searchMoveRange2(static_cast<int16_t>(hex.column), static_cast<int16_t>(hex.row), source.side, source.freeBurst,
                     source.burstOps, source.opType, false);
    const bool full = source.noReplacements == 0;
    // One search serves all the countries, as its costs stay valid while they are marked. A source
    // operating for the enemy supplies each country of the side it works for, whatever country it
    // names.
    if (source.country == kAllCountriesOfSide || source.operatesForEnemy != 0) {
      forEachCountryOfSide(side, [&](int country) { markSuppliedHexes(country, source.burstOps, full, false); });
    } else {
      markSuppliedHexes(source.country, source.burstOps, full, false);
    }
  }
}

void markHqSupplyAreas(int side) {
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& hq = units[index];
    if (hq.side != side || hq.unitType != kUnitTypeHeadquarters || hq.hqTraced == 0) continue;
    // traceHqSupply clears hqTraced only for headquarters on the map, so one off the map may still
    // carry an old flag.
    if (!isPlaced(hq) || hq.onMap == 0) continue;
    // The scaled value limits both the search and the marking; the two must agree for the marks to
    // cover just the burst area.
    const int burst = turnScaledHqValue(static_cast<int>(index), hq.burstOps);
    searchMoveRange2(hq.column, hq.row, hq.side, 0, static_cast<int16_t>(burst), hq.burstMoveType, false);
    markSuppliedHexes(hq.country, burst, hq.hqFullSupply != 0, true);
  }
}

}  // namespace vostrel
