#include "rules/placements/placement_targets.h"

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/queries/map_queries.h"
#include "rules/map/map_view_services.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/fog/sighting_terms.h"

namespace vostrel {

namespace {

constexpr uint8_t kSeen = 0;

// What an asset kind asks of its targets: offensive kinds go into enemy or
// neutral ground, defensive ones onto the country's own supplied hexes,
// strikes onto seen enemy units and strong points.
struct TargetRules {
  bool strike = false;
  bool offensive = false;
  int minimumDistance = 0;  // ground interdiction: no closer to own units than this
  int range = 0;            // how far from own units (or, defensive, enemy units) it reaches
  int safeZone = 0;         // strikes: no closer to own units than this
};

TargetRules targetRulesFor(int kind, const CountryRecord& country) {
  switch (kind) {
    case kAssetGroundInterdiction: return {.offensive = true, .minimumDistance = country.partisanDistance};
    case kAssetAirInterdiction: return {.offensive = true, .range = country.airInterdictDistance};
    case kAssetMinefield: return {.range = country.minefieldDistance};
    case kAssetStrongPoint: return {.range = country.strongPointDistance};
    case kAssetAirStrike1:
      return {.strike = true, .range = country.airStrike1Range, .safeZone = country.airStrike1SafeZone};
    default: return {.strike = true, .range = country.airStrike2Range, .safeZone = country.airStrike2SafeZone};
  }
}

bool isValidTarget(const HexCell& cell) { return hexField(cell, kValidTargetMark) != 0; }

void setTargetValid(HexCell& cell, bool valid) {
  setHexField(cell, kValidTargetMark, valid ? 1 : 0);
  setHexField(cell, kTargetHighlight, valid ? 0 : 1);
}

struct Placer {
  int country = 0;
  int side = 0;
};

// A seen enemy unit on top of the hex, or an enemy strong point in it.
bool holdsStrikeTarget(const HexCell& cell, int enemy) {
  const GameDatabase& database = gameDatabase();
  const UnitRecord* unit = recordAt(database.units, topUnit(cell));
  if (unit != nullptr && unit->side == enemy && unit->sighting == kSeen) return true;
  const StrongPointRecord* point = recordAt(database.strongPoints, strongPoint(cell));
  return point != nullptr && point->side == enemy;
}

bool isStrikeTargetValid(const HexCell& cell, int column, int row, const TargetRules& rules, const Placer& placer) {
  if (hexField(cell, kBattleFoughtMark) != 0 || !holdsStrikeTarget(cell, opposingSide(placer.side))) return false;
  if (rules.safeZone != 0 && distanceToNearestUnitOfSide(column, row, placer.side, kNoIndex, false, false) <= rules.safeZone) {
    return false;
  }
  return rules.range == 0 ||
         distanceToNearestUnitOfCountry(column, row, placer.country, kNoIndex, false, false) <= rules.range;
}

// A free, supplied hex of the country's own side: minefields also need no
// marker there, strong points no strong point.
bool isDefensiveTargetValid(const HexCell& cell, int kind, const Placer& placer) {
  if (hexField(cell, supplyLevelField(placer.country)) == kSupplyNone || hexField(cell, kPlacementMark) != 0) {
    return false;
  }
  if (kind == kAssetMinefield && hexField(cell, kMarkerLevel) != 0) return false;
  if (kind == kAssetStrongPoint && strongPoint(cell) != kNoIndex) return false;
  return hexField(cell, kControl) == placer.side;
}

bool isFirstPassValid(const HexCell& cell, int column, int row, int kind, const TargetRules& rules,
                      const Placer& placer) {
  if (hexField(cell, kControl) == kControlNone) return false;
  if (rules.strike) return isStrikeTargetValid(cell, column, row, rules, placer);
  // Air interdiction is only offered around the country's units, further on.
  if (rules.offensive) return rules.range == 0 && hexField(cell, kControl) != placer.side;
  return isDefensiveTargetValid(cell, kind, placer);
}

// Ground interdiction keeps away from the country's own units and ground.
void refuseNearOwnUnits(int distance, const Placer& placer) {
  forEachPlayAreaHex([&](int column, int row, HexCell& cell) {
    if (hexField(cell, kControl) == placer.side ||
        distanceToNearestUnitOfCountry(column, row, placer.country, kNoIndex, false, false) <= distance) {
      setTargetValid(cell, false);
    }
  });
}

// Air interdiction reaches `range` hexes around the country's combat units on land.
int offerAroundOwnCombatUnits(int range, const Placer& placer) {
  int count = 0;
  for (const UnitRecord& unit : gameDatabase().units) {
    if (unit.country != placer.country || unit.unitType != kUnitTypeCombat || unit.atSea != 0) continue;
    if (!isOnMapInPlay(unit)) continue;
    count += markTargetsInRange(unit.column, unit.row, static_cast<int16_t>(range), static_cast<int16_t>(placer.side),
                                false, false);
  }
  return count;
}

// Minefields and strong points keep `range` hexes away from every enemy unit.
int refuseNearEnemyUnits(int range, const Placer& placer) {
  int count = 0;
  const int enemy = opposingSide(placer.side);
  for (const UnitRecord& unit : gameDatabase().units) {
    if (unit.side != enemy || !isOnMapInPlay(unit)) continue;
    count += markTargetsInRange(unit.column, unit.row, static_cast<int16_t>(range), static_cast<int16_t>(placer.side),
                                true, false);
  }
  return count;
}

}  // namespace

int16_t markPlacementTargets(int16_t kind, bool quiet) {
  const GameState& state = gameState();
  const CountryRecord* country = countryRecord(state.currentCountry);
  if (country == nullptr || kind < kAssetGroundInterdiction || kind > kAssetAirStrike2) return 0;
  const TargetRules rules = targetRulesFor(kind, *country);
  const Placer placer{state.currentCountry, state.sideToMove};

  // The count runs with the marking; the later refusals of ground
  // interdiction and of used hexes do not lower it.
  int count = 0;
  forEachPlayAreaHex([&](int column, int row, HexCell& cell) {
    const bool valid = isFirstPassValid(cell, column, row, kind, rules, placer);
    setTargetValid(cell, valid);
    if (valid) ++count;
  });
  if (!quiet) mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawWholeMap);

