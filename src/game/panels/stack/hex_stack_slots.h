#pragma once

#include <array>
#include <cstdint>

#include "game/panels/stack/shown_stack.h"

namespace vostrel {

// Where the hex stack panel puts the units of the shown stack, shared by its
// drawing and its hit tests so that a press lands on the unit it shows.

// A slot is hit from its top over this many rows; the rest of its height
// is the gap to the next slot.
inline constexpr int32_t kStackSlotHitHeight = 110;
// The top of a slot of the panel whose top is `originY`; every slot keeps
// its place whether or not the slots above it hold units.
int32_t stackSlotTop(int32_t originY, int slot);

// The battle column stacks its units bottom-aligned, each slot as high as
// the pitch and hit over all of it.
inline constexpr int32_t kBattleSlotPitch = 81;
inline constexpr int32_t kNoSlotTop = -1;
using BattleColumnTops = std::array<int32_t, kShownStackSlots>;
// The top of each slot of the battle column whose top is `originY`, in slot
// order; kNoSlotTop for a slot without a unit.
BattleColumnTops battleColumnSlotTops(const StackMoveRecord& stack, int32_t originY);

}  // namespace vostrel
