/*
 * Runs the seven map refresh steps in one fixed order, hex stacks first, and passes the caller's
 * flags along.
 */
#include "rules/map/derived_hex_state.h"

#include "rules/map/arrival_marks.h"
#include "rules/map/bridge_hexsides.h"
#include "rules/map/hex_stacks.h"
#include "rules/map/object_indexes.h"
#include "rules/map/oma_marks.h"
#include "rules/map/place_marks.h"

namespace vostrel {

void refreshMapState(bool includeAll, bool clearOnly) {
  rebuildHexStacks(includeAll, clearOnly, true);
  recomputeHexSupplySourceIndex(includeAll, clearOnly);
  markOmaHexes(0, clearOnly);
  markArrivalHexes(clearOnly);
  recomputeHexStrongPointIndex(clearOnly);
  recomputeBridgeHexsides(clearOnly);
  // This step gets a fixed false, so clearOnly does not reach it.
  markPlaceHexes(false);
}

}  // namespace vostrel
