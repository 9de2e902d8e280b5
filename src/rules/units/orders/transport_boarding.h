#pragma once

#include <cstdint>

#include "rules/records/order_bodies.h"

namespace vostrel {

// The unit boards trucks (kind 1), trains (2) or a ship on its lane (3): it
// has acted, draws a supply point and moves with the transport's movement
// (20 when its country gives none).
void boardTransport(int16_t unit, int16_t kind);

// Order 209. Unless noCount, the transport used comes off the country's
// count for this turn; on the machine the order came from the panels are refreshed.
// A body whose unit or kind names nothing is dropped.
void executeLoadTransport(const UnitOrderBody& body, bool isLocal, bool noCount);

// Order 209: the caller has checked the unit may board transport kind 1..3.
// Posts the order with an undo snapshot.
void issueLoadTransport(int16_t unit, int16_t kind);

// After the unit's record was put back by undo: the transport returns to the
// country's count for this turn.
void undoLoadTransport(const UnitOrderBody& body);

}  // namespace vostrel
