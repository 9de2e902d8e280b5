/*
 * Decides whether a unit can fire indirectly at one hex and with which numbers. It relies on the
 * bombardment marks already standing on the map, so those must have been set for the same firing
 * unit beforehand; range is not measured again here. Cover comes from the strong point or else
 * from the units listed on the hex, and joins the terrain modifier in the fire number.
 */
#include "rules/map/queries/map_queries_fire.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/fog/sighting_at_hex.h"
#include "rules/map/fog/sighting_terms.h"
#include "rules/units/values/unit_fire_numbers.h"

namespace vostrel {

namespace {

struct TargetCover {
  int modifier = 0;
  bool fixedTarget = false;
};

// Units that dug in, built a fort or gave themselves away by firing (and are
// still unseen) hold still for the guns; entrenchment also adds cover.
TargetCover unitsCover(const HexCell& cell) {
  // Bonuses do not add up: the highest one on the hex counts, so units worth 2 and 4 give 4.
  TargetCover cover;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const int16_t listed = unitSlot(cell, slot);
    const UnitRecord* unit = recordAt(units, listed);
    if (unit == nullptr) continue;
    if (unit->revealedByFire != 0 && unitSightingAt(listed) != kSightingSeen) cover.fixedTarget = true;
    const CountryRecord* country = countryRecord(unit->country);
    if (unit->entrenchClass == kEntrenchDugIn) {
      if (country != nullptr) cover.modifier = std::max<int>(cover.modifier, country->dugInIndirectFireBonus);
      cover.fixedTarget = true;
    }
    if (unit->entrenchClass == kEntrenchFort) {
      if (country != nullptr) cover.modifier = std::max<int>(cover.modifier, country->fortIndirectFireBonus);
      cover.fixedTarget = true;
    }
  }
  return cover;
}

}  // namespace

bool hexCombatValues(int unitIndex, int column, int row, IndirectFireValues& values) {
  GameDatabase& database = gameDatabase();
  const UnitRecord* unit = recordAt(database.units, unitIndex);
  const HexCell* cell = hexAt(database.hexMap, column, row);
  if (unit == nullptr || cell == nullptr || unit->ifAttackRating == 0) return false;
  const bool holdsStrongPoint = strongPoint(*cell) != kNoIndex;
  if (topUnit(*cell) == kNoIndex && !holdsStrongPoint) return false;
  if (hexField(*cell, kBombardTarget) == 0 || hexField(*cell, kBombardOutOfReach) != 0) return false;
  // A strong point replaces the units' cover altogether: the target is fixed with modifier 0, even
  // if dug-in units stand there too.
  TargetCover cover{0, holdsStrongPoint};
  if (!holdsStrongPoint) cover = unitsCover(*cell);
  const int terrainModifier = database.terrainTypes[hexField(*cell, kTerrain)].indirectFireModifier;
  // Both modifiers go in as one sum, so terrain 1 and cover 2 are passed as 3.
  values.fireNumber = unitIndirectFireNumber(unitIndex, terrainModifier + cover.modifier, false);
  values.heavy = unit->artilleryType;
  values.fixedTarget = cover.fixedTarget && values.heavy == 0;
  values.naval = unit->onNavalLane != 0;
  return true;
}

}  // namespace vostrel
