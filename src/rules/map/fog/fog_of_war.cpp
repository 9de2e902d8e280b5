/*
 * Works out how well each unit is seen by the other side and writes the result into the unit
 * records. A search over enemy units and strong points yields the shortest spotting distance, the
 * spotter behind it and how near the closest enemy is; a second step turns these into a level
 * through the side's thresholds. The stored level and spotter are read again when enemies are
 * re-tested after a move and when units about to lose contact are marked, so sighting has to be
 * computed before that marking.
 */
#include "rules/map/fog/fog_of_war.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/game_panel_services.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/queries/map_queries.h"
#include "rules/map/fog/sighting_terms.h"
#include "rules/orders/undo/undo_snapshot.h"

namespace vostrel {

namespace {

constexpr uint8_t kFullySpottedBit = 1;
// Rings of the nearest enemy: next to the unit, two hexes away, further or none.
constexpr int kEnemyAdjacent = 0;
constexpr int kEnemyTwoHexesAway = 1;
constexpr int kNoEnemyNear = 2;
// Spotters at sea see only this close.
constexpr int kSeaSpottingRange = 2;

// The defaults are those of the full computation; estimateSighting reverses all three.
struct SpotterSearch {
  bool terrainAndReconSpareHeadquarters = true;  // an HQ takes no cover from terrain, and recon does not find it
  bool spottingFormationsOnly = false;
  bool includeStrongPoints = true;
};

// `best` and `spotter` belong together, while `ring` follows plain hex distance and may come from
// another enemy. With no enemy counted, `spotter` stays -1 and `best` stays kNoSpotterDistance.
struct SpotterResult {
  int best = kNoSpotterDistance;
  int ring = kNoEnemyNear;
  int16_t spotter = -1;
  bool spotterIsStrongPoint = false;
};

// Distance 2 goes through min so that it cannot undo an adjacent enemy noted earlier.
void noteRing(SpotterResult& result, int distance) {
  if (distance == 1) result.ring = kEnemyAdjacent;
  if (distance == 2) result.ring = std::min(result.ring, kEnemyTwoHexesAway);
}

// A unit without a formation record counts as not spotting.
bool spotsForItsUnits(const UnitRecord& spotter) {
  const FormationRecord* formation = recordAt(gameDatabase().formations, spotter.formationIndex);
  return formation != nullptr && formation->spottingFlag != 0;
}

SpotterResult searchSpotters(const UnitRecord& unit, const SpotterSearch& search) {
  const bool spared = search.terrainAndReconSpareHeadquarters && unit.unitType == kUnitTypeHeadquarters;
  const int cover = (spared ? 0 : terrainHiddenBonus(unit.column, unit.row)) + entrenchmentHiddenBonus(unit);
  SpotterResult result;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& enemy = units[index];
    if (enemy.side == unit.side || !isOnMapInPlay(enemy)) continue;
    if (search.spottingFormationsOnly && !spotsForItsUnits(enemy)) continue;
    const int distance = hexDistance(unit.column, unit.row, enemy.column, enemy.row);
    const bool seaborne = enemy.atSea != 0 || enemy.onNavalLane != 0;
    if (seaborne && distance > kSeaSpottingRange) continue;
    noteRing(result, distance);
    const int recon = spared ? 0 : suppliedRecon(static_cast<int>(index));
    // Four hexes with cover 2 and recon 3 make 3, and recon cannot bring the value below 1. An
    // enemy at sea counts its bare distance, which is at most 2 here.
    const int value = seaborne ? distance : std::max(1, distance + cover - recon);
    // The strict comparison keeps the earlier enemy on a tie. The ring is handed back in because
    // the whole result is replaced.
    if (value < result.best) result = {value, result.ring, static_cast<int16_t>(index), false};
  }
  // A unit spotted at 1 or less with an enemy adjacent skips the strong points, so its spotter
  // stays a unit.
  if (!search.includeStrongPoints || (result.best <= 1 && result.ring == kEnemyAdjacent)) return result;
  const std::vector<StrongPointRecord>& strongPoints = gameDatabase().strongPoints;
  for (size_t index = 0; index < strongPoints.size(); ++index) {
    const StrongPointRecord& strongPoint = strongPoints[index];
    if (strongPoint.side == unit.side || !isPlaced(strongPoint) || strongPoint.destroyed != 0) continue;
    const int distance = hexDistance(unit.column, unit.row, strongPoint.column, strongPoint.row);
    noteRing(result, distance);
    const int value = distance + cover;
    if (value < result.best) result = {value, result.ring, static_cast<int16_t>(index), true};
  }
  return result;
}

// The level from the spotting distance and the nearest enemy's ring. Without
// the hidden threshold a unit that is not an HQ is at most partly seen.
uint8_t sightingLevel(const UnitRecord& unit, const SpotterResult& spotting, bool useHiddenThreshold) {
  // Tested before the ring, so a distance this large leaves the unit hidden whatever the ring
  // says.
  if (spotting.best >= kHiddenAtAnyRange) return kSightingHidden;
  uint8_t level = kSightingHidden;
  // An HQ skips the thresholds and starts as hidden, so only the ring can raise its level.
  if (unit.unitType != kUnitTypeHeadquarters) {
    const SightingThresholds thresholds = sightingThresholds(unit.side, unit.unitType);
    // With thresholds hidden 5 and partlySeen 3, a distance of 2 is seen and 4 partly seen; 6 is
    // hidden, or partly seen when the hidden threshold is not used.
    const bool hiddenByThreshold = useHiddenThreshold && spotting.best >= thresholds.hidden;
    if (!hiddenByThreshold) level = spotting.best >= thresholds.partlySeen ? kSightingPartlySeen : kSightingSeen;
  }
  if (spotting.ring == kEnemyAdjacent) return kSightingSeen;
  if (spotting.ring == kEnemyTwoHexesAway && level == kSightingHidden) return kSightingPartlySeen;
  return level;
}

void recordSpotter(UnitRecord& unit, int16_t spotter, bool isStrongPoint) {
  unit.spotterIndex = spotter;
  unit.spotterIsStrongPoint = isStrongPoint ? 1 : 0;
}

// Seen by the flash of its own fire; the nearest enemy that could have seen it is its spotter.
void revealByFire(UnitRecord& unit) {
  unit.sighting = kSightingSeen;
  unit.fullySpotted |= kFullySpottedBit;
  int16_t spotter = -1;
  int16_t isStrongPoint = 0;
  distanceToNearestEnemyCombatUnit(unit.column, unit.row, unit.side, false, false, &spotter, &isStrongPoint);
  recordSpotter(unit, spotter, isStrongPoint != 0);
}

}  // namespace

