/*
 * Links each headquarters of a side to a supply source. traceHqSupply drops links that no longer
 * hold, clears the trace flags, then searches from each headquarters and lets findBestSupplySource
 * pick from what was reached. The costs of the last search are shared state, so a search must come
 * right before findBestSupplySource or markHqSupplyRange, with no other search between. The
 * outcome stays in the unit record, where markHqSupplyAreas later reads hqTraced and hqFullSupply.
 */
#include "rules/supply/hq_tracing.h"

#include "data/game_database.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/queries/map_queries.h"
#include "rules/map/movement/move_search.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/supply/supply_sources.h"

namespace vostrel {

namespace {

// How much farther a source without replacements seems when sources are compared.
constexpr int kNoReplacementsDistance = 20;

// Cost of the last search to the hex in operation points; -1 unreached.
int searchCostAt(int column, int row) { return pathCostAt(column, row) - kStartReachCost; }

// A source that operates for the enemy serves whatever country asks, since the country it names no
// longer limits it.
bool servesCountry(const SupplySourceRecord& source, int country) {
  if (source.operatesForEnemy != 0) return true;
  if (source.kind == kSupplyKindSource && source.country == kAllCountriesOfSide) return true;
  return source.country == country;
}

// Relies on the flags evaluateSupplySource has set, so the sources must be updated before any
// headquarters is traced.
bool isUsableFor(const SupplySourceRecord& source, int side, int country) {
  if (source.side != side && source.operatesForEnemy == 0) return false;
  return source.operating != 0 && source.dumpOnly == 0 && servesCountry(source, country);
}

bool isHqOnMap(const UnitRecord& unit, int side) {
  return unit.side == side && unit.unitType == kUnitTypeHeadquarters && isPlaced(unit) && unit.onMap != 0;
}

}  // namespace

bool findBestSupplySource(int side, int country, int maxCost, int unit, bool& replacementsOk) {
  UnitRecord* record = recordAt(gameDatabase().units, unit);
  if (record == nullptr) return false;
  const std::vector<SupplySourceRecord>& sources = gameDatabase().supplySources;
  int chosen = -1;
  int chosenCost = 0;
  int chosenDistance = 0;
  for (size_t index = 0; index < sources.size(); ++index) {
    const SupplySourceRecord& source = sources[index];
    if (!isUsableFor(source, side, country)) continue;
    const SourceHex hex = supplySourceHex(source);
    const int cost = searchCostAt(hex.column, hex.row);
    if (cost < 0 || cost > maxCost) continue;
    // Only ever set to true, so the caller must start it at false. A source counts here even if
    // another one is chosen.
    if (source.noReplacements == 0) replacementsOk = true;
    const int distance = hexDistance(static_cast<int16_t>(record->column), static_cast<int16_t>(record->row),
                                     static_cast<int16_t>(hex.column), static_cast<int16_t>(hex.row));
    // With source A chosen at cost 120 and distance 6, a later B at cost 200 and distance 4
    // replaces it; if B gives no replacements it counts as 24 and A stays.
    const int adjusted = distance + (source.noReplacements != 0 ? kNoReplacementsDistance : 0);
    if (chosen < 0 || cost < chosenCost) {
      chosenDistance = distance;
    } else if (adjusted < chosenDistance) {
      chosenDistance = adjusted;
    } else {
      continue;
    }
    chosen = static_cast<int>(index);
    // The cost follows the choice even when it went up: after B at cost 200, a third source at
    // cost 150 wins as the cheaper one. The order of the sources therefore affects the result.
    chosenCost = cost;
  }
  if (chosen < 0) return false;
  // The index is kept in a byte where 255 means no source, so it is capped there instead of
  // wrapping round to a wrong source.
  record->supplySourceIndex = static_cast<uint8_t>(chosen < kNoSupplySource ? chosen : kNoSupplySource);
  return true;
}

void searchHqSupplyReach(int hq) {
  const UnitRecord* record = recordAt(gameDatabase().units, hq);
  if (record == nullptr) return;
  searchMoveRangeWithRoads(record->side, record->column, record->row, kHqTraceAllowance, record->traceMoveType,
                           record->seaLane, record->traceRestrictions);
}

// When no source is reached the record is left as it was, so the flags must have been cleared
// beforehand, as traceHqSupply does.
void traceHqToSource(int hq) {
  UnitRecord* record = recordAt(gameDatabase().units, hq);
  if (record == nullptr) return;
  searchHqSupplyReach(hq);
  bool replacementsOk = false;
  if (!findBestSupplySource(record->side, record->country, kHqTraceAllowance, hq, replacementsOk)) return;
  record->carriedSupply = 1;
  record->hqTraced = 1;
  record->hqFullSupply = replacementsOk ? 1 : 0;
}

void traceHqSupply(int side) {
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    UnitRecord& unit = units[index];
    if (!isHqOnMap(unit, side)) continue;
    int column = 0;
    int row = 0;
    // The hex is not used here; the call only tests whether the stored link still holds.
    if (findUnitSupplySource(static_cast<int>(index), column, row) == kNoSupplySource) {
      unit.supplySourceIndex = kNoSupplySource;
    }
    unit.hqTraced = 0;
    unit.hqFullSupply = 0;
  }
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& unit = units[index];
    if (!isHqOnMap(unit, side)) continue;
    const HexCell* cell = hexAt(gameDatabase().hexMap, unit.column, unit.row);
    // A headquarters on a hex without terrain or a side is not searched and stays untraced.
    if (cell != nullptr && hasTerrainAndSide(*cell)) traceHqToSource(static_cast<int>(index));
  }
}

// Does not ask whether the source operates this turn, so a link to a stopped source of the unit's
// own side still holds.
int findUnitSupplySource(int unit, int& column, int& row) {
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  if (record == nullptr || record->supplySourceIndex == kNoSupplySource) return kNoSupplySource;
  const SupplySourceRecord* source = recordAt(gameDatabase().supplySources, record->supplySourceIndex);
  if (source == nullptr) return kNoSupplySource;
  if (source->side != record->side && source->operatesForEnemy == 0) return kNoSupplySource;
  const SourceHex hex = supplySourceHex(*source);
  column = hex.column;
  row = hex.row;
  return record->supplySourceIndex;
}

int markHqSupplyRange(int hq, int& column, int& row) {
  forEachPlayAreaHex([](int hexColumn, int hexRow, HexCell& cell) {
    const int cost = searchCostAt(hexColumn, hexRow);
    // Hexes out of reach are written as 0, which removes the marks of a headquarters shown before.
    setHexField(cell, kSupplyZone, cost >= 0 && cost <= kHqTraceAllowance ? 1 : 0);
  });
  return findUnitSupplySource(hq, column, row);
}

}  // namespace vostrel
