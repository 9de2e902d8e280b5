/*
 * Holds the one snapshot that an undo works from and decides whether it may still be used. Callers
 * fill in its fields first and then hold it, which stamps it with side, turn and script record;
 * availability is judged by comparing that stamp with the current game state.
 */
#include "rules/orders/undo/undo_snapshot.h"

#include "data/game_database.h"
#include "rules/game_panel_services.h"
#include "rules/orders/replay/turn_script.h"

namespace vostrel {

UndoSnapshot& undoSnapshot() {
  static UndoSnapshot snapshot;
  return snapshot;
}

int16_t isUndoAvailable() { return undoSnapshot().available == 1 && isUndoSnapshotOfThisSideTurn() ? 1 : 0; }

bool isUndoSnapshotOfThisSideTurn() {
  const UndoSnapshot& snapshot = undoSnapshot();
  const GameState& state = gameState();
  return snapshot.takenBySide == state.sideToMove && snapshot.takenInTurn == state.turn;
}

void holdUndoSnapshot(int16_t kind) {
  UndoSnapshot& snapshot = undoSnapshot();
  snapshot.kind = kind;
  // Read before the order is posted: with 7 records in the script, the order will become record 7.
  snapshot.scriptRecord = nextScriptRecordForUndo();
  snapshot.takenBySide = gameState().sideToMove;
  snapshot.takenInTurn = gameState().turn;
  snapshot.available = 1;
  gamePanels().showActionIndicator(kind, false);
}

int16_t undoSnapshotKind() { return undoSnapshot().kind; }

void dropUndoSnapshot() {
  UndoSnapshot& snapshot = undoSnapshot();
  // Only the availability is taken away below; the saved data stays, and the undo code goes on
  // reading it after the drop.
  if (snapshot.available != 1) return;
  snapshot.available = 0;
  gamePanels().showActionIndicator(kUndoNone, false);
  clearUnitUndoMarks();
}

void clearUnitUndoMarks() {
  for (UnitRecord& unit : gameDatabase().units) unit.undoMark = 0;
}

void clearUnitUndoMark(const UnitOrderBody& body) {
  if (UnitRecord* unit = recordAt(gameDatabase().units, body.unitIndex)) unit->undoMark = 0;
}

int16_t nextScriptRecordForUndo() {
  const TurnScriptState& script = turnScriptState();
  // A -1 can never match a last record, whose number is at least 0.
  return script.recording != 0 ? script.recordCount : -1;
}

}  // namespace vostrel
