#pragma once

#include "rules/records/order_bodies.h"

namespace vostrel {

// The map click of the placement mode: with a slot chosen on the panel and a
// valid, not yet used target hex, takes the placement undo snapshot and sends
// order 204. Any other click does nothing.
void issuePlacement(int16_t col, int16_t row);

// Order 204: the slot is placed on its target and the hex marked. Outside a
// replay the placement also takes effect (interdiction zones, air strike) and
// the panel and map are redrawn. A body whose slot, kind or country is out of
// range is dropped.
void executePlacement(const PlacementOrderBody& body, bool isLocal, bool recorded);

// Order 205 and the undo of a placement: the slot is available again and its
// hex loses the mark. A body out of range is dropped.
void executeCancelPlacement(const PlacementOrderBody& body);

// Whether slot, kind and country of the body name an asset slot that exists.
bool isPlacementBodyInRange(const PlacementOrderBody& body);

}  // namespace vostrel
