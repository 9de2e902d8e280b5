/*
 * Tells how well a unit would be seen at a hex, and whether a hex would show the side to move more
 * of the enemy, without changing a unit record. One search finds the nearest enemy in plain hex
 * steps and as a spotting distance; the level is judged by plain steps first and by thresholds
 * after that. The reverse question compares each enemy's present sighting with what the new place
 * would give, and stops at the first gain.
 */
#include "rules/map/fog/sighting_at_hex.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/fog/sighting_terms.h"

namespace vostrel {

namespace {

// An HQ's own thresholds, whatever its side's table says.
constexpr SightingThresholds kHeadquartersThresholds{2, 1};

// Whether the side to move would see `enemy` better from `distance` hexes,
// the enemy's cover shortened by `recon` to `value`.
bool wouldSeeBetter(const UnitRecord& enemy, int distance, int value) {
  // An unknown type shows itself by nearness alone, so this precedes the cover limit.
  if (enemy.unknownTypeActive != 0 && distance < 2) return true;
  if (value >= kHiddenAtAnyRange) return false;
  // One hex away means seen and two means at least partly seen, so only an enemy now below that
  // level is a gain.
  if ((distance == 1 && enemy.sighting != kSightingSeen) || (distance == 2 && enemy.sighting == kSightingHidden)) {
    return true;
  }
  if (enemy.unitType == kUnitTypeHeadquarters) return false;
  const SightingThresholds thresholds = sightingThresholds(enemy.side, enemy.unitType);
  // With thresholds hidden 5 and partlySeen 3, a value of 4 gains only on a hidden enemy, a value
  // of 2 on a partly seen one too.
  if (value >= thresholds.hidden) return false;
  if (value >= thresholds.partlySeen) return enemy.sighting == kSightingHidden;
  return enemy.sighting != kSightingSeen;
}

}  // namespace

SpotterDistances nearestSpotterDistance(int column, int row, int side, int modifier) {
  const int cover = terrainHiddenBonus(column, row) + modifier;
  SpotterDistances nearest{kNoSpotterDistance, kNoSpotterDistance};
  for (const UnitRecord& enemy : gameDatabase().units) {
    if (enemy.side == side || !isOnMapInPlay(enemy)) continue;
    const int distance = hexDistance(static_cast<int16_t>(column), static_cast<int16_t>(row), enemy.column, enemy.row);
    nearest.plain = std::min(nearest.plain, distance);
    // The two minima may come from different enemies. With cover 3, one at 2 hexes without recon
    // gives 5 and one at 4 hexes with recon 4 gives 3, so plain is 2 and spot 3.
    nearest.spot = std::min(nearest.spot, distance + cover - enemy.reconBonus);
  }
  if (nearest.spot == 1 || nearest.plain == 1) return nearest;
  for (const StrongPointRecord& strongPoint : gameDatabase().strongPoints) {
    if (strongPoint.side == side || !isPlaced(strongPoint) || strongPoint.destroyed != 0) continue;
    const int distance =
        hexDistance(static_cast<int16_t>(column), static_cast<int16_t>(row), strongPoint.column, strongPoint.row);
    nearest.plain = std::min(nearest.plain, distance);
    nearest.spot = std::min(nearest.spot, distance + cover);
  }
  return nearest;
}

uint8_t sightingLevelAt(int column, int row, int side, int modifier, int unitType, int* spotDistance) {
  const SpotterDistances distances = nearestSpotterDistance(column, row, side, modifier);
  // These two returns leave `spotDistance` unwritten, so a caller that reads it must set it
  // beforehand.
  if (distances.plain <= 1) return kSightingSeen;
  if (distances.plain == 2) return kSightingPartlySeen;
  if (spotDistance != nullptr) *spotDistance = distances.spot;
  if (distances.spot >= kHiddenAtAnyRange) return kSightingHidden;
  const SightingThresholds thresholds =
      unitType == kUnitTypeHeadquarters ? kHeadquartersThresholds : sightingThresholds(side, unitType);
  if (distances.spot >= thresholds.hidden) return kSightingHidden;
  return distances.spot >= thresholds.partlySeen ? kSightingPartlySeen : kSightingSeen;
}

uint8_t unitSightingAt(int unitIndex, int* spotDistance) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr) return kSightingHidden;
  return sightingLevelAt(unit->column, unit->row, unit->side, entrenchmentHiddenBonus(*unit), unit->unitType,
                         spotDistance);
}

bool hexRevealsEnemy(int column, int row, int recon, bool adjacentOnly) {
  const int enemySide = opposingSide(gameState().sideToMove);
  // Enemies that are always visible and have no unknown types leave nothing to reveal.
  if (sideOption(enemySide, kOptionAlwaysVisible) != 0 && sideOption(enemySide, kOptionUnknownUnits) == 0) {
    return false;
  }
  for (const UnitRecord& enemy : gameDatabase().units) {
    if (enemy.side != enemySide || !isOnMapInPlay(enemy)) continue;
    if (enemy.sighting == kSightingSeen && enemy.unknownTypeActive == 0) continue;
    const int distance = hexDistance(static_cast<int16_t>(column), static_cast<int16_t>(row), enemy.column, enemy.row);
    // Enemies two hexes away still count, because sighting can change at that distance too.
    if (adjacentOnly && distance >= 3) continue;
    const int cover = terrainHiddenBonus(enemy.column, enemy.row) + entrenchmentHiddenBonus(enemy);
    if (wouldSeeBetter(enemy, distance, std::max(1, cover + distance - recon))) return true;
  }
  return false;
}

}  // namespace vostrel
