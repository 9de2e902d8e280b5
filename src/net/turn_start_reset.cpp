/*
 * Clears what one turn leaves behind, the undo snapshot and three map overlays, before the next
 * begins.
 */
#include "net/turn_start_reset.h"

#include "rules/map/display_switches.h"
#include "rules/orders/undo/undo_snapshot.h"

namespace vostrel {

void resetTurnStartState() {
  dropUndoSnapshot();
  setDisplayOption(SWITCH_ZONE_BORDERS, 0);
  setDisplayOption(SWITCH_SUPPLY_SHADING, 0);
  setDisplayOption(SWITCH_PENALTIES, 0);
}

}  // namespace vostrel
