#pragma once

#include <array>

#include "rules/records/stack_move_record.h"

namespace vostrel {

inline constexpr size_t kShownStackSlots = 4;

// The stack the side panels show and the one they showed at the last
// refresh: the panels that follow the stack redraw only when the two differ.
struct ShownStack {
  StackMoveRecord shown;      // the empty record until a stack is shown
  StackMoveRecord lastDrawn;  // `shown` as the last refresh left it
  // A slot whose flag is set is drawn again whatever it shows.
  std::array<bool, kShownStackSlots> slotForced{};
};

// A slot's unit, moving-set entry or force flag, or the hex's strong point,
// changed: the panels that list the units are due.
bool haveShownUnitsChanged(const ShownStack& stack);
// The stack stands in another hex: the panels that show its hex are due.
bool hasShownHexChanged(const ShownStack& stack);

// Every slot is drawn again at the next refresh, as if its unit were new.
void forceShownSlots(ShownStack& stack);
// The panels now show `shown`: it becomes the copy last drawn.
void markShownStackDrawn(ShownStack& stack);

// The unit in a slot of the record, -1 for an empty slot, a slot outside
// 0-3 or an index that names no unit.
int16_t stackSlotUnit(const StackMoveRecord& stack, int slot);
// Whether the slot's unit moves with the selection.
bool isStackSlotMoving(const StackMoveRecord& stack, int slot);
// The slots that hold a unit.
int16_t countStackUnits(const StackMoveRecord& stack);

}  // namespace vostrel
