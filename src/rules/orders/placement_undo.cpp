/*
 * Records a placement so that it can be undone: fills the shared undo snapshot, marks it available
 * and shows the action indicator.
 */
#include "rules/orders/placement_undo.h"

#include "rules/game_panel_services.h"
#include "rules/orders/undo_snapshot.h"

namespace vostrel {

void takePlacementUndoSnapshot(const PlacementOrderBody& body) {
  UndoSnapshot& snapshot = undoSnapshot();
  snapshot.kind = kUndoPlacement;
  snapshot.placementBody = body;
  snapshot.scriptRecord = nextScriptRecordForUndo();
  snapshot.available = 1;
  gamePanels().showActionIndicator(kUndoPlacement, false);
}

}  // namespace vostrel
