/*
 * Answers distance questions by scanning the unit, strong point and objective lists from start to
 * end. Each search starts from a fallback distance and accepts only a strictly smaller one, so the
 * first of equal records wins and the fallback comes back when nothing qualifies. The place
 * searches build on the enemy search to judge whether an objective is safe, and
 * describeNearestPlace turns the result into text.
 */
#include "rules/map/queries/map_queries.h"

#include <string>

#include "data/game_database.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/records/battle_record.h"

namespace vostrel {

namespace {

// Within this many hexes of an enemy an objective is no safe place to retreat to.
constexpr int kUnsafeEnemyDistance = 5;
// The greatest distance still worded as "by"; 0 is "in" and 3 or more is "near".
constexpr int kBesideDistance = 2;

int16_t distanceTo(int column, int row, const auto& record) {
  return hexDistance(static_cast<int16_t>(column), static_cast<int16_t>(row), record.column, record.row);
}

// Shared by the side and country searches, which differ only in the test they pass as qualifies.
// The search starts at 255, so a unit that far away or further gives the same answer as no unit at
// all.
template <typename Qualifies>
int16_t nearestUnitDistance(int column, int row, int skipUnit, bool combatOnly, bool skipAtSea, Qualifies&& qualifies) {
  int16_t nearest = kNoUnitDistance;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& unit = units[index];
    if (!qualifies(unit) || !isPlaced(unit) || unit.withdrawn != 0 || unit.arrivalTurn != 0) continue;
    // skipUnit is an index into the unit list, so a negative value leaves out nobody.
    if (static_cast<int>(index) == skipUnit || (skipAtSea && unit.atSea != 0)) continue;
    if (combatOnly && (unit.unitType != kUnitTypeCombat || unit.combatCapable == 0)) continue;
    const int16_t distance = distanceTo(column, row, unit);
    if (distance < nearest) nearest = distance;
  }
  return nearest;
}

bool isEnemyCombatCandidate(const UnitRecord& unit, int side, bool includeArriving, bool formationOnly) {
  if (unit.side == side || unit.unitType != kUnitTypeCombat || !isPlaced(unit)) return false;
  if (unit.alertStatus != 0 || unit.withdrawn != 0 || unit.atSea != 0) return false;
  // A unit off the map counts only with includeArriving and an arrivalTurn below 2: 1 passes, 2
  // does not. For a unit on the map arrivalTurn is not looked at.
  if (unit.onMap == 0 && !(includeArriving && unit.arrivalTurn < 2)) return false;
  return !formationOnly || unit.formationKey != 0;
}

// The enemy must be more than 5 hexes away: at 5 the place is refused, at 6 it is accepted. With
// no enemy at all the distance is 10000, which passes too. The cheap control test comes first and
// spares the scan of all units.
bool isSafePlace(const ObjectiveRecord& place, const HexCell& cell) {
  const int defenderSide = bitsOf(battleState().currentBattle.sidesWord, kDefenderSide);
  if (hexField(cell, kControl) != defenderSide) return false;
  return distanceToNearestEnemyCombatUnit(place.column, place.row, defenderSide, false, false) > kUnsafeEnemyDistance;
}

const char* placePreposition(int distance) {
  if (distance == 0) return "in";
  return distance <= kBesideDistance ? "by" : "near";
}

}  // namespace

