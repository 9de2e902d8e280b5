#pragma once

#include <cstdint>

#include "data/records/forces/unit_record.h"

namespace vostrel {

// States of a step slot, shared by units and strong points.
inline constexpr uint8_t kStepNone = 0;
inline constexpr uint8_t kStepPresent = 1;
inline constexpr uint8_t kStepLost = 2;
inline constexpr uint8_t kStepAwaitingRefit = 3;
inline constexpr uint8_t kFirstRecoveringStep = 4;   // 4..13: recovering
inline constexpr uint8_t kFirstDamagedStep = 14;     // 14..22: damaged, level = state - 13
inline constexpr uint8_t kDamagedStepBase = 13;
inline constexpr uint8_t kHighestDamageLevel = 9;
// `autoPool` once no further loss may become a damaged step.
inline constexpr uint8_t kNoRecoverableLossLeft = 15;

// The step slots a loss works on; a strong point has no hit marks.
struct StepSlots {
  StepBytes& states;
  StepBytes* hitMarks;
  const StepBytes& defence;
  uint8_t& topStepIndex;
};

// Whether a step index read from a record (a top step index from a save or
// an order) names one of the four slots.
inline constexpr bool isStepSlot(int slot) { return slot >= 0 && slot < kUnitStepCount; }

// Every slot that holds a step (non-zero defence) becomes present, the
// others empty; `topStepIndex` is the highest present slot, 0 when none.
void makeAllStepsPresent(StepSlots slots);

// Takes `steps` losses off the top present step. With autoRepair set and
// recoverable losses left (`recoverableLosses` 0 means no limit), a loss
// becomes a damaged step one level above the worst damaged one, or a plain
// loss past level 9. True when the last present step went. A top index that
// names no slot takes no loss.
bool removeSteps(StepSlots slots, int steps, uint8_t autoRepair, uint8_t& recoverableLosses);

// Steps taken out of play with their unit or strong point: present and
// damaged steps become lost, recovering ones wait for a refit.
void writeOffSteps(StepBytes& states);

// Orders the slots present, lost, waiting, recovering, damaged (hit marks
// move with their states), clears slots without a step and points
// `topStepIndex` at the highest present one. None for an index naming no unit.
void sortUnitSteps(int unit);

// Sorts the steps of every unit placed, on the map and not withdrawn.
void refreshAllUnitSteps();

// The highest slot that holds a step (non-zero defence), 0 when none.
int unitTopStepIndex(int unit);

// The highest step slot whose state is 2 or more (damaged, lost or
// recovering), -1 when none or for an index that names no unit.
int highestDamagedStepIndex(int unit);

}  // namespace vostrel
