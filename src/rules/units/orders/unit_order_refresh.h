#pragma once

#include <cstdint>

#include "rules/records/order_bodies.h"

namespace vostrel {

// After a unit order: when the unit is in the selection, its stack is picked
// again (if it moves with it), the order's hex is redrawn and the unit panels
// are refreshed. 1 when the unit is in the selection, else 0.
int16_t refreshAfterUnitOrder(const UnitOrderBody& body, int16_t unit);

}  // namespace vostrel
