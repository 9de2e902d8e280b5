#pragma once

#include <cstdint>
#include <optional>

#include "rules/records/order_bodies.h"

namespace vostrel {

// The body of an order given to one unit, at the unit's own hex; none when
// the index names no unit.
std::optional<UnitOrderBody> unitOrderBodyAtUnit(int16_t unit, int16_t value);

// The same at the selected stack's hex, for orders given to a unit of the
// selection; none when nothing is selected or the index names no unit.
std::optional<UnitOrderBody> unitOrderBodyAtSelection(int16_t unit, int16_t value);

// Only the body's unit keeps its undo mark, so that its panel offers the undo.
void markOnlyOrderUnitForUndo(const UnitOrderBody& body);

// Sends the body to every player; it runs here before the call returns.
void postUnitOrder(int16_t code, const UnitOrderBody& body);

}  // namespace vostrel
