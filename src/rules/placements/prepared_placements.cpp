/*
 * Turns placed minefield and strong point slots into real map features. applyPreparedPlacements
 * walks the slots of each country that has a side and builds on target hexes that side still
 * controls; minefields are written into the hex, while strong points take over a waiting record.
 * The asset slots are only read and keep their placed state.
 */
#include "rules/placements/prepared_placements.h"

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/geometry/object_indexes.h"

namespace vostrel {

namespace {

constexpr int kMineLevels = 3;

void buildMinefield(HexCell& cell, int side) {
  const SideRecord* rules = sideRecord(side);
  const int duration = rules != nullptr ? rules->mineDuration : 0;
  setHexField(cell, kMarkerSide, side == kSideAxis ? 0 : 1);
  setHexField(cell, kMarkerIsDetachment, 0);
  // The starting level falls as the side's mine duration rises: duration 1 gives (3 - 1) & 3 = 2,
  // and duration 0, also used without a side record, gives 3. The mask keeps the value within two
  // bits.
  setHexField(cell, kMarkerLevel, static_cast<uint16_t>((kMineLevels - duration) & 3));
  setHexField(cell, kDroppedDetachmentMark, 0);
}

}  // namespace

void applyPreparedPlacements() {
  GameDatabase& database = gameDatabase();
  for (int16_t country = 0; country < kCountryCount; ++country) {
    const int side = countrySide(country);
    if (side == 0) continue;
    const CountryRecord& record = *countryRecord(country);
    for (const int16_t asset : {kAssetMinefield, kAssetStrongPoint}) {
      const auto kind = static_cast<size_t>(asset);
      for (size_t slot = 0; slot < kAssetSlots; ++slot) {
        if (record.assetSlots[kind][slot] != kAssetSlotPlaced) continue;
        const AssetTarget target = record.assetTargets[kind][slot];
        HexCell* cell = hexAt(database.hexMap, target.column, target.row);
        // A hex lost since the placement is not built on.
        if (cell == nullptr || hexField(*cell, kControl) != side) continue;
        if (asset == kAssetMinefield) {
          buildMinefield(*cell, side);
        } else {
          placeStrongPointFromAsset(country, target.column, target.row);
        }
      }
    }
  }
}

void placeStrongPointFromAsset(int16_t country, int16_t col, int16_t row) {
  if (hexAt(gameDatabase().hexMap, col, row) == nullptr) return;
  for (StrongPointRecord& strongPoint : gameDatabase().strongPoints) {
    // Takes the country's first record still flagged placementCounted. Clearing the flag below
    // makes the next call move on to another record; when none is left, nothing is placed.
    if (strongPoint.country != country || strongPoint.placementCounted == 0) continue;
    strongPoint.column = static_cast<uint8_t>(col);
    strongPoint.row = static_cast<uint8_t>(row);
    strongPoint.placedLater = 0;
    strongPoint.placementCounted = 0;
    // The record has just moved, so the strong point index held by the hexes must be brought up to
    // date.
    recomputeHexStrongPointIndex(false);
    return;
  }
}

}  // namespace vostrel
