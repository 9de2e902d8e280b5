#pragma once

#include <cstdint>

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

// What the attack choice and the player's attack overlay ask of the side's
// units, countries and strong points.

// The unit stands on a hex of the map (a column and row of 0 mean it does not).
inline bool attackUnitHasMapPosition(const UnitRecord& unit) { return unit.column != 0 && unit.row != 0; }

// A unit of the side to move that is on the map and still in play.
inline bool isAttackSideUnitInPlay(const UnitRecord& unit) {
  return unit.side == gameState().sideToMove && attackUnitHasMapPosition(unit) && unit.withdrawn == 0;
}

// Whether some country of the side may stack with other countries' units.
inline bool attackSideMayMixStacks(int side) {
  for (int country = 0; country < kCountryCount; ++country) {
    if (countrySide(country) == side && isMajorCountry(country)) return true;
  }
  return false;
}

}  // namespace vostrel
