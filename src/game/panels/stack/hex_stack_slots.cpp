/*
 * Computes slot positions for the ordinary panel, where slots are fixed, and for the battle
 * column, where units close up towards the bottom.
 */
#include "game/panels/stack/hex_stack_slots.h"

namespace vostrel {

namespace {

// The first slot is higher: it carries the frame of the stack's first unit.
constexpr std::array<int32_t, kShownStackSlots> kStackSlotHeights = {113, 111, 111, 111};

}  // namespace

int32_t stackSlotTop(int32_t originY, int slot) {
  int32_t top = originY;
  // For slot 2 and originY 100 this adds 113 and 111, giving 324.
  for (int above = 0; above < slot && above < static_cast<int>(kShownStackSlots); ++above) {
    top += kStackSlotHeights[static_cast<size_t>(above)];
  }
  return top;
}

BattleColumnTops battleColumnSlotTops(const StackMoveRecord& stack, int32_t originY) {
  BattleColumnTops tops{};
  tops.fill(kNoSlotTop);
  const int32_t units = countStackUnits(stack);
  // The empty places go on top: two units in four slots start at originY + 162, the second at
  // originY + 243.
  int32_t top = originY + (static_cast<int32_t>(kShownStackSlots) - units) * kBattleSlotPitch;
  for (int slot = 0; slot < static_cast<int>(kShownStackSlots); ++slot) {
    if (stackSlotUnit(stack, slot) == -1) continue;
    tops[static_cast<size_t>(slot)] = top;
    top += kBattleSlotPitch;
  }
  return tops;
}

}  // namespace vostrel
