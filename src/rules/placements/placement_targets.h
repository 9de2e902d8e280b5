#pragma once

#include <cstdint>

#include "data/records/forces/country_record.h"

namespace vostrel {

// Marks every hex of the play area as a valid or invalid target for an asset
// of `kind` of the current country: valid hexes get the valid-target mark,
// the others the target highlight. Returns the running count of hexes made
// valid (see the body for what lowers it); unless quiet, asks for a map
// redraw.
int16_t markPlacementTargets(int16_t kind, bool quiet);

// Within `range` hexes of (col, row): with unmark, makes valid hexes invalid;
// otherwise makes invalid hexes that have terrain and a controlling side valid
// (with ownOnly only those `side` controls, else only those it does not).
// Returns the number of hexes changed.
int16_t markTargetsInRange(int16_t col, int16_t row, int16_t range, int16_t side, bool unmark, bool ownOnly);

}  // namespace vostrel
