/*
 * Answers whether a unit is close enough to ground held by another side to escape the pin rule,
 * and whether its country's reserves are due. unitNearEnemy tests the unit itself and then its
 * formation mates, both by a hex scan within the side's activation distance for the turn. Nothing
 * is changed here; unit preparation stores the result in unitActivated, which later calls read
 * back.
 */
#include "rules/supply/pinning.h"

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/geometry/hex_map_passes.h"
#include "rules/map/queries/map_queries.h"
#include "rules/map/geometry/play_area_passes.h"

namespace vostrel {

namespace {

bool isOnMap(const UnitRecord& unit) { return isPlaced(unit) && unit.onMap != 0; }

// A unit activated once counts as near the enemy from then on, wherever it stands, and spares the
// hex scan.
bool isNearEnemyItself(const UnitRecord& unit, int side) {
  return unit.unitActivated != 0 || isEnemyWithinRange(unit.column, unit.row, side);
}

// The units a unit shares its fate with: its formation's, and for a unit
// other than a headquarters only those of its own sub-formation.
bool isFormationMate(const UnitRecord& unit, const UnitRecord& other) {
  // The relation is not symmetric: a headquarters takes a unit of sub-formation 2 as its mate, but
  // that unit takes the headquarters only if it has sub-formation 2 as well.
  if (other.country != unit.country || other.formationIndex != unit.formationIndex) return false;
  return unit.unitType == kUnitTypeHeadquarters || other.subFormation == unit.subFormation;
}

bool hasFormationMateNearEnemy(int unitIndex, const UnitRecord& unit, int side) {
  if (unit.formationKey == 0 || recordAt(gameDatabase().formations, unit.formationIndex) == nullptr) return false;
  // Without this, units with no sub-formation would match each other on the shared value 0.
  if (unit.unitType != kUnitTypeHeadquarters && unit.subFormation == 0) return false;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& other = units[index];
    if (static_cast<int>(index) == unitIndex || !isOnMap(other) || !isFormationMate(unit, other)) continue;
    if (isNearEnemyItself(other, side)) return true;
  }
  return false;
}

}  // namespace

int countryArrivalState(int unit) {
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  if (record == nullptr) return kNoActivationTurn;
  const CountryRecord* country = countryRecord(record->country);
  // Turn 0 stands for no activation turn. With a turn of 5, turn 4 answers kBeforeActivationTurn
  // and turn 5 already kFromActivationTurn.
  if (country == nullptr || country->reservesActivateTurn == 0) return kNoActivationTurn;
  return gameState().turn < country->reservesActivateTurn ? kBeforeActivationTurn : kFromActivationTurn;
}

int activationDistance(int side) {
  const SideRecord* rules = sideRecord(side);
  const int turn = gameState().turn;
  // The turn indexes a fixed table, so turns outside it give 0, which unit preparation takes as no
  // pin rule.
  if (rules == nullptr || turn < 0 || turn >= kTurnTableEntries) return 0;
  return rules->turnDistances[static_cast<size_t>(turn)][0];
}

bool isEnemyWithinRange(int column, int row, int side) {
  const int range = activationDistance(side);
  const HexBox box = playAreaBoxAround(column, row, range);
  for (int hexColumn = box.firstColumn; hexColumn <= box.lastColumn; ++hexColumn) {
    for (int hexRow = box.firstRow; hexRow <= box.lastRow; ++hexRow) {
      const HexCell* cell = hexAt(gameDatabase().hexMap, hexColumn, hexRow);
      if (cell == nullptr || !hasTerrainAndSide(*cell) || hexField(*cell, kControl) == side) continue;
      // The box is only a first cut, as its corners can lie beyond the range. With range 3 a hex
      // at distance 3 counts and one at 4 does not.
      const int distance = hexDistance(static_cast<int16_t>(column), static_cast<int16_t>(row),
                                       static_cast<int16_t>(hexColumn), static_cast<int16_t>(hexRow));
      if (distance <= range) return true;
    }
  }
  return false;
}

bool unitNearEnemy(int unit, int side) {
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  if (record == nullptr) return false;
  // The unit's own test comes first because the mates' test goes through the whole unit list and
  // may scan hexes for each mate.
  return isNearEnemyItself(*record, side) || hasFormationMateNearEnemy(unit, *record, side);
}

}  // namespace vostrel
