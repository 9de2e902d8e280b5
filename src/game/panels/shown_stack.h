#pragma once

#include "rules/records/stack_move_record.h"

namespace vostrel {

// The stack the side panels show and the one they showed at the last
// refresh: the panels that follow the stack redraw only when the two differ.
struct ShownStack {
  StackMoveRecord shown;      // the empty record until a stack is shown
  StackMoveRecord lastDrawn;  // `shown` as the last refresh left it
};

// A slot's unit or moving-set entry, or the hex's strong point, changed: the
// panels that list the units are due.
bool haveShownUnitsChanged(const ShownStack& stack);
// The stack stands in another hex: the panels that show its hex are due.
bool hasShownHexChanged(const ShownStack& stack);

}  // namespace vostrel