void computeUnitSighting(int unitIndex) {
  UnitRecord* found = recordAt(gameDatabase().units, unitIndex);
  if (found == nullptr) return;
  UnitRecord& unit = *found;
  // The old spotter and bit are cleared first, so that no later exit leaves stale values behind.
  recordSpotter(unit, -1, false);
  unit.fullySpotted &= static_cast<uint8_t>(~kFullySpottedBit);
  if (unit.revealedByFire != 0) {
    revealByFire(unit);
    // A unit of unknown type still has its identity to reveal.
    if (sideOption(unit.side, kOptionUnknownUnits) == 0 || unit.unknownTypeActive == 0) return;
  }
  const SpotterResult spotting = searchSpotters(unit, {});
  if (spotting.spotter != -1) recordSpotter(unit, spotting.spotter, spotting.spotterIsStrongPoint);
  // The ring decides this, whatever cover did to the spotting distance.
  if (unit.unknownTypeActive != 0 && spotting.ring == kEnemyAdjacent) {
    unit.unknownTypeActive = 0;
    dropUndoSnapshot();
  }
  unit.sighting = sightingLevel(unit, spotting, true);
  if (unit.sighting == kSightingSeen) unit.fullySpotted |= kFullySpottedBit;
  // Raises the level only. The bit above was set from the computed level first, so the option does
  // not make a unit count as fully spotted.
  if (sideOption(unit.side, kOptionAlwaysVisible) != 0) unit.sighting = kSightingSeen;
}

void updateAllSighting() {
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    UnitRecord& unit = units[index];
    // This start value stands for units that are not placed, have yet to arrive, or are neither
    // withdrawn nor on the map.
    unit.sighting = kSightingHidden;
    if (!isPlaced(unit) || unit.arrivalTurn != 0) continue;
    if (unit.withdrawn != 0) {
      unit.sighting = kSightingSeen;
    } else if (unit.onMap != 0) {
      // With everything visible no search runs, so the spotter fields and `fullySpotted` keep
      // their earlier values.
      if (gameState().allVisible != 0) {
        unit.sighting = kSightingSeen;
      } else {
        computeUnitSighting(static_cast<int>(index));
      }
    }
  }
}

uint8_t estimateSighting(int unitIndex) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr) return kSightingHidden;
  const SpotterResult spotting = searchSpotters(*unit, {.terrainAndReconSpareHeadquarters = false,
                                                         .spottingFormationsOnly = true,
                                                         .includeStrongPoints = false});
  return sightingLevel(*unit, spotting, false);
}

int16_t reevaluateSightingAt(int unitIndex, int column, int row) {
  std::vector<UnitRecord>& units = gameDatabase().units;
  UnitRecord* moved = recordAt(units, unitIndex);
  if (moved == nullptr) return 0;
  const uint8_t homeColumn = moved->column;
  const uint8_t homeRow = moved->row;
  // The search reads the position from the record, so the unit is moved for this one call. Its own
  // hex is back in place before the enemies below are re-tested, but the new sighting and spotter
  // stay.
  moved->column = static_cast<uint8_t>(column);
  moved->row = static_cast<uint8_t>(row);
  computeUnitSighting(unitIndex);
  moved->column = homeColumn;
  moved->row = homeRow;
  const uint8_t side = moved->side;
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& enemy = units[index];
    if (enemy.side == side || !isOnMapInPlay(enemy)) continue;
    if (enemy.sighting != kSightingSeen || enemy.spotterIsStrongPoint == 0) computeUnitSighting(static_cast<int>(index));
  }
  return 1;
}

void markUnitsLosingContact(int side, bool clear) {
  gamePanels().fillContactMarkBox();
  std::vector<UnitRecord>& units = gameDatabase().units;
  // Old marks go from the units of both sides before any new one is set.
  for (UnitRecord& unit : units) unit.contactLostMark = 0;
  if (clear) return;
  for (size_t index = 0; index < units.size(); ++index) {
    UnitRecord& unit = units[index];
    if (unit.side == side || unit.onMap == 0 || !isPlaced(unit) || unit.arrivalTurn != 0) continue;
    if (unit.sighting >= kSightingHidden) continue;
    // A strong point's index must not be looked up in the unit list. Such a unit is marked only if
    // the estimate, which leaves strong points out, finds it hidden.
    const UnitRecord* spotter = unit.spotterIsStrongPoint != 0 ? nullptr : recordAt(units, unit.spotterIndex);
    if (spotter == nullptr) {
      unit.contactLostMark = estimateSighting(static_cast<int>(index)) == kSightingHidden ? 1 : 0;
    } else if (!spotsForItsUnits(*spotter)) {
      // The recorded spotter does not spot for its units, so the mark is set without asking
      // whether another enemy could.
      unit.contactLostMark = 1;
    }
  }
}

}  // namespace vostrel
