/*
 * Marks on the map which hexes the side to move may bombard with one indirect-fire unit. Old marks
 * are wiped, then hexes with enemy units and hexes with enemy strong points are marked in two
 * separate passes. Both passes end in markTarget, which records a target and, apart from that,
 * whether it can be fired at now. hexCombatValues later reads these two marks, so they describe
 * only the unit marked last.
 */
#include "rules/map/selection/bombardment_targets.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/geometry/hex_map_passes.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/hex_state/unit_states.h"

namespace vostrel {

namespace {

// An entrenchment bonus of 6 means indirect fire cannot hit the position at all.
constexpr uint8_t kNoIndirectFireBonus = 6;
// The turn table keeps the bombardment maximum in its last column.
constexpr int kArtilleryMaximumColumn = kTurnTableColumns - 1;
// Being the starting value of a minimum search, it also caps the result at 255.
constexpr int16_t kNoUnitDistance = 255;

// Only a bonus of exactly 6 shields, and it must belong to the unit's own class: a fort bonus of 6
// does nothing for a dug-in unit.
bool shieldedFromIndirectFire(const UnitRecord& unit) {
  const CountryRecord* country = countryRecord(unit.country);
  if (country == nullptr) return false;
  return (unit.entrenchClass == kEntrenchDugIn && country->dugInIndirectFireBonus == kNoIndirectFireBonus) ||
         (unit.entrenchClass == kEntrenchFort && country->fortIndirectFireBonus == kNoIndirectFireBonus);
}

// One shielded unit is enough to protect everyone on the hex.
bool hexShieldedFromIndirectFire(const HexCell& cell) {
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const UnitRecord* unit = recordAt(gameDatabase().units, unitSlot(cell, slot));
    if (unit != nullptr && shieldedFromIndirectFire(*unit)) return true;
  }
  return false;
}

// Only 0,0 means unplaced; a unit at column 0, row 5 counts as placed.
bool isPlaced(int column, int row) { return column != 0 || row != 0; }

// Distance to the nearest placed, arrived, not withdrawn unit of `side` that
// is not at sea; 255 when there is none.
int16_t distanceToNearestLandUnitOfSide(int column, int row, int side) {
  int16_t nearest = kNoUnitDistance;
  for (const UnitRecord& unit : gameDatabase().units) {
    if (unit.side != side || !isPlaced(unit.column, unit.row) || unit.withdrawn != 0 || unit.arrivalTurn != 0 ||
        unit.atSea != 0) {
      continue;
    }
    nearest = std::min(nearest, hexDistance(static_cast<int16_t>(column), static_cast<int16_t>(row),
                                            static_cast<int16_t>(unit.column), static_cast<int16_t>(unit.row)));
  }
  return nearest;
}

// Range, an earlier battle, the bombardment count and the safe zone are tested in that order,
// which leaves the walk over all units to the end and skips it for a safe zone of 0.
bool withinReach(const UnitRecord& firer, int column, int row, const HexCell& cell, bool applyHexMaximum) {
  const int16_t distance = hexDistance(static_cast<int16_t>(firer.column), static_cast<int16_t>(firer.row),
                                       static_cast<int16_t>(column), static_cast<int16_t>(row));
  if (distance > firer.artilleryRange) return false;
  if (hexField(cell, kBattleFoughtMark) != 0) return false;
  // The count includes bombardments already made: with a maximum of 2, a hex counted at 2 is
  // refused. A maximum of 0 refuses every hex this test applies to.
  if (applyHexMaximum && hexField(cell, kBombardCount) >= artilleryMaximum(firer)) return false;
  // The nearest own unit must be farther away than the zone, so a zone of 2 needs a distance of at
  // least 3.
  return firer.friendlySafeZone == 0 ||
         distanceToNearestLandUnitOfSide(column, row, gameState().sideToMove) > firer.friendlySafeZone;
}

// An unreachable hex keeps its target mark and gets the second mark as well, so a target out of
// reach can be told from no target.
void markTarget(const UnitRecord& firer, int column, int row, HexCell& cell, bool applyHexMaximum) {
  setHexField(cell, kBombardTarget, 1);
  const bool reachable = withinReach(firer, column, row, cell, applyHexMaximum);
  setHexField(cell, kBombardOutOfReach, reachable ? 0 : 1);
}

void markEnemyUnitHexes(const UnitRecord& firer, int side) {
  GameDatabase& database = gameDatabase();
  for (const UnitRecord& enemy : database.units) {
    if (enemy.side == side || enemy.onMap == 0 || enemy.sighting != 0) continue;
    HexCell* cell = hexUnlessUnplaced(enemy.column, enemy.row);
    // Strong point hexes are left to the other pass, which ignores entrenchment and may waive the
    // hex maximum.
    if (cell == nullptr || recordAt(database.strongPoints, strongPoint(*cell)) != nullptr) continue;
    // Several enemies on one hex mark it repeatedly with the same result.
    if (hexShieldedFromIndirectFire(*cell)) continue;
    markTarget(firer, enemy.column, enemy.row, *cell, true);
  }
}

// A unit that moves by a naval lane fires at strong points whatever the hex's
// bombardment count.
void markEnemyStrongPointHexes(const UnitRecord& firer, int side) {
  for (const StrongPointRecord& enemy : gameDatabase().strongPoints) {
    if (enemy.side == side || enemy.destroyed != 0) continue;
    HexCell* cell = hexUnlessUnplaced(enemy.column, enemy.row);
    if (cell == nullptr) continue;
    markTarget(firer, enemy.column, enemy.row, *cell, firer.onNavalLane == 0);
  }
}

}  // namespace

int artilleryMaximum(const UnitRecord& firer) { return countryArtilleryMaximum(firer.country); }

int countryArtilleryMaximum(int countryIndex) {
  const CountryRecord* country = countryRecord(countryIndex);
  const int turn = gameState().turn;
  // The turn is checked before it becomes an unsigned index; a turn outside the table yields 0,
  // which withinReach treats as no bombardment allowed.
  if (country == nullptr || turn < 0 || turn >= kTurnTableEntries) return 0;
  return country->turnTable[static_cast<size_t>(turn)][kArtilleryMaximumColumn];
}

void markBombardmentTargets(int unit) {
  forEachPlayAreaHex([](int, int, HexCell& cell) {
    setHexField(cell, kBombardTarget, 0);
    setHexField(cell, kBombardOutOfReach, 0);
    setHexField(cell, kBombardClearedBits, 0);
  });
  // The marks are already wiped at this point, so leaving early does not keep those of the
  // previous unit.
  const UnitRecord* firer = recordAt(gameDatabase().units, unit);
  if (firer == nullptr || firer->ifAttackRating == 0) return;
  const int side = gameState().sideToMove;
  markEnemyUnitHexes(*firer, side);
  markEnemyStrongPointHexes(*firer, side);
}

}  // namespace vostrel
