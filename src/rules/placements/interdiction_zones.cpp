/*
 * Keeps interdiction on the map hexes in two stages. Placements first become zone bits:
 * rebuildInterdictionArea wipes the zones and calls markInterdictionArea for the placed slots of
 * the side to move. updateInterdictionMarks later turns zones into full or reduced effect bits,
 * asking isHexCovered whether the interdicted side protects the hex, and then clears the zones.
 */
#include "rules/placements/interdiction_zones.h"

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/geometry/hex_map_passes.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/placements/objective_air_defence.h"
#include "rules/units/values/country_weather_value.h"
#include "rules/units/values/unit_defence.h"

namespace vostrel {

namespace {

// The zone and effect bits of the interdiction one side places on the other.
struct InterdictionBits {
  HexField groundZone;
  HexField airZone;
  HexField ground;
  HexField groundReduced;
  HexField air;
  HexField airReduced;
};

// Each set is named after the side that places the interdiction, not the one that suffers it.
constexpr InterdictionBits kAxisInterdiction{kInterdictZoneGroundS1, kInterdictZoneAirS1,    kGroundInterdictS1,
                                             kGroundInterdictReducedS1, kAirInterdictS1, kAirInterdictReducedS1};
constexpr InterdictionBits kAlliedInterdiction{kInterdictZoneGroundS2, kInterdictZoneAirS2,    kGroundInterdictS2,
                                               kGroundInterdictReducedS2, kAirInterdictS2, kAirInterdictReducedS2};

// Touches the zone bits only; effects already in force stay.
void clearZones(HexCell& cell) {
  for (const InterdictionBits& bits : {kAxisInterdiction, kAlliedInterdiction}) {
    setHexField(cell, bits.groundZone, 0);
    setHexField(cell, bits.airZone, 0);
  }
}

// Turns one side's zones on the hex into effects; the covering side is the
// one being interdicted. Ground interdiction takes precedence over air.
void applyZoneEffect(HexCell& cell, int16_t col, int16_t row, const InterdictionBits& bits, int16_t coveringSide) {
  // All four effects go first, so an old effect ends even on a hex without a zone, and at most one
  // effect is set afterwards.
  setHexField(cell, bits.ground, 0);
  setHexField(cell, bits.groundReduced, 0);
  setHexField(cell, bits.air, 0);
  setHexField(cell, bits.airReduced, 0);
  if (hexField(cell, bits.groundZone) != 0) {
    const bool covered = isHexCovered(coveringSide, col, row, false) != 0;
    setHexField(cell, covered ? bits.groundReduced : bits.ground, 1);
  } else if (hexField(cell, bits.airZone) != 0) {
    const bool covered = isHexCovered(coveringSide, col, row, true) != 0;
    setHexField(cell, covered ? bits.airReduced : bits.air, 1);
  }
}

bool isCoveringSupportUnit(int index, const UnitRecord& unit, int16_t side, int16_t col, int16_t row, bool air) {
  if (unit.side != side || unit.unitType != kUnitTypeSupport) return false;
  if (unit.onMap == 0 || unit.withdrawn != 0 || unit.arrivalTurn != 0) return false;
  if (unit.supportAction != (air ? kSupportActionAntiAir : kSupportActionAntiPartisan)) return false;
  const CountryRecord* country = countryRecord(unit.country);
  // Supply comes after the plain field tests, so it is asked only for units that pass them.
  if (country == nullptr || isUnitOutOfSupply(index)) return false;
  const int radius = air ? country->aaRadius : country->apRadius;
  return hexDistance(unit.column, unit.row, col, row) <= radius;
}

}  // namespace

void rebuildInterdictionArea() {
  // Wipes the zones of both sides. The moving side's are then redrawn from its slots alone, so a
  // placement that was removed leaves nothing behind.
  forEachPlayAreaHex([](int, int, HexCell& cell) { clearZones(cell); });
  const int16_t side = gameState().sideToMove;
  for (int16_t country = 0; country < kCountryCount; ++country) {
    if (countrySide(country) != side) continue;
    const CountryRecord& record = *countryRecord(country);
    for (int16_t kind : {kAssetGroundInterdiction, kAssetAirInterdiction}) {
      const int16_t radius = kind == kAssetGroundInterdiction ? static_cast<int16_t>(record.partisanRadius)
                                                         : static_cast<int16_t>(countryValueForWeather(country));
      for (int slot = 0; slot < kAssetSlots; ++slot) {
        if (record.assetSlots[static_cast<size_t>(kind)][static_cast<size_t>(slot)] != kAssetSlotPlaced) continue;
        const AssetTarget& target = record.assetTargets[static_cast<size_t>(kind)][static_cast<size_t>(slot)];
        markInterdictionArea(target.column, target.row, kind, radius);
      }
    }
  }
}

void markInterdictionArea(int16_t col, int16_t row, int16_t kind, int16_t radius) {
  if (kind != kAssetGroundInterdiction && kind != kAssetAirInterdiction) return;
  // The side comes from the current country, not from the arguments, so a rebuild for the side to
  // move needs a current country of that side.
  const InterdictionBits& bits =
      countrySide(gameState().currentCountry) == kSideAxis ? kAxisInterdiction : kAlliedInterdiction;
  const HexField zone = kind == kAssetGroundInterdiction ? bits.groundZone : bits.airZone;
  const HexBox box = playAreaBoxAround(col, row, radius);
  HexMap& map = gameDatabase().hexMap;
  for (int column = box.firstColumn; column <= box.lastColumn; ++column) {
    for (int each = box.firstRow; each <= box.lastRow; ++each) {
      HexCell* cell = hexAt(map, column, each);
      if (cell == nullptr || !hasTerrainAndSide(*cell)) continue;
      // The box also holds corner hexes beyond the radius: of a 3 by 3 block of columns and rows,
      // only 7 of the 9 hexes lie within distance 1 of the middle one.
      if (hexDistance(col, row, static_cast<int16_t>(column), static_cast<int16_t>(each)) <= radius) {
        setHexField(*cell, zone, 1);
      }
    }
  }
}

void updateInterdictionMarks() {
  forEachPlayAreaHex([](int column, int row, HexCell& cell) {
    const auto col = static_cast<int16_t>(column);
    const auto hexRow = static_cast<int16_t>(row);
    // Both sides are handled at every change. If only Axis zones were drawn, they become effects
    // here, while the next call finds no Allied zone and just wipes the Allied effects of the turn
    // before.
    applyZoneEffect(cell, col, hexRow, kAxisInterdiction, kSideAllied);
    applyZoneEffect(cell, col, hexRow, kAlliedInterdiction, kSideAxis);
    // Has to come last, since both calls above read the zones.
    clearZones(cell);
  });
}

int16_t isHexCovered(int16_t side, int16_t col, int16_t row, bool air) {
  GameDatabase& database = gameDatabase();
  // One covering unit is enough; further ones add nothing. The scan can run through all units, and
  // applyZoneEffect asks for it only on hexes that have a zone.
  for (size_t index = 0; index < database.units.size(); ++index) {
    if (isCoveringSupportUnit(static_cast<int>(index), database.units[index], side, col, row, air)) return 1;
  }
  if (!air) return 0;
  for (size_t index = 0; index < database.objectives.size(); ++index) {
    if (isObjectiveDefendingHex(static_cast<int16_t>(index), side, col, row)) return 1;
  }
  return 0;
}

void clearPlacedHexMarks() {
  // Zones and effects are separate fields and stay as they are.
  forEachPlayAreaHex([](int, int, HexCell& cell) { setHexField(cell, kPlacementMark, 0); });
}

}  // namespace vostrel