  if (kind == kAssetGroundInterdiction && rules.minimumDistance != 0) refuseNearOwnUnits(rules.minimumDistance, placer);
  if (rules.range != 0) {
    if (kind == kAssetAirInterdiction) count += offerAroundOwnCombatUnits(rules.range, placer);
    if (kind == kAssetMinefield || kind == kAssetStrongPoint) count -= refuseNearEnemyUnits(rules.range, placer);
  }
  forEachPlayAreaHex([](int, int, HexCell& cell) {
    if (hexField(cell, kPlacementMark) != 0) setTargetValid(cell, false);
  });
  return static_cast<int16_t>(count);
}

int16_t markTargetsInRange(int16_t col, int16_t row, int16_t range, int16_t side, bool unmark, bool ownOnly) {
  int changed = 0;
  forEachPlayAreaHex([&](int column, int hexRow, HexCell& cell) {
    if (hexDistance(col, row, static_cast<int16_t>(column), static_cast<int16_t>(hexRow)) > range) return;
    if (unmark) {
      if (!isValidTarget(cell)) return;
      setTargetValid(cell, false);
      ++changed;
      return;
    }
    if (isValidTarget(cell) || !hasTerrainAndSide(cell)) return;
    if ((hexField(cell, kControl) == side) != ownOnly) return;
    setTargetValid(cell, true);
    ++changed;
  });
  return static_cast<int16_t>(changed);
}

}  // namespace vostrel
