/*
 * Copies what is needed to take back a single-unit order into the one shared snapshot. Each public
 * function passes its own kind to takeUnitOrderSnapshot, which stores the unit's record and the
 * order body. Laying a pontoon takes the same path and then adds the heads of two hexes.
 */
#include "rules/orders/undo/unit_order_undo.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/orders/undo/undo_snapshot.h"

namespace vostrel {

namespace {

void takeUnitOrderSnapshot(int16_t kind, const UnitOrderBody& body) {
  UndoSnapshot& snapshot = undoSnapshot();
  snapshot.unitIndex = body.unitIndex;
  const UnitRecord* unit = recordAt(gameDatabase().units, body.unitIndex);
  // An index without a record stores a blank unit, so the unit of an earlier snapshot can't pass
  // for this one's.
  snapshot.unitCopy = unit != nullptr ? *unit : UnitRecord{};
  snapshot.orderBody = body;
  holdUndoSnapshot(kind);
}

void keepHexHead(UndoSnapshot& snapshot, int entry, int16_t column, int16_t row) {
  snapshot.hexColumn[entry] = static_cast<uint8_t>(column);
  snapshot.hexRow[entry] = static_cast<uint8_t>(row);
  // Blanked first because a hex off the map has no cell to copy and would otherwise keep the words
  // of an earlier snapshot.
  snapshot.hexHead[entry] = UndoHexHead{};
  if (const HexCell* cell = hexAt(gameDatabase().hexMap, column, row)) {
    std::copy_n(cell->words.begin(), kUndoHexHeadWords, snapshot.hexHead[entry].begin());
  }
}

}  // namespace

void takeReplaceStepUndoSnapshot(const UnitOrderBody& body) { takeUnitOrderSnapshot(kUndoReplaceStep, body); }
void takeLoadTransportUndoSnapshot(const UnitOrderBody& body) { takeUnitOrderSnapshot(kUndoLoadTransport, body); }
void takeDelayDetachmentUndoSnapshot(const UnitOrderBody& body) {
  takeUnitOrderSnapshot(kUndoDelayDetachment, body);
}
void takeDigInUndoSnapshot(const UnitOrderBody& body) { takeUnitOrderSnapshot(kUndoDigIn, body); }
void takeCreateFortUndoSnapshot(const UnitOrderBody& body) { takeUnitOrderSnapshot(kUndoCreateFort, body); }
void takeReleaseUnitUndoSnapshot(const UnitOrderBody& body) { takeUnitOrderSnapshot(kUndoReleaseUnit, body); }
void takeReleasePontoonUndoSnapshot(const UnitOrderBody& body) {
  takeUnitOrderSnapshot(kUndoReleasePontoon, body);
}

void takeLayPontoonUndoSnapshot(const UnitOrderBody& body) {
  takeUnitOrderSnapshot(kUndoLayPontoon, body);
  UndoSnapshot& snapshot = undoSnapshot();
  // Working copies, since stepHex moves the pair in place from the unit's hex to the hex across
  // the hexside.
  int16_t column = body.column;
  int16_t row = body.row;
  keepHexHead(snapshot, 0, column, row);
  stepHex(column, row, body.hexside, 1);
  keepHexHead(snapshot, 1, column, row);
  snapshot.hexCount = 2;
}

}  // namespace vostrel
