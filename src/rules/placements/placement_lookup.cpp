/*
 * Finds whose asset is aimed at a hex by searching the countries' target tables, and reports the
 * first country that matches. Slot states are not read; the target alone decides.
 */
#include "rules/placements/placement_lookup.h"

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

namespace {

// The kind of the country's last slot aimed at the hex, -1 when none. (0, 0)
// is the target of an unused slot, never a placement.
int16_t lastPlacementKindAt(const CountryRecord& record, int16_t col, int16_t row) {
  if (col == 0 && row == 0) return -1;
  int16_t found = -1;
  for (int16_t kind = 0; kind < kAssetKinds; ++kind) {
    for (const AssetTarget& target : record.assetTargets[static_cast<size_t>(kind)]) {
      // There is no early exit, so a later kind replaces an earlier one: a hex targeted under
      // kinds 0 and 4 gives 4.
      if (target.column == col && target.row == row) found = kind;
    }
  }
  return found;
}

// The only place that writes the three outputs, so they keep the caller's values when nothing
// matches.
int16_t reportPlacement(int16_t foundCountry, int16_t foundKind, int16_t& side, int16_t& country, int16_t& kind) {
  side = countrySide(foundCountry);
  country = foundCountry;
  kind = foundKind;
  return side;
}

}  // namespace

int16_t findPlacementAtHex(int16_t col, int16_t row, int16_t& side, int16_t& country, int16_t& kind) {
  const int16_t current = gameState().currentCountry;
  if (const CountryRecord* record = countryRecord(current)) {
    const int16_t found = lastPlacementKindAt(*record, col, row);
    if (found != -1) return reportPlacement(current, found, side, country, kind);
  }
  // A current country in use comes up again here, which changes nothing because it has already
  // failed to match.
  for (int16_t each = 0; each < kCountryCount; ++each) {
    const CountryRecord& record = *countryRecord(each);
    if (record.side == 0) continue;
    const int16_t found = lastPlacementKindAt(record, col, row);
    if (found != -1) return reportPlacement(each, found, side, country, kind);
  }
  return 0;
}

}  // namespace vostrel