int16_t distanceToNearestEnemyCombatUnit(int column, int row, int side, bool includeArriving, bool formationOnly,
                                         int16_t* index, int16_t* isStrongPoint) {
  int16_t nearest = kNoEnemyDistance;
  int16_t found = -1;
  int16_t foundStrongPoint = 0;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t candidate = 0; candidate < units.size(); ++candidate) {
    if (!isEnemyCombatCandidate(units[candidate], side, includeArriving, formationOnly)) continue;
    const int16_t distance = distanceTo(column, row, units[candidate]);
    if (distance < nearest) {
      nearest = distance;
      found = static_cast<int16_t>(candidate);
    }
  }
  // The strong points compete against the best unit distance found so far. With a unit at 3 hexes,
  // a strong point at 3 changes nothing, while one at 2 replaces it.
  const std::vector<StrongPointRecord>& strongPoints = gameDatabase().strongPoints;
  for (size_t candidate = 0; candidate < strongPoints.size(); ++candidate) {
    const StrongPointRecord& strongPoint = strongPoints[candidate];
    if (strongPoint.side == side || !isPlaced(strongPoint) || strongPoint.onMap == 0 || strongPoint.destroyed != 0) {
      continue;
    }
    const int16_t distance = distanceTo(column, row, strongPoint);
    if (distance < nearest) {
      nearest = distance;
      found = static_cast<int16_t>(candidate);
      foundStrongPoint = 1;
    }
  }
  // The index refers to the strong point list when the flag is 1 and to the unit list when it is
  // 0, so a caller that uses the index needs the flag as well.
  if (index != nullptr) *index = found;
  if (isStrongPoint != nullptr) *isStrongPoint = foundStrongPoint;
  return nearest;
}

int16_t distanceToNearestUnitOfSide(int column, int row, int side, int skipUnit, bool combatOnly, bool skipAtSea) {
  return nearestUnitDistance(column, row, skipUnit, combatOnly, skipAtSea,
                             [side](const UnitRecord& unit) { return unit.side == side; });
}

int16_t distanceToNearestUnitOfCountry(int column, int row, int country, int skipUnit, bool combatOnly,
                                       bool skipAtSea) {
  return nearestUnitDistance(column, row, skipUnit, combatOnly, skipAtSea,
                             [country](const UnitRecord& unit) { return unit.country == country; });
}

// Stricter about position than isPlaced: a strong point at column 0, row 5 is passed over here,
// though isPlaced would accept it.
int16_t distanceToNearestEnemyStrongPoint(int column, int row, int side) {
  int16_t nearest = kNoEnemyDistance;
  for (const StrongPointRecord& strongPoint : gameDatabase().strongPoints) {
    if (strongPoint.destroyed != 0 || strongPoint.column == 0 || strongPoint.row == 0 || strongPoint.side == side) {
      continue;
    }
    const int16_t distance = distanceTo(column, row, strongPoint);
    if (distance < nearest) nearest = distance;
  }
  return nearest;
}

// Compares positions only; who holds the hex plays no part.
int16_t findPlaceAtHex(int column, int row) {
  const std::vector<ObjectiveRecord>& places = gameDatabase().objectives;
  for (size_t index = 0; index < places.size(); ++index) {
    if (places[index].column == column && places[index].row == row) return static_cast<int16_t>(index);
  }
  return -1;
}

NearestPlace findNearestPlace(int column, int row, bool safeOnly) {
  NearestPlace nearest;
  GameDatabase& database = gameDatabase();
  for (size_t index = 0; index < database.objectives.size(); ++index) {
    const ObjectiveRecord& place = database.objectives[index];
    if (!isPlaced(place)) continue;
    const HexCell* cell = hexAt(database.hexMap, place.column, place.row);
    // A hex that no side controls is left out even when safeOnly is clear.
    if (cell == nullptr || hexField(*cell, kControl) == kControlNone) continue;
    if (safeOnly && !isSafePlace(place, *cell)) continue;
    const int16_t distance = distanceTo(column, row, place);
    if (distance < nearest.distance) nearest = {static_cast<int16_t>(index), distance};
  }
  return nearest;
}

NearestPlace describeNearestPlace(int column, int row) {
  const NearestPlace nearest = findNearestPlace(column, row, false);
  std::string& text = sharedTextBuffer();
  // Emptied first, so that no earlier text stays behind when no objective is found. The buffer is
  // shared, so the caller should use the text before something else writes to it.
  text.clear();
  const ObjectiveRecord* place = recordAt(gameDatabase().objectives, nearest.index);
  if (place != nullptr) text = std::string(placePreposition(nearest.distance)) + " " + place->name + "\n";
  return nearest;
}

}  // namespace vostrel
