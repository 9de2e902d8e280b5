#pragma once

#include "rules/records/order_bodies.h"

namespace vostrel {

// The undo snapshots of the single-unit orders, taken by their issue routines
// before the order is posted: the unit's record as it stands and the order's
// body. Each replaces the snapshot held before it.
void takeReplaceStepUndoSnapshot(const UnitOrderBody& body);
void takeLoadTransportUndoSnapshot(const UnitOrderBody& body);
void takeDelayDetachmentUndoSnapshot(const UnitOrderBody& body);
void takeDigInUndoSnapshot(const UnitOrderBody& body);
void takeCreateFortUndoSnapshot(const UnitOrderBody& body);
void takeReleaseUnitUndoSnapshot(const UnitOrderBody& body);
void takeReleasePontoonUndoSnapshot(const UnitOrderBody& body);
// Laying a pontoon also keeps the first words of the two hexes of its
// hexside: the unit's hex (entry 0) and the hex across (entry 1).
void takeLayPontoonUndoSnapshot(const UnitOrderBody& body);

}  // namespace vostrel
