/*
 * Answers two questions from the unit list without changing it: how many units of a country are
 * placed on the map, and whether a given unit is unpinned.
 */
#include "rules/units/lookups/unit_lookups.h"

#include <algorithm>

#include "data/game_database.h"

namespace vostrel {

int countUnitsOfCountryOnMap(int country) {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  return static_cast<int>(std::count_if(units.begin(), units.end(), [country](const UnitRecord& unit) {
    return unit.onMap != 0 && unit.column != 0 && unit.row != 0 && unit.country == country;
  }));
}

bool isUnitFreeToMove(int unit) {
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  return record != nullptr && record->pinned == 0;
}

}  // namespace vostrel
