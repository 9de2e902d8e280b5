/*
 * Hands out the turn's operation points to one side's units on the map. The supply pass calls it
 * for the headquarters first and for the other units after attachment, since their extra points
 * depend on having a headquarters. Supply is read from the hex marks, which must be complete by
 * then.
 */
#include "rules/supply/turn_operation_points.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/formations/formation_links.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/queries/map_queries.h"
#include "rules/map/fog/sighting_terms.h"

namespace vostrel {

namespace {

constexpr uint8_t kTransportTrucks = 1;
constexpr uint8_t kTransportTrains = 2;
constexpr int kMostOperationPoints = UINT8_MAX;

// A unit at sea counts as supplied without a look at its hex. On land the level of the unit's own
// country decides, not that of its side.
bool hasSupplyForItsCountry(const UnitRecord& unit) {
  if (unit.atSea != 0) return true;
  const HexCell* cell = hexAt(gameDatabase().hexMap, unit.column, unit.row);
  return cell != nullptr && hexField(*cell, supplyLevelField(unit.country)) != kSupplyNone;
}

// Any other transport mode, or a missing country, leaves the points as they were.
void giveTransportRate(UnitRecord& unit) {
  const CountryRecord* country = countryRecord(unit.country);
  if (country == nullptr) return;
  if (unit.transportMode == kTransportTrucks) unit.operationPoints = country->moveRoad;
  if (unit.transportMode == kTransportTrains) unit.operationPoints = country->moveRail;
}

// The computer's headquarters move twice as far; the byte holds at most 255.
uint8_t turnOperationPoints(const UnitRecord& unit) {
  if (unit.unitType != kUnitTypeHeadquarters || sideOption(unit.side, kOptionComputerLevel) == 0) return unit.unitOps;
  // 100 points become 200, while 130 would make 260 and are held at 255 instead of wrapping round
  // to 4.
  return static_cast<uint8_t>(std::min(2 * unit.unitOps, kMostOperationPoints));
}

bool isWithinHqCommand(int index, const UnitRecord& unit) {
  if (unit.hqRangeActive == 0 && unit.inHqRange == 0) return false;
  // Only the return value matters here; the index is filled in because the call demands it.
  int16_t hq = -1;
  return formationHqOfUnit(index, hq) != 0;
}

}  // namespace

void resetUnitOperationPoints(int side, bool hqsOnly) {
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    UnitRecord& unit = units[index];
    if (unit.side != side || !isPlaced(unit) || unit.onMap == 0) continue;
    if ((unit.unitType == kUnitTypeHeadquarters) != hqsOnly) continue;
    const bool supplied = hasSupplyForItsCountry(unit);
    if (unit.arrivedOnTransport != 0) {
      // Skips the rest, so a unit on transport gets no extra points from a headquarters.
      giveTransportRate(unit);
      continue;
    }
    if (!supplied) continue;
    unit.operationPoints = turnOperationPoints(unit);
    if (!hqsOnly && isWithinHqCommand(static_cast<int>(index), unit)) unit.extraOperationPoints = unit.hqExtraOps;
  }
}

}  // namespace vostrel
