#include "game/panels/shown_stack.h"

#include "game/panels/panel_refresh_state.h"
#include "game/panels/redraw_requests.h"

namespace vostrel {

bool haveShownUnitsChanged(const ShownStack& stack) {
  return stack.shown.units != stack.lastDrawn.units || stack.shown.movingUnits != stack.lastDrawn.movingUnits ||
         stack.shown.strongPoint != stack.lastDrawn.strongPoint;
}

bool hasShownHexChanged(const ShownStack& stack) {
  return stack.shown.startCol != stack.lastDrawn.startCol || stack.shown.startRow != stack.lastDrawn.startRow;
}

void setPanelStackMove(const StackMoveRecord* record) {
  // No stack is the empty record: no units, none moving, no strong point.
  panelRefreshState().stack.shown = record != nullptr ? *record : StackMoveRecord{};
}

}  // namespace vostrel
