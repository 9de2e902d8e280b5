#pragma once

#include <cstdint>

namespace vostrel {

// Every loop of the computer's turn is bounded, so that the turn always hands
// over: a phase, a formation's part of an action cycle and the attacks left
// at the turn's end may each take this many calls for `units` units, far more
// than their work ever takes (each unit acts a few times a loop), and are
// then ended as though finished. A step that keeps finding the same work
// undone (a battle the rules refuse, a move that leads nowhere) thus costs a
// pause, never the game.
inline constexpr int32_t kAiStepsPerUnit = 64;
inline constexpr int32_t kAiStepsAtLeast = 256;

inline int32_t aiStepBudget(int32_t units) { return kAiStepsAtLeast + kAiStepsPerUnit * units; }

// The budget of a loop over the whole unit list.
int32_t aiStepBudgetForAllUnits();

}  // namespace vostrel
