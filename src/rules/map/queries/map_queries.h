#pragma once

#include <cstdint>

namespace vostrel {

// Read-only questions about the map and its units. Distances are hex steps;
// among records at the same distance the first in its list wins.

// A unit, strong point or objective whose column and row are both 0 is not
// placed, and every rule passes it by.
template <typename Record>
bool isPlaced(const Record& record) {
  return record.column != 0 || record.row != 0;
}

// What the enemy searches answer when nothing qualifies.
inline constexpr int16_t kNoEnemyDistance = 10000;
// What the searches for a side's or a country's units answer when none qualifies.
inline constexpr int16_t kNoUnitDistance = 255;

// Combat units of another side than `side` that are placed, not alerted, not
// withdrawn, not at sea and on the map (or, with includeArriving, about to
// arrive); with formationOnly only those of a formation. Then that side's
// placed, on-map, intact strong points, which win only when strictly nearer.
// `index` receives the nearest one (-1 none), `isStrongPoint` 1 for a strong
// point; either may be null.
int16_t distanceToNearestEnemyCombatUnit(int column, int row, int side, bool includeArriving, bool formationOnly,
                                         int16_t* index = nullptr, int16_t* isStrongPoint = nullptr);

// Placed, arrived, not withdrawn units of `side` (or `country`) other than
// `skipUnit`; skipAtSea leaves out units at sea, combatOnly keeps only
// combat-capable combat units. Whether the unit is flagged on the map does not matter.
int16_t distanceToNearestUnitOfSide(int column, int row, int side, int skipUnit, bool combatOnly, bool skipAtSea);
int16_t distanceToNearestUnitOfCountry(int column, int row, int country, int skipUnit, bool combatOnly,
                                       bool skipAtSea);

// Intact strong points of another side than `side` with both a column and a
// row, on the map or not.
int16_t distanceToNearestEnemyStrongPoint(int column, int row, int side);

// The first objective on the hex, -1 when none.
int16_t findPlaceAtHex(int column, int row);

struct NearestPlace {
  int16_t index = -1;
  int16_t distance = kNoEnemyDistance;
};

// The nearest objective whose hex some side holds. safeOnly (where a beaten
// stack retreats to) also wants the hex held by the current battle's defending
// side and no enemy combat unit or strong point within 5 hexes of it.
NearestPlace findNearestPlace(int column, int row, bool safeOnly);

// Names the nearest objective in the shared text buffer: "in <name>\n" on its
// hex, "by <name>\n" within 2 hexes, "near <name>\n" further; empty when no
// objective counts.
NearestPlace describeNearestPlace(int column, int row);

}  // namespace vostrel
