/*
 * Answers whether a unit may board a transport kind, from its transport classes, its hex, its
 * country's count for the turn and its own readiness. A missing class gives 0; failing one of the
 * other tests gives 1. Nothing is changed here.
 */
#include "rules/units/orders/unit_transport.h"

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/units/lookups/unit_lane.h"

namespace vostrel {

namespace {

// Transport classes 1 trucks, 2 trains, 3 ships, 4 trucks and trains,
// 5 trucks and ships, 6 trains and ships, 7 all.
bool classesInclude(uint8_t classes, int kind) {
  switch (kind) {
    case kTransportByTrucks: return classes == 1 || classes == 4 || classes == 5 || classes == 7;
    case kTransportByTrains: return classes == 2 || classes == 4 || classes == 6 || classes == 7;
    case kTransportByShips: return classes == 3 || classes == 5 || classes == 6 || classes == 7;
    default: return false;
  }
}

bool hexCarries(int unitIndex, const UnitRecord& unit, int kind) {
  if (kind == kTransportByShips) return unitTerrainFeatureCode(unitIndex, nullptr) != -1;
  const HexCell* cell = hexAt(gameDatabase().hexMap, unit.column, unit.row);
  if (cell == nullptr) return false;
  if (kind == kTransportByTrucks) return hexField(*cell, kMinorRoad) != 0 || hexField(*cell, kMajorRoad) != 0;
  return hexField(*cell, kRailroad) != 0;
}

bool countryHasTransportLeft(const UnitRecord& unit, int kind) {
  const CountryRecord* country = countryRecord(unit.country);
  const int turn = gameState().turn;
  if (country == nullptr || turn < 0 || turn >= kTurnTableEntries) return false;
  // This is the entry executeLoadTransport counts down: trucks first, then trains and ships.
  return country->turnTable[static_cast<size_t>(turn)][kTurnEntryTrucks + static_cast<size_t>(kind - 1)] != 0;
}

}  // namespace

int unitTransportStatus(int unitIndex, int kind, bool force, bool noCount) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr || kind < kTransportByTrucks || kind > kTransportByShips) return 0;
  // A unit of class 4 asked for ships gets 0 here; asked for trucks in a hex without a road, it
  // passes and gets 1 below.
  if (!force && !classesInclude(unit->transport, kind)) return 0;
  const bool hexOk = hexCarries(unitIndex, *unit, kind);
  const bool countOk = noCount || countryHasTransportLeft(*unit, kind);
  // force waives the class and readiness tests but not the hex, and the count only falls to
  // noCount.
  const bool readyOk = force || (unit->canAct != 0 && unit->movedThisTurn == 0);
  return hexOk && countOk && readyOk ? 2 : 1;
}

}  // namespace vostrel
