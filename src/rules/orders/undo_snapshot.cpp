/*
 * Owns the single undo snapshot, created on first use, and withdraws it together with the
 * indicator and the unit marks.
 */
#include "rules/orders/undo_snapshot.h"

#include "data/game_database.h"
#include "rules/game_panel_services.h"

namespace vostrel {

UndoSnapshot& undoSnapshot() {
  static UndoSnapshot snapshot;
  return snapshot;
}

int16_t isUndoAvailable() { return undoSnapshot().available; }

int16_t undoSnapshotKind() { return undoSnapshot().kind; }

void dropUndoSnapshot() {
  UndoSnapshot& snapshot = undoSnapshot();
  // With nothing held, the indicator and the unit marks are left alone.
  if (snapshot.available != 1) return;
  snapshot.available = 0;
  gamePanels().showActionIndicator(kUndoNone, false);
  clearUnitUndoMarks();
}

void clearUnitUndoMarks() {
  for (UnitRecord& unit : gameDatabase().units) unit.undoMark = 0;
}

}  // namespace vostrel
