/*
 * Runs the map rebuilds in a fixed sequence, passing the caller's flags on to those that take
 * them.
 */
#include "rules/map/hex_state/derived_hex_state.h"

#include "rules/map/marks/arrival_marks.h"
#include "rules/map/bridges/bridge_hexsides.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/geometry/object_indexes.h"
#include "rules/map/marks/oma_marks.h"
#include "rules/map/marks/place_marks.h"

namespace vostrel {

void refreshMapState(bool includeAll, bool clearOnly) {
  rebuildHexStacks(includeAll, clearOnly, true);
  recomputeHexSupplySourceIndex(includeAll, clearOnly);
  markOmaHexes(0, clearOnly);
  markArrivalHexes(clearOnly);
  recomputeHexStrongPointIndex(clearOnly);
  recomputeBridgeHexsides(clearOnly);
  // Gets a constant instead of clearOnly, so this call is the same in a clear-only refresh.
  markPlaceHexes(false);
}

}  // namespace vostrel
