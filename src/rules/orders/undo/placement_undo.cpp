/*
 * Stores the placement's body before the snapshot is marked available, so an undo cannot pick up
 * the body of an earlier placement.
 */
#include "rules/orders/undo/placement_undo.h"

#include "rules/orders/undo/undo_snapshot.h"

namespace vostrel {

void takePlacementUndoSnapshot(const PlacementOrderBody& body) {
  undoSnapshot().placementBody = body;
  holdUndoSnapshot(kUndoPlacement);
}

}  // namespace vostrel
