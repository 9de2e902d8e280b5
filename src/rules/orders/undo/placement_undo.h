#pragma once

#include "rules/records/order_bodies.h"

namespace vostrel {

// Keeps the body of a placement about to be sent, so that undoing it cancels
// the placement as the panel's cancel does.
void takePlacementUndoSnapshot(const PlacementOrderBody& body);

}  // namespace vostrel
